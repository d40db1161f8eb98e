#include "klawisze.h"

#include "pasekmenu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

namespace {

// Alt held with a key that gives a character: a command for the window.
// AltGr, which gives the Polish letters, does not set the Alt modifier.
bool altZeZnakiem(const QKeyEvent *k)
{
    const Qt::KeyboardModifiers m = k->modifiers();
    return (m & Qt::AltModifier) && !(m & Qt::ControlModifier) && !k->text().isEmpty() && k->text().at(0) >= u' ';
}

} // namespace

PodgladKlawiszy::PodgladKlawiszy(OknoPodgladu *okno, QObject *rodzic)
    : QObject(rodzic)
    , m_okno(okno)
{
}

bool PodgladKlawiszy::eventFilter(QObject *, QEvent *e)
{
    if (e->type() != QEvent::KeyPress || m_okno->zamykaSie())
        return false;
    // Keys sent to the window while one of its menus is open are the
    // menu's; Qt passes them on to it.
    if (QApplication::activePopupWidget())
        return false;
    auto *k = static_cast<QKeyEvent *>(e);
    const int kod = kodKlawisza(k->key());
    const PasekMenu *pasek = m_okno->pasekJesliJest();
    if (m_okno->podgladWlaczony() && !(pasek && pasek->maKlawiature()))
        m_okno->klawiszWOknie(kod, stanShift(k->modifiers()));
    if (m_okno->zamykaSie())
        return true;
    if (m_okno->klawiszeMenu() && klawiszMenu(kod, k->modifiers()))
        return true;
    return altZeZnakiem(k);
}

// Captions define no access keys; the Alt hints in them rest on the first
// letter of each item.
bool PodgladKlawiszy::klawiszMenu(int kod, Qt::KeyboardModifiers mod)
{
    PasekMenu *pasek = m_okno->pasekJesliJest();
    if (!(mod & Qt::AltModifier) || (mod & Qt::ControlModifier) || kod < 'A' || kod > 'Z' || !pasek)
        return false;
    for (QAction *a : pasek->actions()) {
        if (!a->isVisible() || a->text().isEmpty() || a->text().at(0).toUpper() != QChar(kod))
            continue;
        if (!a->isEnabled())
            return true;
        if (a->menu())
            pasek->otworz(a);
        else
            a->trigger();
        return true;
    }
    return false;
}

int kodKlawisza(int k)
{
    switch (k) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Space: return 32;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: break;
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return 112 + (k - Qt::Key_F1);
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return k;
    return 0;
}

int stanShift(Qt::KeyboardModifiers mod)
{
    return ((mod & Qt::ShiftModifier) ? 1 : 0) | ((mod & Qt::ControlModifier) ? 2 : 0)
        | ((mod & Qt::AltModifier) ? 4 : 0);
}
