/*
 * Converts a statistics record to and from its fixed 123-byte little-endian form, and fits texts
 * to fixed-width fields. bajtyWpisu writes each field at its Pozycja offset into a zeroed buffer,
 * so the filler after koniecPol stays zero. wpisZBajtow first copies its input into a zeroed
 * buffer, so a short input reads its missing bytes as zero. Texts pass through cp1250 in both
 * directions.
 */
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
    // leftJustified with truncation always yields exactly szerokosc bytes, so this copy never
    // reads past b.
    std::memcpy(cel, b.constData(), size_t(szerokosc));
}

} // namespace

QString dopasuj(const QString &tekst, int szerokosc)
{
    // Counted in characters, as the field stores one byte for each: a
    // character beyond 16 bits is two QChars.
    qsizetype i = 0;
    int znaki = 0;
    // Stops at szerokosc characters or at the end of the text: "Ala" at width 5 ends with i = 3,
    // znaki = 3, then gets two spaces.
    for (; i < tekst.size() && znaki < szerokosc; ++znaki)
        i += cp1250::dlugoscZnaku(tekst, i);
    return tekst.left(i) + QString(szerokosc - znaki, QChar(u' '));
}

QByteArray bajtyWpisu(const WpisStatystyki &w)
{
    QByteArray b(WpisStatystyki::rozmiar, '\0');
    char *p = b.data();
    using P = WpisStatystyki::Pozycja;
    wstaw<double>(p + P::Data, w.Data);
    // Always 7, so a written record's time always reads back as a date value.
    wstaw<quint16>(p + P::tagGodziny, WpisStatystyki::tagDaty);
    wstaw<double>(p + P::Godzina, w.Godzina);
    wstawTekst(p + P::Lekcja, w.Lekcja, WpisStatystyki::szerokoscLekcji);
    wstawTekst(p + P::Czas, w.Czas, WpisStatystyki::szerokoscCzasu);
    wstaw<qint16>(p + P::IloscZnakow, w.IloscZnakow);
    wstaw<float>(p + P::Procent, w.Procent);
    wstaw<float>(p + P::ZnakowNaSek, w.ZnakowNaSek);
    wstaw<float>(p + P::ZnakowNaMin, w.ZnakowNaMin);
    wstawTekst(p + P::Osoba, w.Osoba, WpisStatystyki::szerokoscOsoby);
    return b;
}

WpisStatystyki wpisZBajtow(QByteArrayView bajty)
{
    char b[WpisStatystyki::rozmiar] = {};
    // Input beyond 123 bytes is ignored.
    std::memcpy(b, bajty.data(), size_t(qMin<qsizetype>(bajty.size(), WpisStatystyki::rozmiar)));

    using P = WpisStatystyki::Pozycja;
    WpisStatystyki w;
    w.Data = pobierz<double>(b + P::Data);
    // Kept as stored, so a damaged record's other tag survives reading.
    w.tagGodziny = pobierz<quint16>(b + P::tagGodziny);
    w.Godzina = pobierz<double>(b + P::Godzina);
    w.Lekcja = cp1250::odkoduj(QByteArrayView(b + P::Lekcja, WpisStatystyki::szerokoscLekcji));
    w.Czas = cp1250::odkoduj(QByteArrayView(b + P::Czas, WpisStatystyki::szerokoscCzasu));
    w.IloscZnakow = pobierz<qint16>(b + P::IloscZnakow);
    w.Procent = pobierz<float>(b + P::Procent);
    w.ZnakowNaSek = pobierz<float>(b + P::ZnakowNaSek);
    w.ZnakowNaMin = pobierz<float>(b + P::ZnakowNaMin);
    w.Osoba = cp1250::odkoduj(QByteArrayView(b + P::Osoba, WpisStatystyki::szerokoscOsoby));
    return w;
}
