// The lesson window: the text panel, the input box, the clock and result
// labels, the three mode buttons and the menu bar. Every exercise happens
// here. The handlers do their steps in order and leave judging, scoring,
// clock arithmetic and number texts to the widget-free functions beside
// them. The exercise state is the window's own: no other window reads or
// writes it; only the learner's name comes from the start window (Module1).
//
// States, held in the controls: Idle (prompt shown, box disabled), Ready
// (text shown, box enabled), Running (clock ticking, lesson and test menus
// disabled), Finished (box disabled, result shown, menus disabled until
// "Next").
#pragma once

#include "okno.h"
#include "zegar.h"

#include <QString>

class Czasomierz;
class Etykieta;
class PoleTekstowe;
class QAction;
class QCheckBox;
class QPushButton;
class QRadioButton;
class QTimer;

class frmIndex : public JednoOkno<frmIndex>
{
    Q_OBJECT

public:
    frmIndex();

    // Controls, named as in the window's design.
    Etykieta *lblImieShow;
    Etykieta *lblprocent;
    Etykieta *Label2;
    Etykieta *labok;
    Etykieta *labgo;
    Etykieta *Label1;
    Etykieta *Label4;
    QPushButton *Command1;
    Etykieta *Label8;
    Etykieta *Label3;
    Etykieta *Label5;
    Etykieta *Label7;
    Etykieta *labgokrop;
    Etykieta *lblJakiT;
    Etykieta *lblJileZnakow;
    PoleTekstowe *Text1;
    Etykieta *lblCzas;
    Etykieta *lblWynik;
    Etykieta *lblWynik60;
    QCheckBox *Check1;
    QRadioButton *Option1;
    QRadioButton *Option2;
    QRadioButton *Option3;
    Czasomierz *tmrCzas;

    QAction *mnulekcja;
    QAction *mnuKLasdf;
    QAction *mnuKLjkl;
    QAction *mnuKLasdfjkl;
    QAction *mnuKLgh;
    QAction *mnutest;
    QAction *mnustatystyki;
    QAction *mnuinfo;
    QAction *mnumolvex;
    QAction *mnumolvexuklad;
    QAction *mnuautor;
    QAction *mnuzamknij;

    // The exercise state.
    QString tekstLekcji; // the expected text; the idle prompt when idle
    qint16 ileZnakow = 0;
    qint16 dlugoscWpisu = 0;
    StanZegara zegar;
    float znakowNaSek = 0; // as of the last tick
    QString kropki;
    qint16 krokKropek = 0;
    qint16 ileKropek = 0;
    qint16 poprawneSlowa = 0;
    QString nazwaLekcji;
    qint16 pozycja = 0;

    // The exercise reset and start.
    void Resetuj();
    void Rozpocznij();

    void Command1_Click();
    void Check1_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void mnuKLasdf_Click();
    void mnuKLjkl_Click();
    void mnuKLasdfjkl_Click();
    void mnuKLgh_Click();
    void mnutest_Click();
    void mnustatystyki_Click();
    void mnumolvex_Click();
    void mnumolvexuklad_Click();
    void mnuautor_Click();
    void mnuzamknij_Click();
    void Text1_Change();
    void Text1_KeyPress(int KeyAscii);
    void tmrCzas_Timer();
    void ZakonczCwiczenie();

    void Form_KeyDown(int KeyCode, int Shift) override;

protected:
    void Form_Load() override;
    void zamknietoRamke() override;

private:
    void lekcja(int numer);
    bool trybStop() const;
    void brakTekstu(const QString &plik, const QString &powod);

    // Ends a Stop-mode lock 100 ms after the wrong key also while the clock
    // is off; the clock's tick or a right key ends it earlier.
    QTimer *m_koniecBlokady;
};
