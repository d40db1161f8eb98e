// The start window: the first window of the program. It lists the persons
// already in the statistics file in an editable drop-down name box, counts
// them, and takes the learner's name. OK stores the name untouched in
// Module1::imie, hides this window for the rest of the run and opens the
// lesson window. The list itself is built by osobyZPliku (listaosob.h); this
// window reads the file and writes nothing into it, but creates it empty
// when it is missing. The window is on the screen, painted, before the file
// is read, however large it is.
#pragma once

#include "okno.h"

#include <QString>

class Etykieta;
class QComboBox;
class QPushButton;

class frmStart : public JednoOkno<frmStart>
{
    Q_OBJECT

public:
    frmStart();

    // Controls, named as in the window's design, in tab order.
    Etykieta *Label1;
    QPushButton *Command1;
    QComboBox *Combo1;
    Etykieta *Label2;
    Etykieta *Label3;
    Etykieta *lblstart;
    Etykieta *lblosob;

    QString tekstStart;

    void Combo1_Change();
    void Command1_Click();

protected:
    void Form_Load() override;
};
