// The settings file molvex.ini: three on/off lines, each owned by one check
// box. Readers read the whole file anew at every use and test their lines on
// their own reading; a rewrite reads the file again, replaces one line and
// puts the whole text back through a new file that takes the old one's place
// only once it is completely on the disk, so a rewrite that fails or is
// interrupted leaves the old content. A line that already reads as the new
// text, by the readers' test, is not rewritten. Messages are the callers'.
#pragma once

#include <QString>
#include <QStringList>

namespace ustawienia {

inline const QString nazwaPliku = QStringLiteral("molvex.ini");

inline constexpr int liniaIntro = 1;
inline constexpr int liniaStatystyki = 2;
inline constexpr int liniaBledy = 3;

inline const QString introTak = QStringLiteral("intro: tak");
inline const QString introNie = QStringLiteral("intro: nie");
inline const QString statystykiTak = QStringLiteral("statystyki: tak");
inline const QString statystykiNie = QStringLiteral("statystyki: nie");
inline const QString bledyTak = QStringLiteral("bledynabierzaco: tak");
inline const QString bledyNie = QStringLiteral("bledynabierzaco: nie");

struct Odczyt
{
    QString konfig;
    QStringList konfigLinie;
    QString blad; // non-empty: the file exists but could not be read

    // Missing, empty or unreadable, or without one of the given lines.
    bool brakuje(std::initializer_list<int> numery) const;
};

Odczyt CzytajUstawienia();

// True when line nr (from 1), trimmed of spaces at both ends, equals tekst.
bool linia(const QStringList &konfigLinie, int nr, const QString &tekst);

enum class Zapis {
    Zapisano,
    Brak,      // missing, empty or without the line: the settings message
    BladPliku, // could not be read or written: see blad
};

struct WynikZapisu
{
    Zapis stan = Zapis::Zapisano;
    QString blad;
};

WynikZapisu ZapiszUstawienie(int nr, const QString &tekst);

// The text written for a check box value: 0 is off, anything else on.
inline QString tekstWartosci(int wartosc, const QString &tak, const QString &nie)
{
    return wartosc == 0 ? nie : tak;
}

} // namespace ustawienia
