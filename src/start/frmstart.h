// The start window: takes the learner's name and opens the lesson window.
#pragma once

#include "okno.h"

class frmStart : public JednoOkno<frmStart>
{
    Q_OBJECT

public:
    frmStart();

protected:
    void Form_Load() override;
};
