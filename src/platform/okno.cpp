#include "okno.h"

#include "geometria.h"
#include "kontrolki.h"
#include "kursor.h"
#include "pasekmenu.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

QList<Okno *> &wszystkie()
{
    static QList<Okno *> lista;
    return lista;
}

QPointer<Okno> &ostatnioAktywne()
{
    static QPointer<Okno> o;
    return o;
}

// A window whose Show ran its activation before the window manager gave it
// the focus. The focus that follows is that Show's and runs nothing again,
// unless the learner worked in another of the program's windows first: then
// the window never got it, and a later switch to it is a new activation.
QPointer<Okno> &czekaNaFokus()
{
    static QPointer<Okno> o;
    return o;
}

// Keys and mouse presses in another window of the program end the wait.
class PraceWInnymOknie : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if ((e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress) && czekaNaFokus()
            && o->isWidgetType()) {
            auto *okno = qobject_cast<Okno *>(static_cast<QWidget *>(o)->window());
            if (okno && okno != czekaNaFokus())
                czekaNaFokus() = nullptr;
        }
        return false;
    }
};

std::function<void()> &koniec()
{
    static std::function<void()> k = [] { QCoreApplication::exit(0); };
    return k;
}

// The client area: back colour and a picture drawn unscaled at its corner.
class Klient : public QWidget
{
public:
    using QWidget::QWidget;
    QColor kolor = Qt::white;
    QPixmap obraz;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), kolor);
        if (!obraz.isNull())
            p.drawPixmap(0, 0, obraz);
    }
};

} // namespace

Okno::Okno(const QString &tytul, int szerokoscTwipy, int wysokoscTwipy)
    : m_rozmiarKlienta(px(szerokoscTwipy), px(wysokoscTwipy))
{
    sledzFokus();
    ustawSzaryTekst();
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(tytul);
    setWindowIcon(QIcon(QStringLiteral(":/ikona.png")));
    auto *k = new Klient(this);
    k->setMouseTracking(true);
    k->installEventFilter(this);
    m_klient = k;
    setCentralWidget(k);
    wszystkie().append(this);
}

Okno::~Okno()
{
    wszystkie().removeAll(this);
    if (m_zapomnij)
        m_zapomnij();
}

PasekMenu *Okno::pasekMenu()
{
    if (!m_pasek) {
        m_pasek = new PasekMenu(this);
        setMenuBar(m_pasek);
    }
    return m_pasek;
}

void Okno::ustawPolozenie(Polozenie polozenie, int lewyTwipy, int gornyTwipy)
{
    m_polozenie = polozenie;
    m_pozycja = QPoint(px(lewyTwipy), px(gornyTwipy));
}

void Okno::ustawKolorTla(const QColor &kolor)
{
    static_cast<Klient *>(m_klient)->kolor = kolor;
    m_klient->update();
}

void Okno::ustawObraz(const QPixmap &obraz)
{
    static_cast<Klient *>(m_klient)->obraz = obraz;
    m_klient->update();
}

void Okno::przygotujGeometrie()
{
    if (m_geometriaGotowa)
        return;
    m_geometriaGotowa = true;
    const int menu = (menuWidget() && !menuBar()->actions().isEmpty()) ? menuBar()->sizeHint().height() : 0;
    const QSize rozmiar(m_rozmiarKlienta.width(), m_rozmiarKlienta.height() + menu);
    resize(rozmiar);
    switch (m_polozenie) {
    case Polozenie::Systemowe:
        break;
    case Polozenie::Stale:
        setGeometry(QRect(m_pozycja - QPoint(0, menu), rozmiar));
        break;
    case Polozenie::SrodekEkranu:
        if (QScreen *s = QGuiApplication::primaryScreen()) {
            QRect r(QPoint(), rozmiar);
            r.moveCenter(s->availableGeometry().center());
            setGeometry(r);
        }
        break;
    }
}

void Okno::Show(Okno *wlasciciel)
{
    if (m_konczy)
        return;
    // An owned window is a dialog of its owner for the window manager
    // (transient for it), which keeps it in front of the owner however that
    // is activated; it keeps its own title bar and close box.
    if (wlasciciel && !m_zaladowane && parentWidget() != wlasciciel)
        setParent(wlasciciel, (windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    bool pokazanePrzyLadowaniu = false;
    if (!m_zaladowane) {
        m_zaladowane = true;
        m_laduje = true;
        Form_Load();
        m_laduje = false;
        if (m_konczy)
            return;
        // A load that showed its window may have opened owned windows
        // after that; they stay in front and keep the focus.
        pokazanePrzyLadowaniu = isVisible();
    }
    przygotujGeometrie();
    if (!isVisible())
        show();
    else if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    if (!pokazanePrzyLadowaniu) {
        raise();
        activateWindow();
    }
    // Without a window manager nothing keeps owned windows above their
    // owner; do it here.
    for (Okno *o : wszystkie()) {
        if (o != this && o->parentWidget() == this && o->isVisible())
            o->raise();
    }
    if (!m_laduje)
        aktywujPrzezShow();
}

void Okno::Hide()
{
    hide();
    zapomnijAktywnosc();
}

void Okno::zapomnijAktywnosc()
{
    if (ostatnioAktywne() == this)
        ostatnioAktywne() = nullptr;
    if (czekaNaFokus() == this)
        czekaNaFokus() = nullptr;
}

// The window is the active one from the moment it has the focus; a Show
// whose focus has not come yet only runs the activation.
void Okno::aktywujPrzezShow()
{
    if (ostatnioAktywne() == this || czekaNaFokus() == this)
        return;
    if (QGuiApplication::focusWindow() == windowHandle() && windowHandle())
        ostatnioAktywne() = this;
    else
        czekaNaFokus() = this;
    Form_Activate();
}

void Okno::otrzymanoFokus()
{
    if (czekaNaFokus() == this) {
        czekaNaFokus() = nullptr;
        ostatnioAktywne() = this;
        return;
    }
    czekaNaFokus() = nullptr;
    if (ostatnioAktywne() == this)
        return;
    ostatnioAktywne() = this;
    Form_Activate();
}

void Okno::sledzFokus()
{
    static bool podlaczone = false;
    if (podlaczone)
        return;
    podlaczone = true;
    qApp->installEventFilter(new PraceWInnymOknie(qApp));
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow *w) {
        if (!w)
            return;
        for (Okno *o : wszystkie()) {
            if (o->windowHandle() == w && o->m_zaladowane && !o->m_laduje && !o->m_konczy && o->isVisible()) {
                o->otrzymanoFokus();
                return;
            }
        }
    });
}

void Okno::ustawMousePointer(int wartosc)
{
    m_wskaznik = wartosc;
    setCursor(wartosc == 14 ? kursorPomocy() : QCursor(Qt::ArrowCursor));
}

void Okno::wyladuj()
{
    zapomnijAktywnosc();
    m_konczy = true;
    hide();
    for (QTimer *t : findChildren<QTimer *>())
        t->stop();
    if (m_zapomnij) {
        m_zapomnij();
        m_zapomnij = nullptr;
    }
    wszystkie().removeAll(this);
    deleteLater();
    if (wszystkie().isEmpty())
        koniec()();
}

void Okno::zamknietoRamke()
{
    wyladuj();
}

void Okno::closeEvent(QCloseEvent *e)
{
    e->ignore();
    if (!m_konczy)
        zamknietoRamke();
}

void Okno::End()
{
    const QList<Okno *> okna = wszystkie();
    for (Okno *o : okna) {
        o->m_konczy = true;
        o->hide();
        for (QTimer *t : o->findChildren<QTimer *>())
            t->stop();
        if (o->m_zapomnij) {
            o->m_zapomnij();
            o->m_zapomnij = nullptr;
        }
        o->deleteLater();
    }
    wszystkie().clear();
    ostatnioAktywne() = nullptr;
    czekaNaFokus() = nullptr;
    koniec()();
}

void Okno::ustawKoniec(std::function<void()> k)
{
    koniec() = std::move(k);
}

QList<Okno *> Okno::zaladowane()
{
    QList<Okno *> wynik;
    for (Okno *o : wszystkie()) {
        if (o->m_zaladowane && !o->m_konczy)
            wynik.append(o);
    }
    return wynik;
}

void Okno::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    if (QWindow *w = windowHandle()) {
        w->removeEventFilter(this);
        w->installEventFilter(this);
    }
}

bool Okno::eventFilter(QObject *o, QEvent *e)
{
    if (o == m_klient && e->type() == QEvent::MouseMove && !m_konczy)
        Form_MouseMove();
    if (e->type() == QEvent::KeyPress && o == windowHandle() && !m_konczy) {
        // Keys sent to the window while one of its menus is open are the
        // menu's; Qt passes them on to it.
        if (QApplication::activePopupWidget())
            return QMainWindow::eventFilter(o, e);
        auto *k = static_cast<QKeyEvent *>(e);
        const int kod = kodKlawisza(k->key());
        if (KeyPreview && !(m_pasek && m_pasek->maKlawiature()))
            Form_KeyDown(kod, stanShift(k->modifiers()));
        if (m_konczy)
            return true;
        if (m_klawiszeMenu && klawiszMenu(kod, k->modifiers()))
            return true;
        if (altZeZnakiem(k))
            return true;
    }
    return QMainWindow::eventFilter(o, e);
}

// Alt held with a key that gives a character: a command for the window.
// AltGr, which gives the Polish letters, does not set the Alt modifier.
bool Okno::altZeZnakiem(const QKeyEvent *k)
{
    const Qt::KeyboardModifiers m = k->modifiers();
    return (m & Qt::AltModifier) && !(m & Qt::ControlModifier) && !k->text().isEmpty() && k->text().at(0) >= u' ';
}

// Captions define no access keys; the Alt hints in them rest on the first
// letter of each item.
bool Okno::klawiszMenu(int kod, Qt::KeyboardModifiers mod)
{
    if (!(mod & Qt::AltModifier) || (mod & Qt::ControlModifier) || kod < 'A' || kod > 'Z' || !m_pasek)
        return false;
    for (QAction *a : m_pasek->actions()) {
        if (!a->isVisible() || a->text().isEmpty() || a->text().at(0).toUpper() != QChar(kod))
            continue;
        if (!a->isEnabled())
            return true;
        if (a->menu())
            m_pasek->otworz(a);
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
