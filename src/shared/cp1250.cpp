#include "cp1250.h"

#include <QTextCodec>

namespace cp1250 {

namespace {

QTextCodec *codec()
{
    static QTextCodec *const c = QTextCodec::codecForName("Windows-1250");
    Q_ASSERT(c);
    return c;
}

} // namespace

QByteArray zakoduj(QStringView tekst)
{
    return codec()->fromUnicode(tekst);
}

QString odkoduj(QByteArrayView bajty)
{
    return codec()->toUnicode(bajty.data(), int(bajty.size()));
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
