#include "cp1250.h"

#include <QTextCodec>

#include <array>

namespace cp1250 {

namespace {

// Every byte decodes through Qt's codec to a character of its own and back,
// so one call of the codec on all 256 bytes gives the whole code page: the
// decoding table, and the encoding table as its inverse. Both are built once,
// at first use, and every conversion goes through them. A character outside
// them is one "?", whatever it is: also an invisible one, which the codec
// would drop, and also one beyond 16 bits (two QChars).
struct Tablice
{
    // Characters the code page holds lie below this.
    static constexpr char16_t zasieg = 0x2200;

    std::array<char16_t, 256> znaki{};
    std::array<qint16, zasieg> bajty{}; // -1: not in the code page

    int bajt(char32_t znak) const { return znak < zasieg ? bajty[znak] : -1; }
};

const Tablice &tablice()
{
    static const Tablice t = [] {
        Tablice t;
        t.bajty.fill(-1);
        QTextCodec *codec = QTextCodec::codecForName("Windows-1250");
        Q_ASSERT(codec);
        QByteArray wszystkie(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            wszystkie[b] = char(b);
        const QString znaki = codec->toUnicode(wszystkie);
        Q_ASSERT(znaki.size() == 256);
        for (int b = 0; b < 256; ++b) {
            const char16_t z = znaki.at(b).unicode();
            Q_ASSERT(z < Tablice::zasieg && t.bajty[z] < 0);
            t.znaki[b] = z;
            t.bajty[z] = qint16(b);
        }
        return t;
    }();
    return t;
}

} // namespace

qsizetype dlugoscZnaku(QStringView tekst, qsizetype i)
{
    return tekst.at(i).isHighSurrogate() && i + 1 < tekst.size() && tekst.at(i + 1).isLowSurrogate() ? 2 : 1;
}

QByteArray zakoduj(QStringView tekst)
{
    const Tablice &t = tablice();
    QByteArray wynik(tekst.size(), Qt::Uninitialized);
    char *w = wynik.data();
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const int b = t.bajt(tekst.at(i).unicode());
        if (b >= 0) {
            *w++ = char(b);
            continue;
        }
        *w++ = '?';
        i += dlugoscZnaku(tekst, i) - 1;
    }
    wynik.truncate(w - wynik.constData());
    return wynik;
}

QString odkoduj(QByteArrayView bajty)
{
    if (bajty.isEmpty())
        return QString();
    const Tablice &t = tablice();
    QString wynik(bajty.size(), Qt::Uninitialized);
    QChar *w = wynik.data();
    for (char b : bajty)
        *w++ = QChar(t.znaki[static_cast<unsigned char>(b)]);
    return wynik;
}

int kodZnaku(char32_t znak)
{
    const int b = tablice().bajt(znak);
    return b < 0 ? pozaStrona + int(znak) : b;
}

char32_t znakKodu(int kod)
{
    if (kod >= pozaStrona)
        return char32_t(kod - pozaStrona);
    return tablice().znaki[kod & 0xFF];
}

} // namespace cp1250
