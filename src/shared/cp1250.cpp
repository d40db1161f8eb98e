#include "cp1250.h"

#include <QTextCodec>

#include <array>

namespace cp1250 {

namespace {

QTextCodec *codec()
{
    static QTextCodec *const c = QTextCodec::codecForName("Windows-1250");
    Q_ASSERT(c);
    return c;
}

// Every byte decodes to a character of its own and back, so one call of the
// codec on all 256 bytes gives the whole code page: the decoding table, and
// the encoding table as its inverse. Both are built once, at first use. A
// text with a character outside them goes to the codec whole, which writes
// "?" for it (or nothing, for a few invisible ones), exactly as before.
struct Tablice
{
    // Characters the code page holds lie below this.
    static constexpr char16_t zasieg = 0x2200;

    bool gotowe = false;
    std::array<char16_t, 256> znaki{};
    std::array<qint16, zasieg> bajty{}; // -1: not in the code page
};

const Tablice &tablice()
{
    static const Tablice t = [] {
        Tablice t;
        t.bajty.fill(-1);
        QByteArray wszystkie(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            wszystkie[b] = char(b);
        const QString znaki = codec()->toUnicode(wszystkie);
        // Only a codec that maps the bytes one to one, and back, is put into
        // tables; anything else keeps going through the codec.
        if (znaki.size() != 256 || codec()->fromUnicode(znaki) != wszystkie)
            return t;
        for (int b = 0; b < 256; ++b) {
            const char16_t z = znaki.at(b).unicode();
            t.znaki[b] = z;
            if (z >= Tablice::zasieg || t.bajty[z] >= 0)
                return Tablice();
            t.bajty[z] = qint16(b);
        }
        t.gotowe = true;
        return t;
    }();
    return t;
}

} // namespace

QByteArray zakoduj(QStringView tekst)
{
    const Tablice &t = tablice();
    if (!t.gotowe)
        return codec()->fromUnicode(tekst);
    QByteArray wynik(tekst.size(), Qt::Uninitialized);
    char *w = wynik.data();
    for (QChar z : tekst) {
        const char16_t u = z.unicode();
        const qint16 b = u < Tablice::zasieg ? t.bajty[u] : qint16(-1);
        if (b < 0)
            return codec()->fromUnicode(tekst);
        *w++ = char(b);
    }
    return wynik;
}

QString odkoduj(QByteArrayView bajty)
{
    const Tablice &t = tablice();
    if (!t.gotowe)
        return codec()->toUnicode(bajty.data(), int(bajty.size()));
    if (bajty.isEmpty())
        return QString();
    QString wynik(bajty.size(), Qt::Uninitialized);
    QChar *w = wynik.data();
    for (char b : bajty)
        *w++ = QChar(t.znaki[static_cast<unsigned char>(b)]);
    return wynik;
}

int kodZnaku(char32_t znak)
{
    const QString s = QString::fromUcs4(&znak, 1);
    const QByteArray b = zakoduj(s);
    // The codec writes "?" for what it cannot encode; only "?" itself is 63.
    if (b.size() != 1 || (b.at(0) == '?' && znak != U'?'))
        return pozaStrona + int(znak);
    return static_cast<unsigned char>(b.at(0));
}

char32_t znakKodu(int kod)
{
    if (kod >= pozaStrona)
        return char32_t(kod - pozaStrona);
    const char c = static_cast<char>(kod & 0xFF);
    const QString s = odkoduj(QByteArrayView(&c, 1));
    return s.isEmpty() ? U'?' : char32_t(s.at(0).unicode());
}

} // namespace cp1250
