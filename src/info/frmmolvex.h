// The history window: the whole text of txtMolvex.txt over a pale picture.
// The text is read when the window is loaded; showing the open window again
// only brings it forward, so an edit of the file shows after a reopen.
#pragma once

#include "okno.h"

class Etykieta;

class frmMOLVEX : public JednoOkno<frmMOLVEX>
{
    Q_OBJECT

public:
    frmMOLVEX();

    Etykieta *Label1;

protected:
    void Form_Load() override;
};
