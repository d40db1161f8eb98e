// The hand-placement window.
#pragma once

#include "okno.h"

class frmMOLVEXuklad : public JednoOkno<frmMOLVEXuklad>
{
    Q_OBJECT

public:
    frmMOLVEXuklad();

protected:
    void Form_Load() override;
};
