/*
 * Clock and speed helpers. tyknij advances tenths, seconds and minutes, together with a seconds
 * count kept from 1 as the speed divisor. The speed texts divide typed characters by that count.
 * krokAnimacji keeps its state in the caller's two counters.
 */
#include "zegar.h"

#include "liczby.h"

#include <limits>

void tyknij(StanZegara &z)
{
    // One more tick here would push sekundyOdStartu past its 16-bit maximum, so the clock stays
    // where it is.
    if (z.dziesiate == 9 && z.sekundyOdStartu == std::numeric_limits<qint16>::max())
        return;
    z.dziesiate += 1;
    if (z.dziesiate == 10) {
        z.dziesiate = 0;
        z.sekundy += 1;
        z.sekundyOdStartu += 1;
    }
    if (z.sekundy == 60) {
        z.sekundy = 0;
        z.minuty += 1;
    }
}

QString tekstCzasu(const StanZegara &z)
{
    return QStringLiteral("%1:%2:%3").arg(format00(z.minuty), format00(z.sekundy), QString::number(z.dziesiate));
}

float znakowNaSekunde(int dlugoscWpisu, int sekundyOdStartu)
{
    return float(double(dlugoscWpisu) / double(sekundyOdStartu));
}

QString tekstNaSekunde(float znakowNaSek, int dlugoscWpisu, const QLocale &locale)
{
    return QStringLiteral("Znaków na sekundę: %1\rWszystkich znaków: %2")
        .arg(formatDwaMiejsca(znakowNaSek, locale), QString::number(dlugoscWpisu));
}

QString tekstNaMinute(float znakowNaSek, const QLocale &locale)
{
    const float p = znakowNaSek * 60.0f;
    const double odczytana = wartoscTekstu(tekstFloat(p, locale));
    return QStringLiteral("Znaków na minutę: %1").arg(tekstDouble(odczytana, locale));
}

std::optional<int> krokAnimacji(qint16 &krok, qint16 &ile)
{
    // Trace from krok 0: step 1 returns nothing, steps 2..5 return 2..5, and step 6 sets ile to 7
    // and returns 6. Steps 7..11 return 5 down to 1, and step 11 sets krok back to 0.
    krok += 1;
    if (krok <= 1)
        return std::nullopt;
    if (krok <= 5)
        return krok;
    if (krok == 6)
        ile = 7;
    ile -= 1;
    if (krok == 11)
        krok = 0;
    return ile;
}
