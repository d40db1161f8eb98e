// The statistics window: every stored exercise in the grid grds, newest
// first, rebuilt from osoby.db each time the window becomes active; the
// check box holding settings line 2; and deletion of single records, armed
// by the button and done by a click on a row.
//
// The activation reads the file once and keeps its bytes; the grid binds
// each row to a record number and asks for a cell's text only when it shows
// the cell. Deleting goes through UsunWpis, which replaces the file in one
// step and deletes only a record that still holds the bytes its row showed;
// the rows are then bound to the bytes it wrote, so that each row shows a
// record of the file, whatever another copy of the program did meanwhile.
#pragma once

#include "komunikat.h"
#include "okno.h"

#include <QByteArray>
#include <QLocale>

class QAction;
class QCheckBox;
class QPushButton;
class Siatka;

class frmStatystyki : public JednoOkno<frmStatystyki>
{
    Q_OBJECT

public:
    frmStatystyki();

    // Controls, named as in the window's design.
    Siatka *grds;
    QPushButton *Command1;
    QCheckBox *chckStat;
    QAction *mnuEsc;

    // Deletion armed by the button: a click on a record row asks to delete
    // it. The activation disarms it unless the file is empty.
    bool trybUsuwania = false;
    // The answer to the last deletion question.
    Odpowiedz odpowiedzUsun = Odpowiedz::Nie;

    void Form_Activate() override;
    void Form_KeyDown(int KeyCode, int Shift) override;
    void mnuEsc_Click();
    void chckStat_Click();
    void Command1_Click();
    void grds_Click();

private:
    // Grid steps of the activation; false when the file has no bytes or
    // cannot be read, where the activation ends with the grid.
    bool zbudujSiatke();
    // Binds the record rows to the records of m_plik, newest first; the
    // number of record rows.
    int pokazWiersze();
    QString tekstKomorki(qint64 numer, int kolumna) const;
    bool dataMiesciSie(const QLocale &locale) const;

    // osoby.db as the last build read it, or as this window's own deletion
    // wrote it; every record row shows one of its records.
    QByteArray m_plik;
    qint64 m_liczbaWpisow = 0;
    // The date format of column 0: empty for the locale's short date.
    QString m_formatDaty;
    // Whether the learner was told, since the window was loaded, that the
    // file holds more records than the grid shows.
    bool m_ostrzezono = false;
};
