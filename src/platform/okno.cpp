#include "okno.h"

#include "geometria.h"
#include "kontrolki.h"
#include "kursor.h"
#include "pasekmenu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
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
// the focus (see okno.h).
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
    static std::function<void()> k;
    return k;
}

void zakoncz()
{
    if (koniec())
        koniec()();
    else
        QCoreApplication::exit(0);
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
    setWindowTitle(tytul);
    setWindowIcon(QIcon(QStringLiteral(":/ikona.png")));
    auto *k = new Klient(this);
    k->setMouseTracking(true);
    k->installEventFilter(this);
    m_klient = k;
    setCentralWidget(k);
    m_podglad = new PodgladKlawiszy(this, this);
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

// What unloading a window and End share: the window goes at once, and
// nothing of it runs again.
void Okno::rozbierz()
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
}

void Okno::wyladuj()
{
    rozbierz();
    if (wszystkie().isEmpty())
        zakoncz();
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
    for (Okno *o : okna)
        o->rozbierz();
    zakoncz();
}

void Okno::ustawKoniec(std::function<void()> k)
{
    koniec() = std::move(k);
}

void Okno::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    if (QWindow *w = windowHandle()) {
        w->removeEventFilter(m_podglad);
        w->installEventFilter(m_podglad);
    }
}

bool Okno::eventFilter(QObject *o, QEvent *e)
{
    if (o == m_klient && e->type() == QEvent::MouseMove && !m_konczy)
        Form_MouseMove();
    return QMainWindow::eventFilter(o, e);
}
