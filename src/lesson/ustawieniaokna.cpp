/*
 * Wraps the settings reader and writer with the messages a window shows. A failed read or write
 * names the file and the error. A missing setting, or a write that finds no line to replace, shows
 * the shared settings message instead. The result is handed back either way.
 */
#include "ustawieniaokna.h"

#include "komunikat.h"
#include "opisbledu.h"

void komunikatUstawien(QWidget *okno)
{
    MsgBox(okno, ustawienia::komunikatTekst, Przyciski::OK, Ikona::Informacja, ustawienia::komunikatTytul);
}

ustawienia::Odczyt czytajUstawienia(QWidget *okno, std::initializer_list<int> testowane)
{
    ustawienia::Odczyt odczyt = ustawienia::CzytajUstawienia();
    // A read error comes first and stops the line check, so the learner sees at most one message.
    if (!odczyt.blad.isEmpty()) {
        MsgBox(okno, pliki::nieMoznaOdczytac(ustawienia::nazwaPliku, odczyt.blad), Przyciski::OK,
               Ikona::Informacja, ustawienia::komunikatTytul);
    } else if (odczyt.brakuje(testowane)) {
        komunikatUstawien(okno);
    }
    return odczyt;
}

void zapiszUstawienie(QWidget *okno, int nr, const QString &tekst)
{
    const ustawienia::WynikZapisu wynik = ustawienia::ZapiszUstawienie(nr, tekst);
    switch (wynik.stan) {
    case ustawienia::Zapis::Zapisano:
        break;
    case ustawienia::Zapis::Brak:
        komunikatUstawien(okno);
        break;
    case ustawienia::Zapis::BladPliku:
        MsgBox(okno,
               QStringLiteral("Nie można zapisać ustawienia w pliku ") + ustawienia::nazwaPliku
                   + QStringLiteral(":\n") + wynik.blad + QStringLiteral("\nPlik pozostał bez zmian."),
               Przyciski::OK, Ikona::Informacja, ustawienia::komunikatTytul);
        break;
    }
}
