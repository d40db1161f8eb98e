/*
 * Reads a data file whole through pliki::czytajPlik, decodes it from Windows-1250 and cuts it into
 * lines. A failed read gives opisBledu's text and no lines.
 */
#include "teksty.h"

#include "cp1250.h"
#include "opisbledu.h"
#include "pliki.h"

QStringList podzielNaLinie(const QString &tekst)
{
    if (tekst.isEmpty())
        return {};
    return tekst.split(QStringLiteral("\r\n"));
}

QStringView bezSpacji(QStringView tekst)
{
    qsizetype b = 0;
    qsizetype e = tekst.size();
    while (b < e && tekst.at(b) == u' ')
        ++b;
    while (e > b && tekst.at(e - 1) == u' ')
        --e;
    return tekst.sliced(b, e - b);
}

QString naLinieQt(QString tekst)
{
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // This runs after CR LF has become "\n", so one pair gives one line break, not two.
    tekst.replace(QChar(u'\r'), QChar(u'\n'));
    return tekst;
}

TekstPliku WczytajTekst(const QString &nazwa)
{
    TekstPliku wynik;
    QByteArray bajty;
    if (const int kod = pliki::czytajPlik(nazwa, bajty)) {
        wynik.blad = pliki::opisBledu(kod);
        return wynik;
    }
    wynik.odczytany = true;
    wynik.tekstPliku = cp1250::odkoduj(bajty);
    wynik.linie = podzielNaLinie(wynik.tekstPliku);
    return wynik;
}
