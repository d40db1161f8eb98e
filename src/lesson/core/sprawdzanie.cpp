/*
 * Gives verdicts on typed text and single keys against the expected text. Empty inputs and
 * out-of-range positions fall into defined branches rather than failing.
 */
#include "sprawdzanie.h"

#include "teksty.h"

namespace {

QString pokazZnak(QStringView tekst, qsizetype indeks)
{
    if (indeks < 0 || indeks >= tekst.size())
        return QString();
    const QChar c = tekst.at(indeks);
    return c == u' ' ? QStringLiteral("_") : QString(c);
}

} // namespace

Werdykt ocenWpis(QStringView t, QStringView e)
{
    // An empty expected text holds no run of characters, the empty one neither.
    const qsizetype gdzie = e.isEmpty() ? -1 : e.indexOf(t);
    const bool pierwszyZgodny = !t.isEmpty() && !e.isEmpty() && t.front() == e.front();
    if (gdzie >= 0 && pierwszyZgodny)
        return Werdykt::Dobrze;
    // gdzie is 0 without a first-letter match only when t is empty and e is not. The empty text is
    // found at 0, and a non-empty one found at 0 starts like e.
    return gdzie == 0 ? Werdykt::BladPusty : Werdykt::Blad;
}

bool koniecCwiczenia(QStringView wpisany, QStringView oczekiwany, int dlugoscWpisu, int ileZnakow)
{
    return bezSpacji(wpisany) == oczekiwany || dlugoscWpisu == ileZnakow + 1;
}

OcenaKlawisza ocenKlawisz(QStringView oczekiwany, int pozycja, char32_t znak)
{
    OcenaKlawisza ocena;
    ocena.dobry = pozycja >= 0 && pozycja < oczekiwany.size() && oczekiwany.at(pozycja).unicode() == znak;
    // pozycja is the count already typed. For expected "as" at pozycja 0, key 'a' is right and
    // announces "s"; key 'x' announces "a" again.
    ocena.nastepne = pokazZnak(oczekiwany, ocena.dobry ? pozycja + 1 : pozycja);
    return ocena;
}
