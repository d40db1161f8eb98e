// The statistics window: every stored exercise, newest first.
#pragma once

#include "okno.h"

class frmStatystyki : public JednoOkno<frmStatystyki>
{
    Q_OBJECT

public:
    frmStatystyki();

protected:
    void Form_Load() override;
};
