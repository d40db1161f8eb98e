#include "frmstart.h"

#include "frmindex.h"

frmStart::frmStart()
    : JednoOkno(QStringLiteral(" MOLVEX - nauka pisania na klawiaturze v1.1"), 6915, 7065)
{
}

void frmStart::Form_Load()
{
    Hide();
    frmIndex::instancja().Show();
}
