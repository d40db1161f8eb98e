// A command button as the windows use it: never the window's default
// button, pressed by a click, by Space, or by Enter while it has the focus.
// Enter acts at once, Space when it is released; a held key presses once.
#pragma once

#include <QPushButton>

class PrzyciskPolecenia : public QPushButton
{
    Q_OBJECT

public:
    PrzyciskPolecenia(const QString &caption, QWidget *rodzic);

protected:
    void keyPressEvent(QKeyEvent *e) override;
};
