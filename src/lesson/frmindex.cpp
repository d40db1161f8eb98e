/*
 * Runs the typing window. A lesson or a random test loads one line of expected text, the box takes
 * the typing, and a 100 ms timer drives the clock, the speed labels and the dots while the lesson
 * and test menus stay disabled. Text1_Change judges each change of the box and ends the exercise
 * when the end condition holds. ZakonczCwiczenie then scores words, appends a statistics entry and
 * may open the statistics window. Resetuj runs at the start of each lesson, test and Next,
 * restoring the idle captions and the clock. Next (Command1) resets and re-enables the menus.
 */
#include "frmindex.h"

#include "cp1250.h"
#include "czasomierz.h"
#include "etykieta.h"
#include "frmautor.h"
#include "frmmolvex.h"
#include "frmmolvexuklad.h"
#include "frmstatystyki.h"
#include "geometria.h"
#include "komunikat.h"
#include "kontrolki.h"
#include "liczby.h"
#include "losowanie.h"
#include "module1.h"
#include "pasekmenu.h"
#include "plikwpisow.h"
#include "poletekstowe.h"
#include "przyciskopcji.h"
#include "przyciskpolecenia.h"
#include "punktacja.h"
#include "sprawdzanie.h"
#include "teksty.h"
#include "ustawieniaokna.h"
#include "wartoscdaty.h"
#include "zegar.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTime>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// Each lesson takes three lines of txtLekcje.txt. Each test takes one line of txtTesty.txt, and
// its first line is never read as a test.
const QString plikLekcji = QStringLiteral("txtLekcje.txt");
const QString plikTestow = QStringLiteral("txtTesty.txt");

const QColor czerwony(0xFF, 0x00, 0x00);
const QColor zielony(0x00, 0x80, 0x00);
const QColor czarny(0x00, 0x00, 0x00);

const QString podpowiedz = QStringLiteral("\r\n  Wybierz Lekcje [ Alt + L ]\r\n  lub Test [ Alt + T ]"
                                          "\r\n  i sprawdz się, albo zacznij naukę.");

// Builds one white mode button. The constructor adds the three to one button group, so checking
// one unchecks the others.
QRadioButton *opcja(QWidget *rodzic, const QString &tekst, const QRect &miejsce)
{
    auto *o = umiesc(new PrzyciskOpcji(tekst, rodzic), miejsce, czcionka(msSansSerif, 8.25));
    ustawTloKontrolki(o, Qt::white);
    // The captions were laid out for a narrower system font; a tighter gap
    // after the indicator keeps the longest one whole.
    o->setStyleSheet(QStringLiteral("QRadioButton { spacing: 2px; }"));
    return o;
}

} // namespace

frmIndex::frmIndex()
    : JednoOkno(QStringLiteral(" MOLVEX - nauka pisania na klawiaturze v1.1"), 9630, 7875)
{
    // The main window opens at a fixed place, unlike the information windows, which centre on the
    // screen.
    ustawPolozenie(Polozenie::Stale, 2310, 1335);
    ustawKolorTla(Qt::white);
    ustawObraz(QPixmap(QStringLiteral(":/tlo.png")));
    QWidget *k = klient();

    lblImieShow = new Etykieta(k, QStringLiteral("lblImieShow"), twipy(240, 120, 3015, 375), msSansSerif, 12, true);
    lblImieShow->setForeColor(QColor(0x00, 0x00, 0x40));
    // A name too long for the label is cut at its right edge, not wrapped
    // into a second line the label has no room for.
    lblImieShow->setWordWrap(false);
    lblprocent = new Etykieta(k, QStringLiteral("%"), twipy(6240, 120, 2415, 855), msSansSerif, 8.25, true,
                              Qt::AlignRight);
    lblprocent->setForeColor(QColor(0x40, 0x40, 0x40));
    Label2 = new Etykieta(k, QStringLiteral("ZACZNIJ BEZBŁĘDNIE PRZEPISYWAĆ TEKST PONIŻEJ:"),
                          twipy(1440, 960, 7215, 495), msSansSerif, 12);
    // labok and labgo share one rectangle. Resetuj hides both, Text1_Change shows GO, and the end
    // of the exercise hides GO and shows OK.
    labok = new Etykieta(k, QStringLiteral("OK!"), twipy(240, 1200, 975, 495), msSansSerif, 24, true, Qt::AlignHCenter);
    labok->setForeColor(zielony);
    labgo = new Etykieta(k, QStringLiteral("GO!"), twipy(240, 1200, 975, 495), msSansSerif, 24, true, Qt::AlignHCenter);
    labgo->setForeColor(czerwony);
    Label1 = new Etykieta(k, QStringLiteral("Label1"), twipy(1440, 1320, 7215, 2415), courierNew, 9.75);
    Label1->setBackColor(QColor(0xE0, 0xE0, 0xE0));
    Label1->setRamka(true);
    Label4 = new Etykieta(k, QStringLiteral("00:00:0"), twipy(240, 1800, 975, 375), msSansSerif, 12, false,
                          Qt::AlignHCenter);
    Label4->setRamka(true);
    Command1 = umiesc(new PrzyciskPolecenia(QStringLiteral("Next"), k), twipy(240, 2280, 975, 495),
                      czcionka(msSansSerif, 8.25));
    // Label8 shows the lesson's first character at the start. In Stop mode it then shows the next
    // expected character, green after a right key and red and larger after a wrong one.
    Label8 = new Etykieta(k, QStringLiteral("A"), twipy(1440, 2400, 1215, 1335), arialBlack, 39.75, true,
                          Qt::AlignHCenter);
    Label8->setForeColor(QColor(0x80, 0x80, 0x80));
    Label3 = new Etykieta(k, QStringLiteral("OK/NO"), twipy(7200, 3000, 1455, 495), msSansSerif, 12, true);
    Label3->setForeColor(QColor(0xC0, 0xC0, 0xC0));
    Label5 = new Etykieta(k, QStringLiteral("Wciśnięto: "), twipy(120, 3120, 1215, 255), msSansSerif, 8.25, true);
    Label7 = new Etykieta(k, QStringLiteral("Następne: "), twipy(120, 3360, 1215, 255), msSansSerif, 8.25, true);
    labgokrop = new Etykieta(k, QStringLiteral("."), twipy(7320, 3360, 1335, 855), arial, 35.25, true);
    labgokrop->setForeColor(czerwony);
    lblJakiT = new Etykieta(k, QStringLiteral("Lekcja lub Test?"), twipy(1560, 3840, 4215, 255), msSansSerif, 9.75, true);
    lblJakiT->setForeColor(QColor(0x40, 0x40, 0x40));
    lblJileZnakow = new Etykieta(k, QStringLiteral("Ile znaków?"), twipy(1560, 4080, 1095, 375), msSansSerif, 8.25);
    lblJileZnakow->setForeColor(QColor(0x80, 0x80, 0x80));
    Text1 = umiesc(new PoleTekstowe(k), twipy(1440, 4320, 7215, 2295), czcionka(courierNew, 9.75));
    Text1->setBackColor(Qt::white);
    Text1->setForeColor(czarny);
    lblCzas = new Etykieta(k, QStringLiteral("Czas:"), twipy(1440, 6720, 2055, 495), msSansSerif, 8.25, true);
    lblWynik = new Etykieta(k, QStringLiteral("Znaków na sekundę:"), twipy(3600, 6720, 2655, 495), msSansSerif, 8.25, true);
    lblWynik60 = new Etykieta(k, QStringLiteral("Znaków na minutę:"), twipy(6360, 6720, 2295, 495), msSansSerif, 8.25, true);
    for (Etykieta *e : {lblCzas, lblWynik, lblWynik60}) {
        e->setBackColor(QColor(0xE0, 0xE0, 0xE0));
        e->setRamka(true);
    }
    // Check1 is hidden and disabled, so it cannot be ticked here. Its value comes from the errors
    // settings line at load, and it gates Run mode's live verdicts.
    Check1 = umiesc(new QCheckBox(QStringLiteral("Pokazuj błędy na bierząco"), k), twipy(120, 7200, 975, 615),
                    czcionka(msSansSerif, 8.25));
    ustawTloKontrolki(Check1, Qt::white);
    Check1->setEnabled(false);
    Check1->setVisible(false);
    Option1 = opcja(k, QStringLiteral("Free (pisz jak chcesz)"), twipy(1560, 7560, 2055, 195));
    Option2 = opcja(k, QStringLiteral("Run (bledy na bierzaco)"), twipy(3600, 7560, 2055, 195));
    Option3 = opcja(k, QStringLiteral("Stop (wymuszona poprawnosc)"), twipy(5760, 7560, 2535, 195));
    auto *grupa = new QButtonGroup(this);
    for (QRadioButton *o : {Option1, Option2, Option3})
        grupa->addButton(o);
    // Tab goes from the box to Next and then into the mode buttons.
    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Option1);

    // Each Timer signal adds one tenth to the exercise clock. The timer stays off until
    // Text1_Change enables it.
    tmrCzas = new Czasomierz(this, 100);
    // Ends the box lock that a wrong Stop-mode key sets, 100 ms after that key unless a right key
    // ends it sooner.
    m_koniecBlokady = new QTimer(this);
    m_koniecBlokady->setSingleShot(true);
    m_koniecBlokady->setInterval(100);

    QMenuBar *mb = pasekMenu();
    ustawKlawiszeMenu(true);
    QMenu *lekcje = mb->addMenu(QStringLiteral("Lekcja [Alt+L]"));
    // The menu's own action is kept so the whole Lekcja menu can be disabled at once while an
    // exercise runs.
    mnulekcja = lekcje->menuAction();
    mnuKLasdf = lekcje->addAction(QStringLiteral("Lekcja 1 - Klawisze [ A ] [ S ] [ D ] [ F ]"));
    mnuKLjkl = lekcje->addAction(QStringLiteral("Lekcja 2 - Klawisze [ J ] [ K ] [ L ] [ ; ]"));
    mnuKLasdfjkl = lekcje->addAction(QStringLiteral("Lekcja 3 - Klawisze [A] [S] [D] [F] i [J] [K] [L] [;]"));
    mnuKLgh = lekcje->addAction(QStringLiteral("Lekcja 4 - Klawisze [ G ] i [ H ]"));
    mnutest = mb->addAction(QStringLiteral("Test losowy [Alt+T]"));
    mnustatystyki = mb->addAction(QStringLiteral("Statystyki [Alt+S]"));
    QMenu *info = mb->addMenu(QStringLiteral("Info [Alt+I]"));
    mnuinfo = info->menuAction();
    mnumolvex = info->addAction(QStringLiteral("MOLVEX - historia"));
    mnumolvexuklad = info->addAction(QStringLiteral("MOLVEX - uklad"));
    mnuautor = mb->addAction(QStringLiteral("Autor [Alt+A]"));
    mnuzamknij = mb->addAction(QStringLiteral("Zamknij [Esc]"));

    connect(mnuKLasdf, &QAction::triggered, this, &frmIndex::mnuKLasdf_Click);
    connect(mnuKLjkl, &QAction::triggered, this, &frmIndex::mnuKLjkl_Click);
    connect(mnuKLasdfjkl, &QAction::triggered, this, &frmIndex::mnuKLasdfjkl_Click);
    connect(mnuKLgh, &QAction::triggered, this, &frmIndex::mnuKLgh_Click);
    connect(mnutest, &QAction::triggered, this, &frmIndex::mnutest_Click);
    connect(mnustatystyki, &QAction::triggered, this, &frmIndex::mnustatystyki_Click);
    connect(mnumolvex, &QAction::triggered, this, &frmIndex::mnumolvex_Click);
    connect(mnumolvexuklad, &QAction::triggered, this, &frmIndex::mnumolvexuklad_Click);
    connect(mnuautor, &QAction::triggered, this, &frmIndex::mnuautor_Click);
    connect(mnuzamknij, &QAction::triggered, this, &frmIndex::mnuzamknij_Click);

    connect(Command1, &QPushButton::clicked, this, &frmIndex::Command1_Click);
    connect(Check1, &QCheckBox::stateChanged, this, &frmIndex::Check1_Click);
    // Every choice of a mode clicks its button: the mouse, Space, an arrow
    // key in the group, and the load's selection from code.
    connect(Option1, &QRadioButton::clicked, this, &frmIndex::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &frmIndex::Option2_Click);
    connect(Option3, &QRadioButton::clicked, this, &frmIndex::Option3_Click);
    connect(Text1, &PoleTekstowe::Change, this, &frmIndex::Text1_Change);
    // Keys reach Text1_KeyPress through this callback, as a code that Text1_KeyPress converts with
    // the cp1250 table.
    Text1->KeyPress = [this](int kod) { Text1_KeyPress(kod); };
    connect(tmrCzas, &Czasomierz::Timer, this, &frmIndex::tmrCzas_Timer);
    // The lock set by a wrong key lasts until this shot fires, a right key, or the next clock
    // tick.
    connect(m_koniecBlokady, &QTimer::timeout, this, [this] { Text1->setLocked(false); });
}

void frmIndex::Form_Load()
{
    Show();
    Resetuj();
    KeyPreview = true;

    // The intro line opens the hand-placement window with this one as owner. The errors line ticks
    // Check1, whose handler writes the same value back to its line.
    const ustawienia::Odczyt odczyt =
        odczytajUstawienia(this, {ustawienia::liniaIntro, ustawienia::liniaBledy});
    if (ustawienia::linia(odczyt.konfigLinie, ustawienia::liniaIntro, ustawienia::introTak))
        frmMOLVEXuklad::instancja().Show(this);
    if (ustawienia::linia(odczyt.konfigLinie, ustawienia::liniaBledy, ustawienia::bledyTak))
        ustawWartosc(Check1, 1);

    // Selected as a click selects it, which runs its handler.
    Option1->click();
}

// Closing the main window's frame ends the program, just as the Zamknij menu does.
void frmIndex::zamknietoRamke()
{
    End();
}

// Restores the idle state: the hint in place of a lesson, the box empty and disabled in button
// colour, blank key labels, a fresh clock and no correct words. The timer, the speed labels and
// the menus are left as they are.
void frmIndex::Resetuj()
{
    // Six dots, the most krokAnimacji ever asks for, so left() always has enough.
    kropki = QStringLiteral("......");
    tekstLekcji = podpowiedz;
    Label1->setCaption(tekstLekcji);
    Label2->setCaption(QStringLiteral("ZACZNIJ BEZBŁĘDNIE PRZEPISYWAĆ TEKST PONIŻEJ:"));
    lblImieShow->setCaption(Module1::imie);
    lblprocent->setCaption(QStringLiteral("%"));
    labok->setVisible(false);
    labgo->setVisible(false);
    labgokrop->setVisible(false);
    Text1->setText(QString());
    Text1->setEnabled(false);
    Text1->setBackColor(kolorPrzycisku());
    Label5->setCaption(QStringLiteral("Wciśnięto: "));
    Label7->setCaption(QStringLiteral("Następne: "));
    Label8->setCaption(QString());
    zegar = StanZegara();
    lblCzas->setCaption(QStringLiteral("Czas: %1").arg(tekstCzasu(zegar)));
    poprawneSlowa = 0;
}

// Expects tekstLekcji already set. ileZnakow feeds the end test: for a 4-character lesson, a fifth
// typed character ends the exercise.
void frmIndex::Rozpocznij()
{
    Label1->setCaption(tekstLekcji);
    ileZnakow = nasyc16(tekstLekcji.size());
    lblJileZnakow->setCaption(QStringLiteral("%1 : znaków ").arg(ileZnakow));
    Text1->setEnabled(true);
    Text1->setBackColor(Qt::white);
    Text1->setFocus();
    Label8->setCaption(tekstLekcji.left(1));
}

// Next abandons or closes the exercise. It stops the clock, clears the speed labels and re-enables
// the menus that the ticks and the end disabled.
void frmIndex::Command1_Click()
{
    Resetuj();
    Show();
    labgo->setVisible(false);
    labgokrop->setVisible(false);
    tmrCzas->setEnabled(false);
    lblWynik->setCaption(QStringLiteral("Znaków na sekundę:"));
    lblWynik60->setCaption(QStringLiteral("Znaków na minutę:"));
    mnutest->setEnabled(true);
    mnulekcja->setEnabled(true);
}

void frmIndex::Check1_Click()
{
    zmienUstawienie(this, ustawienia::liniaBledy,
                    ustawienia::tekstWartosci(wartosc(Check1), ustawienia::bledyTak, ustawienia::bledyNie));
}

// The mode is read from the buttons only when a change or a key is judged, so a mode click just
// returns the focus to the box while an exercise runs.
void frmIndex::Option1_Click()
{
    if (Text1->isEnabled())
        Text1->setFocus();
}

void frmIndex::Option2_Click()
{
    Option1_Click();
}

void frmIndex::Option3_Click()
{
    Option1_Click();
}

// 27 is Esc and 112 is F1 as virtual key codes, matching the menu's Esc caption. Shift plays no
// part.
void frmIndex::Form_KeyDown(int KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    if (KeyCode == 27)
        mnuzamknij_Click();
    else if (KeyCode == 112)
        MsgBox(this, QStringLiteral("F1 - Pomoc"));
}

void frmIndex::mnuzamknij_Click()
{
    End();
}

void frmIndex::mnustatystyki_Click()
{
    frmStatystyki::instancja().Show();
}

void frmIndex::mnumolvex_Click()
{
    frmMOLVEX::instancja().Show();
}

void frmIndex::mnumolvexuklad_Click()
{
    frmMOLVEXuklad::instancja().Show();
}

void frmIndex::mnuautor_Click()
{
    frmAutor::instancja().Show();
}

// Shown when a lesson or test cannot start. The window then stays reset with the box disabled.
void frmIndex::brakTekstu(const QString &plik, const QString &powod)
{
    MsgBox(this,
           QStringLiteral("Nie można rozpocząć ćwiczenia: plik %1 %2.\nSprawdź ten plik w katalogu programu.")
               .arg(plik, powod),
           Przyciski::OK, Ikona::Informacja, QStringLiteral("Uwaga"));
}

void frmIndex::lekcja(int numer)
{
    Resetuj();
    const TekstPliku plik = WczytajTekst(plikLekcji);
    if (!plik.odczytany) {
        brakTekstu(plikLekcji, QStringLiteral("nie daje się odczytać (%1)").arg(plik.blad));
        return;
    }
    if (plik.linie.size() < 3 * numer) {
        brakTekstu(plikLekcji, QStringLiteral("nie zawiera lekcji %1").arg(numer));
        return;
    }
    // An empty text would leave nothing to type and would end at the first character, so it is
    // refused.
    if (plik.linie.at(3 * numer - 1).isEmpty()) {
        brakTekstu(plikLekcji, QStringLiteral("ma pusty tekst lekcji %1").arg(numer));
        return;
    }
    nazwaLekcji = plik.linie.at(3 * numer - 3);
    lblJakiT->setCaption(plik.linie.at(3 * numer - 2));
    tekstLekcji = plik.linie.at(3 * numer - 1);
    Rozpocznij();
}

void frmIndex::mnuKLasdf_Click()
{
    lekcja(1);
}

void frmIndex::mnuKLjkl_Click()
{
    lekcja(2);
}

void frmIndex::mnuKLasdfjkl_Click()
{
    lekcja(3);
}

void frmIndex::mnuKLgh_Click()
{
    lekcja(4);
}

// The test number comes from the shared unseeded generator. Line nrTestu, counted from 0, holds
// the text, so test 11 needs a file of 12 lines.
void frmIndex::mnutest_Click()
{
    Resetuj();
    const TekstPliku plik = WczytajTekst(plikTestow);
    if (!plik.odczytany) {
        brakTekstu(plikTestow, QStringLiteral("nie daje się odczytać (%1)").arg(plik.blad));
        return;
    }
    const int nrTestu = Losowanie::wspolna().nrTestu();
    lblJakiT->setCaption(QStringLiteral("Test nr %1").arg(nrTestu));
    // A test is saved in the statistics under its caption, "Test nr N". This name is set even when
    // the checks below then refuse the file.
    nazwaLekcji = lblJakiT->Caption();
    if (plik.linie.size() < nrTestu + 1) {
        brakTekstu(plikTestow, QStringLiteral("nie zawiera testu %1").arg(nrTestu));
        return;
    }
    if (plik.linie.at(nrTestu).isEmpty()) {
        brakTekstu(plikTestow, QStringLiteral("ma pusty tekst testu %1").arg(nrTestu));
        return;
    }
    tekstLekcji = plik.linie.at(nrTestu);
    Rozpocznij();
}

bool frmIndex::trybStop() const
{
    return Option3->isChecked();
}

// Any change of the box starts the clock and shows GO, so timing begins at the first typed
// character, not when the lesson appears.
void frmIndex::Text1_Change()
{
    tmrCzas->setEnabled(true);
    labgo->setVisible(true);
    labgokrop->setVisible(true);

    const QString t = Text1->Text();
    dlugoscWpisu = nasyc16(t.size());

    // Live verdicts need both Run mode and Check1 ticked. Otherwise the caption is cleared and the
    // text shown plain.
    if (wartosc(Check1) == 1 && Option2->isChecked()) {
        const Werdykt w = ocenWpis(t, tekstLekcji);
        if (w == Werdykt::Dobrze) {
            Text1->setFontBold(false);
            Text1->setForeColor(czarny);
            Label3->setCaption(QStringLiteral("Dobrze"));
            Label3->setForeColor(zielony);
        } else {
            Text1->setFontBold(true);
            Text1->setForeColor(czerwony);
            Label3->setCaption(QStringLiteral("Błąd !"));
            Label3->setForeColor(czerwony);
            // An emptied box keeps the red style but shows no caption.
            if (w == Werdykt::BladPusty)
                Label3->setCaption(QString());
        }
    } else {
        Label3->setCaption(QString());
        Text1->setFontBold(false);
        Text1->setForeColor(czarny);
    }

    // Only Stop mode keeps the key labels. In the other modes each change blanks them.
    if (!trybStop()) {
        Label5->setCaption(QString());
        Label7->setCaption(QString());
        Label8->setCaption(QString());
    }

    // The exercise ends when the box's text, passed through bezSpacji, equals the lesson, or when
    // the box holds ileZnakow + 1 characters. For "asdf", any five characters end it.
    if (koniecCwiczenia(t, tekstLekcji, dlugoscWpisu, ileZnakow))
        ZakonczCwiczenie();
}

// Stop mode only. pozycja is the box's length when the key arrives, so it indexes the expected
// character this key must match.
void frmIndex::Text1_KeyPress(int KeyAscii)
{
    if (!trybStop())
        return;
    pozycja = nasyc16(Text1->dlugosc());
    const char32_t znak = cp1250::znakKodu(KeyAscii);
    Label5->setCaption(QStringLiteral("Wciśnięto: %1").arg(QString::fromUcs4(&znak, 1)));

    const OcenaKlawisza ocena = ocenKlawisz(tekstLekcji, pozycja, znak);
    Label7->setCaption(QStringLiteral("Następne: %1").arg(ocena.nastepne));
    Label8->setCaption(ocena.nastepne);
    if (ocena.dobry) {
        Label8->setForeColor(zielony);
        Label8->setFontSize(40);
        // The lock refuses wrong keys only: a right key typed while it
        // lasts ends it and is entered, as the labels say.
        m_koniecBlokady->stop();
        Text1->setLocked(false);
    } else {
        Label8->setForeColor(czerwony);
        Label8->setFontSize(45);
        Text1->setLocked(true);
        m_koniecBlokady->start();
    }
}

// Each tick disables the lesson and test menus, so no new exercise starts mid-run. It then
// advances the clock and recomputes the speed from the box's current length.
void frmIndex::tmrCzas_Timer()
{
    mnutest->setEnabled(false);
    mnulekcja->setEnabled(false);
    tmrCzas->setInterval(100);

    tyknij(zegar);
    const QString czas = tekstCzasu(zegar);
    lblCzas->setCaption(QStringLiteral("Czas: %1").arg(czas));
    Label4->setCaption(czas);

    dlugoscWpisu = nasyc16(Text1->dlugosc());
    // The divisor counts whole seconds from 1: 12 characters when sekundyOdStartu is 3 give 4.00
    // per second and 240 per minute.
    znakowNaSek = znakowNaSekunde(dlugoscWpisu, zegar.sekundyOdStartu);
    // The default locale formats the speeds, which decides the decimal separator that
    // tekstNaMinute reads back.
    const QLocale locale;
    lblWynik->setCaption(tekstNaSekunde(znakowNaSek, dlugoscWpisu, locale));
    lblWynik60->setCaption(tekstNaMinute(znakowNaSek, locale));

    if (const std::optional<int> ile = krokAnimacji(krokKropek, ileKropek))
        labgokrop->setCaption(kropki.left(*ile));

    // Every tick lifts a Stop-mode lock, so a lock lasts at most until the next tick.
    Text1->setLocked(false);
}

// Stops the clock, scores the words, disables the box and the menus until Next, appends one
// statistics entry, and may open the statistics window.
void frmIndex::ZakonczCwiczenie()
{
    tmrCzas->setEnabled(false);

    const QStringList slowaLekcji = podzielSlowa(tekstLekcji);
    const QStringList slowaWpisane = podzielSlowa(Text1->Text());
    // Resetuj zeroes poprawneSlowa before each exercise, so this holds this exercise's count. For
    // lesson "asdf jkl;" typed as "asdf jkl", that is 1 of 2 words, or 50%.
    poprawneSlowa = nasyc16(qint64(poprawneSlowa) + policzPoprawne(slowaLekcji, slowaWpisane));
    const int slow = int(slowaLekcji.size());
    const float procent = procentPoprawnych(poprawneSlowa, slow);
    lblprocent->setCaption(tekstWyniku(slow, poprawneSlowa, procent));

    Text1->setBackColor(kolorPrzycisku());
    labgo->setVisible(false);
    labgokrop->setVisible(false);
    labok->setVisible(true);
    Text1->setEnabled(false);
    mnutest->setEnabled(false);
    mnulekcja->setEnabled(false);

    // An exercise that ends before the clock's first tick has no speed of
    // its own yet; it gets the one that tick would have computed.
    if (zegar.minuty == 0 && zegar.sekundy == 0 && zegar.dziesiate == 0)
        znakowNaSek = znakowNaSekunde(dlugoscWpisu, zegar.sekundyOdStartu);

    // The entry is stamped with the date and time at the end of the exercise.
    const QDateTime teraz = QDateTime::currentDateTime();
    WpisStatystyki wpis;
    wpis.Data = wartoscDaty(teraz.date());
    wpis.Godzina = wartoscGodziny(teraz.time());
    // Text fields are fitted to the entry's fixed widths, as given by the szerokosc constants.
    wpis.Lekcja = dopasuj(nazwaLekcji, WpisStatystyki::szerokoscLekcji);
    wpis.IloscZnakow = ileZnakow;
    wpis.Czas = dopasuj(tekstCzasu(zegar), WpisStatystyki::szerokoscCzasu);
    wpis.ZnakowNaSek = znakowNaSek;
    wpis.Procent = procent;
    wpis.ZnakowNaMin = znakowNaSek * 60.0f;
    wpis.Osoba = dopasuj(Module1::imie, WpisStatystyki::szerokoscOsoby);
    QString blad;
    // A failed append leaves the earlier results untouched. Only this exercise's entry is lost,
    // and the user is told why.
    if (!DopiszWpis(wpis, &blad)) {
        MsgBox(this,
               QStringLiteral("Nie można zapisać wyniku w pliku %1:\n%2\nWynik tego ćwiczenia nie został "
                              "zapisany; wcześniej zapisane wyniki pozostały bez zmian.")
                   .arg(plikStatystyk, blad),
               Przyciski::OK, Ikona::Informacja, QStringLiteral("Uwaga"));
    }

    // The statistics line is read afresh at each end, so a change to it takes effect at the next
    // exercise.
    const ustawienia::Odczyt odczyt = odczytajUstawienia(this, {ustawienia::liniaStatystyki});
    if (ustawienia::linia(odczyt.konfigLinie, ustawienia::liniaStatystyki, ustawienia::statystykiTak))
        frmStatystyki::instancja().Show();
}
