/*
 * Returns the named file's text, or a note naming the file and its read error.
 */
#include "tekstokna.h"

#include "opisbledu.h"
#include "teksty.h"

QString tekstDoOkna(const QString &nazwaPliku)
{
    const TekstPliku t = WczytajTekst(nazwaPliku);
    return t.odczytany ? t.tekstPliku : pliki::nieMoznaOdczytac(nazwaPliku, t.blad);
}
