/*
 * Turns the design's point sizes into pixel sizes and registers installed families for the ones
 * the layouts name.
 */
#include "geometria.h"

#include <QStringList>

#include <cmath>

namespace {

int pikseleCzcionki(double punkty)
{
    // Points become pixels at 96 dpi, rounded and never below 1: 8 pt gives lround(10.67) = 11 px.
    return std::max(1, int(std::lround(punkty * 96.0 / 72.0)));
}

} // namespace

void zainstalujZamiennikiCzcionek()
{
    QFont::insertSubstitutions(msSansSerif, QStringList() << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitutions(arial, QStringList() << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitutions(courierNew, QStringList() << QStringLiteral("Liberation Mono") << QStringLiteral("DejaVu Sans Mono"));
    QFont::insertSubstitutions(arialBlack, QStringList() << QStringLiteral("Lato Black") << QStringLiteral("DejaVu Sans"));
}

QFont czcionka(const QString &rodzina, double punkty, bool pogrubiona)
{
    QFont f(rodzina);
    f = zRozmiarem(f, punkty);
    f.setBold(pogrubiona);
    if (rodzina == arialBlack)
        f.setWeight(QFont::Black);
    return f;
}

QFont zRozmiarem(QFont font, double punkty)
{
    font.setPixelSize(pikseleCzcionki(punkty));
    return font;
}
