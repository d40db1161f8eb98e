#include "wpis.h"

#include "cp1250.h"

#include <QtEndian>

#include <cstring>

namespace {

template <typename T>
void wstaw(char *cel, T wartosc)
{
    qToLittleEndian(wartosc, cel);
}

template <typename T>
T pobierz(const char *zrodlo)
{
    return qFromLittleEndian<T>(zrodlo);
}

void wstawTekst(char *cel, const QString &tekst, int szerokosc)
{
    // Fitted after encoding: a character beyond 16 bits is two QChars but one
    // byte ("?"), so a text fitted as QChars would leave a zero byte behind.
    const QByteArray b = cp1250::zakoduj(tekst).leftJustified(szerokosc, ' ', true);
    std::memcpy(cel, b.constData(), size_t(szerokosc));
}

} // namespace

QString dopasuj(const QString &tekst, int szerokosc)
{
    // Counted in characters, as the field stores one byte for each: a
    // character beyond 16 bits is two QChars.
    qsizetype i = 0;
    int znaki = 0;
    for (; i < tekst.size() && znaki < szerokosc; ++znaki)
        i += cp1250::dlugoscZnaku(tekst, i);
    return tekst.left(i) + QString(szerokosc - znaki, QChar(u' '));
}

QByteArray bajtyWpisu(const WpisStatystyki &w)
{
    QByteArray b(WpisStatystyki::rozmiar, '\0');
    char *p = b.data();
    wstaw<double>(p + 0, w.Data);
    wstaw<quint16>(p + 8, WpisStatystyki::tagDaty);
    wstaw<double>(p + 10, w.Godzina);
    wstawTekst(p + 18, w.Lekcja, WpisStatystyki::szerokoscLekcji);
    wstawTekst(p + 33, w.Czas, WpisStatystyki::szerokoscCzasu);
    wstaw<qint16>(p + 43, w.IloscZnakow);
    wstaw<float>(p + 45, w.Procent);
    wstaw<float>(p + 49, w.ZnakowNaSek);
    wstaw<float>(p + 53, w.ZnakowNaMin);
    wstawTekst(p + 57, w.Osoba, WpisStatystyki::szerokoscOsoby);
    return b;
}

WpisStatystyki wpisZBajtow(QByteArrayView bajty)
{
    char b[WpisStatystyki::rozmiar] = {};
    std::memcpy(b, bajty.data(), size_t(qMin<qsizetype>(bajty.size(), WpisStatystyki::rozmiar)));

    WpisStatystyki w;
    w.Data = pobierz<double>(b + 0);
    w.tagGodziny = pobierz<quint16>(b + 8);
    w.Godzina = pobierz<double>(b + 10);
    w.Lekcja = cp1250::odkoduj(QByteArrayView(b + 18, WpisStatystyki::szerokoscLekcji));
    w.Czas = cp1250::odkoduj(QByteArrayView(b + 33, WpisStatystyki::szerokoscCzasu));
    w.IloscZnakow = pobierz<qint16>(b + 43);
    w.Procent = pobierz<float>(b + 45);
    w.ZnakowNaSek = pobierz<float>(b + 49);
    w.ZnakowNaMin = pobierz<float>(b + 53);
    w.Osoba = cp1250::odkoduj(QByteArrayView(b + 57, WpisStatystyki::szerokoscOsoby));
    return w;
}
