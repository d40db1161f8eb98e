// Keys as the windows' handlers see them. Key codes (Esc 27, Enter 13,
// F1 112, letters their capitals) and shift state (Shift 1, Ctrl 2, Alt 4)
// are what Form_KeyDown receives.
//
// The key preview sees each key sent to a window before its focused
// control, which still gets it. An open menu, or a menu bar that holds the
// keyboard (after a lone Alt), takes the keys itself and the preview does
// not see them: Esc there closes the menu or leaves the bar, not the
// window. Alt (the left one; AltGr is not Alt) with a character key opens
// the menu whose caption begins with that letter, where the window has such
// a bar, and never types the character.
#pragma once

#include <QObject>

class Okno;

int kodKlawisza(int klawiszQt);
int stanShift(Qt::KeyboardModifiers mod);

// Watches the window system's window of one Okno; installed when the
// window is first shown.
class PodgladKlawiszy : public QObject
{
public:
    explicit PodgladKlawiszy(Okno *okno);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    bool klawiszMenu(int kod, Qt::KeyboardModifiers mod);

    Okno *m_okno;
};
