// State that outlives a single event or passes from one window to another.
// Windows read and write it directly; each variable has few writers (the
// exercise reset, the lesson and test handlers, the clock, the exercise end,
// the start window's OK, the statistics window).
#pragma once

#include "wpis.h"

#include <QString>

namespace Module1 {

inline QString tekstLekcji;
inline qint16 ileZnakow = 0;
inline qint16 dlugoscWpisu = 0;
inline qint16 minuty = 0;
inline qint16 sekundy = 0;
inline qint16 dziesiate = 0;
inline qint16 sekundyOdStartu = 0;
inline float znakowNaSek = 0;
inline QString kropki;
inline qint16 krokKropek = 0;
inline qint16 ileKropek = 0;
inline qint16 poprawneSlowa = 0;
inline QString imie;
inline WpisStatystyki wpis;
inline qint16 trybUsuwania = 0; // -1 armed, 0 not armed

// Every variable back to its value at program start.
void stanPoczatkowy();

} // namespace Module1
