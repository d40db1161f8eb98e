#include "komunikat.h"

#include "oknox11.h"
#include "teksty.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Room a title bar needs beside its text: the window icon, the close box
// and the frame's margins.
constexpr int miejscePrzyTytule = 90;

// The box is wide enough for its whole title in a bold title-bar font.
void szerokoscNaTytul(QMessageBox &box)
{
    auto *siatka = qobject_cast<QGridLayout *>(box.layout());
    if (!siatka)
        return;
    QFont f = QApplication::font();
    f.setBold(true);
    const int tytul = QFontMetrics(f).horizontalAdvance(box.windowTitle()) + miejscePrzyTytule;
    const QMargins m = siatka->contentsMargins();
    siatka->addItem(new QSpacerItem(qMax(0, tytul - m.left() - m.right()), 0, QSizePolicy::Fixed,
                                    QSizePolicy::Minimum),
                    siatka->rowCount(), 0, 1, siatka->columnCount());
}

// A window just shown has no place on the screen until the window manager
// has framed and mapped it; a box centred on it before that lands where the
// window will not be. Input waits meanwhile.
void poczekajNaOkno(QWidget *okno)
{
    QWindow *w = okno->windowHandle();
    if (!w || w->isExposed())
        return;
    class Odsloniecie : public QObject
    {
    public:
        QEventLoop petla;

    protected:
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Expose && static_cast<QWindow *>(o)->isExposed())
                QTimer::singleShot(0, &petla, &QEventLoop::quit);
            return false;
        }
    } odsloniecie;
    w->installEventFilter(&odsloniecie);
    QTimer::singleShot(1000, &odsloniecie.petla, &QEventLoop::quit);
    odsloniecie.petla.exec(QEventLoop::ExcludeUserInputEvents);
    w->removeEventFilter(&odsloniecie);
}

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

    QMessageBox box(wlasciciel);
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
    szerokoscNaTytul(box);
    tylkoZamykanie(&box);
    if (wlasciciel && wlasciciel->isVisible())
        poczekajNaOkno(wlasciciel);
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
