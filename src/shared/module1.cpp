#include "module1.h"

namespace Module1 {

void stanPoczatkowy()
{
    tekstLekcji.clear();
    ileZnakow = 0;
    dlugoscWpisu = 0;
    minuty = 0;
    sekundy = 0;
    dziesiate = 0;
    sekundyOdStartu = 0;
    znakowNaSek = 0;
    kropki.clear();
    krokKropek = 0;
    ileKropek = 0;
    poprawneSlowa = 0;
    imie.clear();
    wpis = WpisStatystyki();
    trybUsuwania = 0;
}

} // namespace Module1
