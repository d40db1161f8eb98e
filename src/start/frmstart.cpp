#include "frmstart.h"

#include "etykieta.h"
#include "frmindex.h"
#include "geometria.h"
#include "komunikat.h"
#include "kontrolki.h"
#include "listaosob.h"
#include "module1.h"
#include "opisbledu.h"
#include "plikwpisow.h"
#include "przyciskpolecenia.h"
#include "teksty.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTimer>
#include <QWindow>

namespace {

const QString tekstMotywacji = QStringLiteral(
    "Wszyscy wiemy ile czasu zajmuje nam wprowadzenie tekstu do komputera. Stanowczo za dużo. O ile "
    "efektywniej wyglądałaby nasza praca, gdybyśmy kartkę z tekstem wpisywali w ciągu 20 minut, a nie "
    "przez 2 godziny. Taką wydajność można uzyskać tylko poprzez naukę i ćwiczenia.");

// Holds back the close box while the window waits to be painted: the
// program's event loop has not started yet, so ending it now would leave
// it running without windows. The close is passed on once that loop runs.
class ZamkniecieNaPozniej : public QObject
{
public:
    bool zamknac = false;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::Close)
            return false;
        zamknac = true;
        e->ignore();
        return true;
    }
};

// Puts the window, as it stands, on the screen before the load goes on:
// waits until the window system has exposed it (at most half a second),
// which makes Qt paint it, and hands the picture to the display. Keys and
// clicks wait for the loaded window, and a close for the event loop.
void narysujOdRazu(QWidget *okno)
{
    QWindow *w = okno->windowHandle();
    if (!w)
        return;
    ZamkniecieNaPozniej zamkniecie;
    okno->installEventFilter(&zamkniecie);
    QTimer termin;
    termin.setSingleShot(true);
    termin.start(500);
    while (!w->isExposed() && termin.isActive())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    okno->removeEventFilter(&zamkniecie);
    if (zamkniecie.zamknac)
        QTimer::singleShot(0, okno, [okno] { okno->close(); });
}

} // namespace

frmStart::frmStart()
    : JednoOkno(QStringLiteral(" MOLVEX - nauka pisania na klawiaturze v1.1"), 6915, 7065)
{
    ustawPolozenie(Polozenie::Stale, 5295, 3165);
    ustawKolorTla(Qt::white);
    ustawObraz(QPixmap(QStringLiteral(":/klawiatura_start.jpg")));
    QWidget *k = klient();
    const QFont czcionkaOkna = czcionka(msSansSerif, 8.25);

    Label1 = new Etykieta(k, QStringLiteral("Wpisz imie i nazwisko, lub wybierz z listy"), twipy(720, 480, 5295, 255),
                          msSansSerif, 8.25, true);
    // OK is no default button: Enter in the name box must not press it;
    // Enter or Space does once OK has the focus.
    Command1 = umiesc(new PrzyciskPolecenia(QStringLiteral("OK"), k), twipy(4320, 720, 1695, 615), czcionkaOkna);
    Combo1 = umiesc(new QComboBox(k), twipy(720, 840, 3255, 315), czcionkaOkna);
    Combo1->setEditable(true);
    // The box takes the name exactly as typed: no completion that would
    // change its letter case, and Enter adds nothing to the list.
    Combo1->setCompleter(nullptr);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    // A plain list of names: tens of thousands of them go in at once.
    Combo1->setModel(new QStringListModel(Combo1));
    Label2 = new Etykieta(k, QStringLiteral("po czym [ Tab ] i [ Enter ]"), twipy(3120, 1440, 2175, 495), msSansSerif,
                          8.25);
    Label3 = new Etykieta(k, QStringLiteral("powrót do pola edycji [ Shift + Tab ]"), twipy(3840, 1920, 2535, 495),
                          msSansSerif, 8.25);
    // A key hint wraps as a whole, never leaving its "]" on a line of its own.
    Label2->setNawiasyRazem(true);
    Label3->setNawiasyRazem(true);
    lblstart = new Etykieta(k, QString(), twipy(360, 5160, 6135, 1575), msSansSerif, 9.75);
    // Wide enough for a five-digit count: every person of a file of up to
    // 32,766 records is listed, not only those of its first 250.
    lblosob = new Etykieta(k, QString(), twipy(720, 1320, 2055, 255), msSansSerif, 8.25, true);
    setTabOrder(Command1, Combo1);

    connect(Combo1, &QComboBox::editTextChanged, this, [this] { Combo1_Change(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void frmStart::Form_Load()
{
    Show();
    narysujOdRazu(this);

    // The whole file at once, closed again before anything else happens.
    // A missing file is created empty; one that exists but cannot be read
    // lists nobody, and the learner is told why. A link that leads nowhere,
    // or into a loop, is such a name too: the file is looked at by its name
    // itself, not where a link leads.
    const QFileInfo info(plikStatystyk);
    const bool istnial = info.exists() || info.isSymLink();
    PlikWpisow plik(plikStatystyk);
    QByteArray bajty;
    QString blad;
    if (plik.otworz()) {
        bajty = plik.wszystko();
        blad = plik.blad();
        plik.zamknij();
    } else if (istnial) {
        blad = plik.blad();
    }
    if (!blad.isEmpty()) {
        bajty.clear();
        MsgBox(this,
               QStringLiteral("%1\nLista osób wpisanych jest pusta, ale możesz wpisać swoje imię i ćwiczyć.")
                   .arg(pliki::nieMoznaOdczytac(plikStatystyk, blad)),
               Przyciski::OK, Ikona::Informacja, QStringLiteral("Uwaga"));
    }

    tekstStart = tekstMotywacji;
    lblstart->setCaption(tekstStart);

    const QStringList listaOsob = osobyZPliku(bajty);
    const qsizetype ileOsob = listaOsob.size();

    if (ileOsob == 0) {
        lblosob->setEnabled(false);
    } else {
        lblosob->setEnabled(true);
        lblosob->setCaption(QStringLiteral("Osób wpisanych: %1").arg(ileOsob));
    }

    // The names go into the list in one step and the last one into the
    // edit field once: the same end state as name by name, without thousands
    // of list updates for a large file.
    if (ileOsob > 0) {
        QStringList nazwy;
        nazwy.reserve(ileOsob);
        for (const QString &osoba : listaOsob)
            nazwy.append(bezSpacji(osoba).toString());
        static_cast<QStringListModel *>(Combo1->model())->setStringList(nazwy);
        Combo1->setCurrentIndex(-1);
        Combo1->setEditText(nazwy.last());
    }

    Command1->setEnabled(false);
    if (!bezSpacji(Combo1->currentText()).isEmpty())
        Command1->setEnabled(true);

    // The hints ask for the name first, then Tab and Enter.
    Combo1->setFocus();
    Combo1->lineEdit()->selectAll();
}

void frmStart::Combo1_Change()
{
    if (!bezSpacji(Combo1->currentText()).isEmpty())
        Command1->setEnabled(true);
}

void frmStart::Command1_Click()
{
    Module1::imie = Combo1->currentText();
    Hide();
    frmIndex::instancja().Show();
}
