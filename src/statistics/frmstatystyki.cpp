#include "frmstatystyki.h"

#include "kontrolki.h"
#include "opisbledu.h"
#include "pasekmenu.h"
#include "plikwpisow.h"
#include "przyciskpolecenia.h"
#include "siatka.h"
#include "tabelastatystyk.h"
#include "ustawieniaokna.h"
#include "usuwaniewpisu.h"
#include "wartoscdaty.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QMenuBar>
#include <QPushButton>

frmStatystyki::frmStatystyki()
    : JednoOkno(QStringLiteral(" MOLVEX - statystyki"), 8955, 8025)
{
    ustawKolorTla(Qt::white);
    ustawObraz(QPixmap(QStringLiteral(":/tlo.png")));
    QWidget *k = klient();

    grds = umiesc(new Siatka(k), twipy(240, 240, 8295, 6615), czcionka(msSansSerif, 8.25));
    grds->setBackColorBkg(QColor(0xE0, 0xE0, 0xE0));
    grds->setGridColor(QColor(0xC0, 0xC0, 0xC0));
    grds->setGridColorFixed(QColor(0x00, 0x00, 0x00));
    Command1 = umiesc(new PrzyciskPolecenia(QStringLiteral("Usuń  wpis"), k), twipy(6720, 7440, 1215, 495),
                      czcionka(msSansSerif, 8.25));
    chckStat = umiesc(new QCheckBox(QStringLiteral("Pokazuj statystyki po zakończeniu pisania"), k),
                      twipy(240, 7440, 3375, 375), czcionka(msSansSerif, 8.25));
    ustawTloKontrolki(chckStat, Qt::white);
    setTabOrder(grds, Command1);
    setTabOrder(Command1, chckStat);
    grds->setFocus();

    mnuEsc = pasekMenu()->addAction(QStringLiteral("Esc (zamknij okno)"));

    grds->ustawZrodlo([this](qint64 numer, int kolumna) { return tekstKomorki(numer, kolumna); });

    connect(mnuEsc, &QAction::triggered, this, &frmStatystyki::mnuEsc_Click);
    connect(Command1, &QPushButton::clicked, this, &frmStatystyki::Command1_Click);
    connect(chckStat, &QCheckBox::stateChanged, this, &frmStatystyki::chckStat_Click);
    connect(grds, &Siatka::wybranoWiersz, this, &frmStatystyki::grds_Click);
}

QString frmStatystyki::tekstKomorki(qint64 numer, int kolumna) const
{
    return tabela::tekstKomorki(wpisZBajtow(tabela::bajtyRekordu(m_plik, numer)), kolumna, QLocale(), m_formatDaty);
}

// A short date with a month's name can be wider than its column; the
// numeric form of the same format always fits.
bool frmStatystyki::dataMiesciSie(const QLocale &locale) const
{
    const int rok = QDate::currentDate().year();
    for (int m = 1; m <= 12; ++m) {
        const QString t = locale.toString(QDate(rok, m, 28), QLocale::ShortFormat);
        if (grds->fontMetrics().horizontalAdvance(t) > grds->szerokoscTekstu(0))
            return false;
    }
    return true;
}

bool frmStatystyki::zbudujSiatke()
{
    grds->Clear();
    grds->setAllowUserResizing(3);
    grds->setRowHeight(0, tabela::wysokoscNaglowka);
    grds->setFormatString(tabela::naglowek);
    for (int c = 0; c < tabela::kolumny; ++c)
        grds->setColWidth(c, tabela::szerokosci[c]);
    const QLocale locale;
    m_formatDaty = dataMiesciSie(locale) ? QString() : liczbowyFormatDaty(locale);

    m_plik.clear();
    PlikWpisow plik(plikStatystyk);
    if (!plik.otworz()) {
        grds->setRows(1);
        MsgBox(this, pliki::nieMoznaOdczytac(plikStatystyk, plik.blad()), Przyciski::OK, Ikona::Informacja,
               QStringLiteral("Uwaga"));
        return false;
    }
    m_plik = plik.wszystko();
    plik.zamknij();

    const qint64 dawniej = m_liczbaWpisow;
    const int wiersze = pokazWiersze();
    const qint64 n = m_liczbaWpisow;
    // New records come in at the top; a mere switch back to the window
    // keeps the learner's place.
    if (n != dawniej)
        grds->scrollToTop();
    if (m_plik.isEmpty())
        return false;

    if (n > wiersze && !m_ostrzezono) {
        m_ostrzezono = true;
        MsgBox(this,
               QStringLiteral("Plik %1 zawiera %2 wpisów. Okno pokazuje najnowsze %3 z nich;\n"
                              "starsze pozostają w pliku.")
                   .arg(plikStatystyk, QString::number(n), QString::number(wiersze)),
               Przyciski::OK, Ikona::Informacja, QStringLiteral("Uwaga"));
    }
    return true;
}

// Beyond what the grid holds, the newest records are shown, so row r is
// still record n + 1 - r.
int frmStatystyki::pokazWiersze()
{
    const qint64 n = LiczbaWpisow(m_plik.size());
    const int wiersze = int(qMin(n, tabela::najwiecejWierszy));
    grds->setRows(wiersze + 1);
    m_liczbaWpisow = n;
    QList<qint64> numery(wiersze);
    for (int r = 1; r <= wiersze; ++r)
        numery[r - 1] = n + 1 - r;
    grds->powiazWiersze(1, numery);
    return wiersze;
}

void frmStatystyki::Form_Activate()
{
    KeyPreview = true;
    if (!zbudujSiatke())
        return;

    trybUsuwania = false;

    const ustawienia::Odczyt odczyt = odczytajUstawienia(this, {ustawienia::liniaStatystyki});
    if (odczyt.brakuje({ustawienia::liniaStatystyki}))
        return;
    if (ustawienia::linia(odczyt.konfigLinie, ustawienia::liniaStatystyki, ustawienia::statystykiTak))
        ustawWartosc(chckStat, 1);
}

void frmStatystyki::Form_KeyDown(int KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    if (KeyCode == 27)
        Hide();
}

void frmStatystyki::mnuEsc_Click()
{
    Hide();
}

void frmStatystyki::chckStat_Click()
{
    zmienUstawienie(this, ustawienia::liniaStatystyki,
                    ustawienia::tekstWartosci(wartosc(chckStat), ustawienia::statystykiTak,
                                              ustawienia::statystykiNie));
}

void frmStatystyki::Command1_Click()
{
    trybUsuwania = true;
    MsgBox(this, QStringLiteral("Wybierz rekord do usunięcia"), Przyciski::OK, Ikona::Brak,
           QStringLiteral("Który rekord usunąć?"));
}

void frmStatystyki::grds_Click()
{
    if (!trybUsuwania)
        return;
    const int r = grds->Row();
    if (r < 1)
        return;

    odpowiedzUsun = MsgBox(this,
                           QStringLiteral("Czy na pewno chcesz usunąć wpis z: \n%1 - %2 - %3")
                               .arg(grds->TextMatrix(r, 0), grds->TextMatrix(r, 1), grds->TextMatrix(r, 2)),
                           Przyciski::TakNie, Ikona::Brak, QStringLiteral("Usunąć?"));
    if (odpowiedzUsun != Odpowiedz::Tak)
        return;

    // The record the row shows, by its number when the grid was built:
    // records another copy appended since come after it and change nothing,
    // while a record no longer holding the bytes shown is not deleted.
    const qint64 t = grds->klucz(r);
    const WynikUsuniecia wynik = UsunWpis(t, tabela::bajtyRekordu(m_plik, t));
    switch (wynik.stan) {
    case WynikUsuniecia::Stan::Usunieto:
        // The row goes, and the rows below move up to keep the learner's
        // place. Then every row shows the file exactly as the deletion wrote
        // it: another copy may have appended or deleted records since the
        // grid was built, and a row renumbered as if it had not could point
        // at a record it does not show, or at none. The next deletion
        // compares against these bytes.
        grds->RemoveItem(r);
        m_plik = wynik.nowe;
        pokazWiersze();
        break;
    case WynikUsuniecia::Stan::PlikZmieniony:
        MsgBox(this,
               QStringLiteral("Plik %1 zmienił się, odkąd okno go pokazało. Nic nie usunięto;\n"
                              "okno pokazuje teraz jego obecną zawartość.")
                   .arg(plikStatystyk),
               Przyciski::OK, Ikona::Informacja, QStringLiteral("Uwaga"));
        zbudujSiatke();
        break;
    case WynikUsuniecia::Stan::Blad:
        MsgBox(this,
               QStringLiteral("Nie można usunąć wpisu z pliku %1:\n%2\n"
                              "Wpis nie został usunięty; zapisane wyniki pozostały bez zmian.")
                   .arg(plikStatystyk, wynik.blad),
               Przyciski::OK, Ikona::Informacja, QStringLiteral("Uwaga"));
        break;
    }
}
