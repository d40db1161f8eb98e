// Judging the typed text and single keys against the expected text: the live
// verdict of Run mode, the end condition, and the Stop-mode key check.
#pragma once

#include <QString>

enum class Werdykt {
    Dobrze,    // the typed text occurs in the expected one and starts like it
    Blad,      // "Błąd !"
    BladPusty, // the error branch for an empty box: no caption shown
};

Werdykt ocenWpis(QStringView wpisany, QStringView oczekiwany);

// The exercise is over when the typed text trimmed of spaces equals the
// expected text, or when it is exactly one character longer.
bool koniecCwiczenia(QStringView wpisany, QStringView oczekiwany, int dlugoscWpisu, int ileZnakow);

struct OcenaKlawisza
{
    bool dobry = false;
    QString nastepne; // what "Następne: " is followed by, and Label8's caption
};

// A key in Stop mode: right when it is the character at pozycja + 1 (from 1)
// of the expected text. A right key announces the character after it, a
// wrong one the expected character again; a blank is shown as "_". The key
// is a whole Unicode character, so one the expected text cannot hold (a
// character the code page lacks) is always wrong.
OcenaKlawisza ocenKlawisz(QStringView oczekiwany, int pozycja, char32_t znak);
