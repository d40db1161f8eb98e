// The author window.
#pragma once

#include "okno.h"

class frmAutor : public JednoOkno<frmAutor>
{
    Q_OBJECT

public:
    frmAutor();

protected:
    void Form_Load() override;
};
