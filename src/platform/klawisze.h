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

class PasekMenu;

int kodKlawisza(int klawiszQt);
int stanShift(Qt::KeyboardModifiers mod);

// What the key preview sees of its window.
class OknoPodgladu
{
public:
    // The window is going (unloaded, or the program ends): no key counts.
    virtual bool zamykaSie() const = 0;
    // Whether Form_KeyDown sees the keys (KeyPreview), and Form_KeyDown.
    virtual bool podgladWlaczony() const = 0;
    virtual void klawiszWOknie(int KeyCode, int Shift) = 0;
    // The window's menu bar, null before it has one; and whether Alt with
    // a letter opens its items.
    virtual PasekMenu *pasekJesliJest() const = 0;
    virtual bool klawiszeMenu() const = 0;

protected:
    ~OknoPodgladu() = default;
};

// Watches the window system's window of the window it serves; installed
// when that window is first shown.
class PodgladKlawiszy : public QObject
{
public:
    PodgladKlawiszy(OknoPodgladu *okno, QObject *rodzic);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    bool klawiszMenu(int kod, Qt::KeyboardModifiers mod);

    OknoPodgladu *m_okno;
};
