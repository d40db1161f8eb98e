// Test helpers for the real X server that tests/support/ekran_x11.sh starts
// (Xvfb, a window manager, Polish layout): keys and clicks go in through the
// X server with xdotool, exactly as a learner's keyboard and mouse would send
// them, and the window manager's stacking order and frames are read back
// from the X server.
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>

class QWidget;

namespace ekranX11 {

// True when the test runs on the xcb platform (under ekran_x11.sh).
bool dostepny();

// Key strokes in xdotool's names, e.g. "alt+l", "Return", "ISO_Level3_Shift+a";
// blanks separate strokes. Returns once Qt has handled the events they made.
void klawisze(const QString &klawisze);
// Text typed with the current layout, character by character, odstep
// milliseconds apart.
void pisz(const QString &tekst, int odstep = 40);
// A left click at a point of a widget, through the window manager.
void kliknij(const QWidget *w, QPoint punkt);
// Moves the pointer to a point of a window (of any program), in the
// window's own coordinates.
void wskaznikNa(quint64 okno, QPoint punkt);
// The pointer's picture as the X server shows it now, wherever it stands.
QImage wskaznik();

// Client windows the window manager manages, bottom to top.
QList<quint64> stos();
// Position of a top-level widget's window in stos(), -1 when not there.
qsizetype miejsceNaStosie(const QWidget *okno);

// Visible windows of the process pid whose title matches the regular
// expression (xdotool's), for windows of another program.
QList<quint64> oknaProcesu(qint64 pid, const QString &tytul);

// The frame the window manager put around a top-level widget's window,
// on the screen, as the X server has it.
QRect ramka(const QWidget *okno);

// Lets the X server and Qt catch up (a round trip, then pending events).
void poczekaj(int ms = 100);

} // namespace ekranX11
