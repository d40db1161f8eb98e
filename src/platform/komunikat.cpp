#include "komunikat.h"

#include "teksty.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>
#include <QWindow>

namespace {

// A box stands centred on its owner's frame, title bar included (Qt's own
// placement centres it on the owner's inside and guesses the frames). It is
// placed once, before it is shown, and the window manager keeps that place.
// It is not centred again from its own frame once it is on the screen: a
// window manager still framing it may then have it in a frame that does not
// yet go round it, and the box would land with its corner on the owner's
// middle. Its frame is taken to be like the owner's, so the box's inside is
// centred on the owner's inside, which also holds for an owner not yet
// framed. Only an owner that the window manager has yet to place is followed
// to where it is put. A box moved before it is shown keeps its place.
class Pudelko : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *e) override
    {
        szerokoscNaTytul();
        const bool przesuniete = testAttribute(Qt::WA_Moved);
        QMessageBox::showEvent(e);
        QWidget *w = parentWidget() ? parentWidget()->window() : nullptr;
        if (przesuniete || e->spontaneous() || !w || !w->isVisible())
            return;
        wysrodkuj(w->windowHandle());
        // Shown just now at no place of its own: the window manager places it.
        if (!w->windowHandle()->isExposed() && !w->testAttribute(Qt::WA_Moved))
            w->windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Move)
            wysrodkuj(static_cast<QWindow *>(o));
        return QMessageBox::eventFilter(o, e);
    }

private:
    // Wide enough for the whole title, the rest of the box centred in the
    // room it gains; Qt sizes the box to its layout.
    void szerokoscNaTytul()
    {
        QFont pogrubiona = font();
        pogrubiona.setBold(true);
        // Qt has no API for the room a title bar takes beside its text.
        constexpr int ramkaTytulu = 120; // the window's icon, three buttons, margins
        const int brak = QFontMetrics(pogrubiona).horizontalAdvance(windowTitle()) + ramkaTytulu
            - layout()->totalMinimumSize().width();
        if (brak > 0)
            setContentsMargins(brak / 2, 0, brak - brak / 2, 0);
    }

    void wysrodkuj(const QWindow *wlasciciel)
    {
        const QMargins m = wlasciciel->frameMargins();
        QRect ramka(QPoint(), size().grownBy(m));
        ramka.moveCenter(wlasciciel->geometry().marginsAdded(m).center());
        // On the screen, as Qt keeps every dialog.
        const QRect ekran = wlasciciel->screen()->availableGeometry();
        ramka.moveLeft(qMax(ekran.left(), qMin(ramka.left(), ekran.right() + 1 - ramka.width())));
        ramka.moveTop(qMax(ekran.top(), qMin(ramka.top(), ekran.bottom() + 1 - ramka.height())));
        setGeometry(ramka.marginsRemoved(m));
    }
};

std::function<Odpowiedz(const Komunikat &)> &odpowiadacz()
{
    static std::function<Odpowiedz(const Komunikat &)> o;
    return o;
}

} // namespace

void ustawOdpowiadacz(std::function<Odpowiedz(const Komunikat &)> o)
{
    odpowiadacz() = std::move(o);
}

Odpowiedz MsgBox(QWidget *okno, const QString &tekst, Przyciski przyciski, Ikona ikona, const QString &tytul)
{
    Komunikat k{tekst, tytul.isEmpty() ? tytulProgramu : tytul, przyciski, ikona};
    if (odpowiadacz())
        return odpowiadacz()(k);

    QPointer<QWidget> wlasciciel = okno ? okno->window() : nullptr;
    QPointer<QWidget> fokus = QApplication::focusWidget();

    Pudelko box(wlasciciel);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(k.tytul);
    box.setTextFormat(Qt::PlainText);
    box.setText(naLinieQt(tekst));
    box.setIcon(ikona == Ikona::Informacja ? QMessageBox::Information : QMessageBox::NoIcon);
    if (przyciski == Przyciski::TakNie) {
        QPushButton *tak = box.addButton(QStringLiteral("Tak"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("Nie"), QMessageBox::NoRole);
        box.setDefaultButton(tak);
    } else {
        box.setDefaultButton(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
    }
    box.exec();

    Odpowiedz odp = Odpowiedz::OK;
    if (przyciski == Przyciski::TakNie) {
        const auto *klik = box.clickedButton();
        odp = (klik && box.buttonRole(const_cast<QAbstractButton *>(klik)) == QMessageBox::YesRole)
            ? Odpowiedz::Tak
            : Odpowiedz::Nie;
    }
    if (wlasciciel && wlasciciel->isVisible()) {
        wlasciciel->activateWindow();
        if (fokus && fokus->window() == wlasciciel && fokus->isEnabled())
            fokus->setFocus();
    }
    return odp;
}
