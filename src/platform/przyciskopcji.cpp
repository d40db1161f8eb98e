/*
 * A radio button whose arrow keys respect a focus move made by the click handlers of the button
 * the arrow selects. The focus those handlers leave is restored after Qt focuses that button.
 */
#include "przyciskopcji.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPointer>

PrzyciskOpcji::PrzyciskOpcji(const QString &caption, QWidget *rodzic)
    : QRadioButton(caption, rodzic)
{
}

// The group is the explicit button group if there is one. Otherwise it is the parent's direct
// child buttons that are auto-exclusive.
QList<QAbstractButton *> PrzyciskOpcji::grupa() const
{
    if (group())
        return group()->buttons();
    QList<QAbstractButton *> przyciski;
    if (parentWidget()) {
        for (QAbstractButton *b : parentWidget()->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
            if (b->autoExclusive())
                przyciski.append(b);
        }
    }
    return przyciski;
}

void PrzyciskOpcji::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        break;
    default:
        QRadioButton::keyPressEvent(e);
        return;
    }
    // Qt clicks the button the arrow leads to, which runs its handlers, and
    // then focuses it. Connected now, this runs after the handlers and notes
    // where they left the focus.
    QWidget *przed = QApplication::focusWidget();
    QPointer<QWidget> poHandlerach;
    QList<QMetaObject::Connection> polaczenia;
    for (QAbstractButton *b : grupa()) {
        polaczenia.append(connect(b, &QAbstractButton::clicked, this,
                                  [&poHandlerach] { poHandlerach = QApplication::focusWidget(); }));
    }
    // Notes whether the click handlers deleted this button.
    QPointer<PrzyciskOpcji> ja(this);
    QRadioButton::keyPressEvent(e);
    // The lambdas capture a local variable by reference, so every connection is dropped before the
    // function returns.
    for (const QMetaObject::Connection &c : polaczenia)
        disconnect(c);
    // Only a different, enabled and visible widget gets the focus. If the handlers left the focus
    // unchanged, Qt's choice stands.
    if (ja && poHandlerach && poHandlerach != przed && poHandlerach->isEnabled() && poHandlerach->isVisible())
        poHandlerach->setFocus(Qt::OtherFocusReason);
}
