#include "frmstatystyki.h"

frmStatystyki::frmStatystyki()
    : JednoOkno(QStringLiteral(" MOLVEX - statystyki"), 8955, 8025)
{
}

void frmStatystyki::Form_Load()
{
    Show();
}
