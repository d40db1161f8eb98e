// Exercise clock arithmetic: time counted in 100 ms ticks, the texts of the
// time and speed labels, and the dot animation's eleven-tick cycle.
#pragma once

#include <QLocale>
#include <QString>

#include <optional>

struct StanZegara
{
    qint16 minuty = 0;
    qint16 sekundy = 0;
    qint16 dziesiate = 0;
    qint16 sekundyOdStartu = 1;
};

// One tenth of a second more. When the speed divisor would pass the 16-bit
// range the clock stays at its last value (546:06:9) instead of wrapping.
void tyknij(StanZegara &zegar);

// "MM:SS:D" with "00" minutes and seconds.
QString tekstCzasu(const StanZegara &zegar);

float znakowNaSekunde(int dlugoscWpisu, int sekundyOdStartu);

// lblWynik: the speed per second and, after a lone CR, the characters typed.
QString tekstNaSekunde(float znakowNaSek, int dlugoscWpisu, const QLocale &locale);

// lblWynik60: the per-minute speed, written as a float, read back with "."
// as the only separator and written again as a double. With a decimal comma
// the reading stops at the comma, so the label shows the whole part only.
QString tekstNaMinute(float znakowNaSek, const QLocale &locale);

// One step of the dot animation; the number of dots to show, or nothing
// when the caption stays as it is.
std::optional<int> krokAnimacji(qint16 &krokKropek, qint16 &ileKropek);
