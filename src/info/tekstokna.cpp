#include "tekstokna.h"

#include "teksty.h"

QString tekstDoOkna(const QString &nazwaPliku)
{
    const TekstPliku t = WczytajTekst(nazwaPliku);
    if (t.odczytany)
        return t.tekstPliku;
    return QStringLiteral("Nie można odczytać pliku ") + nazwaPliku + QStringLiteral(" (") + t.blad
        + QStringLiteral(").");
}
