/*
 * Reads and writes settings on behalf of a window, which is also the parent of any message shown.
 * Each read or write that fails shows one message.
 */
#include "ustawieniaokna.h"

#include "komunikat.h"
#include "opisbledu.h"

namespace {

void pokazKomunikatUstawien(QWidget *okno)
{
    MsgBox(okno, komunikatUstawien, Przyciski::OK, Ikona::Informacja, tytulKomunikatuUstawien);
}

} // namespace

ustawienia::Odczyt odczytajUstawienia(QWidget *okno, std::initializer_list<int> testowane)
{
    ustawienia::Odczyt odczyt = ustawienia::CzytajUstawienia();
    // A read error gets its own message in place of the settings message, so one reading never
    // shows both.
    if (!odczyt.blad.isEmpty()) {
        MsgBox(okno, pliki::nieMoznaOdczytac(ustawienia::nazwaPliku, odczyt.blad), Przyciski::OK,
               Ikona::Informacja, tytulKomunikatuUstawien);
    } else if (odczyt.brakuje(testowane)) {
        pokazKomunikatUstawien(okno);
    }
    return odczyt;
}

void zmienUstawienie(QWidget *okno, int nr, const QString &tekst)
{
    const ustawienia::WynikZapisu wynik = ustawienia::ZapiszUstawienie(nr, tekst);
    switch (wynik.stan) {
    case ustawienia::Zapis::Zapisano:
        break;
    // Brak: the line could not be replaced, so the learner sees the same message as for a damaged
    // file.
    case ustawienia::Zapis::Brak:
        pokazKomunikatUstawien(okno);
        break;
    // The file is named on the first line and the reason on the second.
    case ustawienia::Zapis::BladPliku:
        MsgBox(okno,
               QStringLiteral("Nie można zapisać ustawienia w pliku %1:\n%2\nPlik pozostał bez zmian.")
                   .arg(ustawienia::nazwaPliku, wynik.blad),
               Przyciski::OK, Ikona::Informacja, tytulKomunikatuUstawien);
        break;
    }
}
