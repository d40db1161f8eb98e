// An option button of the window's option group. Its click handler may give
// the focus to another control, and that focus stands however the button
// was selected: by the mouse, by Space, or by an arrow key, where Qt would
// otherwise focus the newly selected button after its handlers have run.
#pragma once

#include <QRadioButton>

class PrzyciskOpcji : public QRadioButton
{
    Q_OBJECT

public:
    PrzyciskOpcji(const QString &caption, QWidget *rodzic);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    QList<QAbstractButton *> grupa() const;
};
