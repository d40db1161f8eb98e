// The hand-placement window: a question, the keyboard picture coloured by
// finger zones, the explanatory text of txtMolvexUklad.txt and the check box
// that owns settings line 1 ("intro"). The load reads the text and the
// settings anew each time the window is loaded; the box writes its line
// back whenever its value changes, also when the load ticks it.
#pragma once

#include "okno.h"

class Etykieta;
class QCheckBox;

class frmMOLVEXuklad : public JednoOkno<frmMOLVEXuklad>
{
    Q_OBJECT

public:
    frmMOLVEXuklad();

    Etykieta *Label1;
    QCheckBox *chck;
    Etykieta *Label2;

    void chck_Click();

protected:
    void Form_Load() override;
};
