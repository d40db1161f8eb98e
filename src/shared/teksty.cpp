#include "teksty.h"

#include "cp1250.h"

#include <QFile>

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
    tekst.replace(QChar(u'\r'), QChar(u'\n'));
    return tekst;
}

TekstPliku WczytajTekst(const QString &nazwa)
{
    TekstPliku wynik;
    QFile plik(nazwa);
    if (!plik.open(QIODevice::ReadOnly)) {
        wynik.blad = plik.exists() ? plik.errorString() : QStringLiteral("brak pliku");
        return wynik;
    }
    const QByteArray bajty = plik.readAll();
    if (plik.error() != QFileDevice::NoError) {
        wynik.blad = plik.errorString();
        return wynik;
    }
    wynik.odczytany = true;
    wynik.tekstPliku = cp1250::odkoduj(bajty);
    wynik.linie = podzielNaLinie(wynik.tekstPliku);
    return wynik;
}
