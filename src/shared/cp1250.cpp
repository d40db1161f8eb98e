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

int kodZnaku(QChar znak)
{
    const QByteArray b = zakoduj(QStringView(&znak, 1));
    return b.isEmpty() ? '?' : static_cast<unsigned char>(b.at(0));
}

QChar znakKodu(int kod)
{
    const char c = static_cast<char>(kod & 0xFF);
    const QString s = odkoduj(QByteArrayView(&c, 1));
    return s.isEmpty() ? QChar(u'?') : s.at(0);
}

} // namespace cp1250
