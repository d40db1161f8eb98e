// The history window.
#pragma once

#include "okno.h"

class frmMOLVEX : public JednoOkno<frmMOLVEX>
{
    Q_OBJECT

public:
    frmMOLVEX();

protected:
    void Form_Load() override;
};
