#include "frmautor.h"

frmAutor::frmAutor()
    : JednoOkno(QStringLiteral(" MOLVEX - autor"), 7215, 4245)
{
}

void frmAutor::Form_Load()
{
    Show();
}
