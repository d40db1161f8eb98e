#include "przyciskpolecenia.h"

#include <QKeyEvent>

PrzyciskPolecenia::PrzyciskPolecenia(const QString &caption, QWidget *rodzic)
    : QPushButton(caption, rodzic)
{
    // A default button would also take Enter typed into other controls.
    setAutoDefault(false);
}

void PrzyciskPolecenia::keyPressEvent(QKeyEvent *e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        e->accept();
        if (!e->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(e);
}
