#include "frmmolvex.h"

frmMOLVEX::frmMOLVEX()
    : JednoOkno(QStringLiteral(" MOLVEX - historia"), 8010, 6795)
{
}

void frmMOLVEX::Form_Load()
{
    Show();
}
