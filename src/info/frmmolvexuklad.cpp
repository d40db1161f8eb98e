#include "frmmolvexuklad.h"

frmMOLVEXuklad::frmMOLVEXuklad()
    : JednoOkno(QStringLiteral(" MOLVEX - układ"), 9345, 8100)
{
}

void frmMOLVEXuklad::Form_Load()
{
    Show();
}
