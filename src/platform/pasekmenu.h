// The menu bar of a window. Opened from the keyboard, a menu shows its first
// enabled item highlighted, so Enter chooses it and Down goes to the second.
// While the bar holds the keyboard (after a lone Alt, or Esc in an open
// menu) its current item is drawn highlighted as an open one is: the learner
// sees where the keys go. Esc then leaves the bar, and only the bar (see
// Okno's key preview).
#pragma once

#include <QMenuBar>

class PasekMenu : public QMenuBar
{
    Q_OBJECT

public:
    explicit PasekMenu(QWidget *rodzic);

    // Opens a submenu with its first enabled item highlighted; the caller
    // triggers a command item itself.
    void otworz(QAction *pozycja);

    // The bar takes the keys: it is in keyboard mode.
    bool maKlawiature() const { return hasFocus(); }

protected:
    void initStyleOption(QStyleOptionMenuItem *opcja, const QAction *pozycja) const override;
};
