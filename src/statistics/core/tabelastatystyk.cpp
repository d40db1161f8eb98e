#include "tabelastatystyk.h"

#include "liczby.h"
#include "wartoscdaty.h"

namespace tabela {

namespace {

QString bezZer(QString tekst)
{
    return tekst.replace(QChar(0), QChar(u' '));
}

} // namespace

QString tekstKomorki(const WpisStatystyki &w, int kolumna, const QLocale &locale, const QString &formatDaty)
{
    switch (kolumna) {
    case 0:
        return tekstDaty(w.Data, locale, formatDaty);
    case 1:
        // Only a date value is a time of day; another tag means a damaged
        // record whose eight bytes say nothing we could show.
        return w.tagGodziny == WpisStatystyki::tagDaty ? tekstDaty(w.Godzina, locale) : QString();
    case 2:
        return bezZer(w.Lekcja);
    case 3:
        return bezZer(w.Czas);
    case 4:
        return QString::number(w.IloscZnakow);
    case 5:
        return formatCalkowity(double(w.Procent), locale) + u'%';
    case 6:
        return formatDwaMiejsca(double(w.ZnakowNaSek), locale);
    case 7:
        return formatCalkowity(double(w.ZnakowNaMin), locale);
    case 8:
        return bezZer(w.Osoba);
    default:
        return QString();
    }
}

QByteArrayView bajtyRekordu(QByteArrayView plik, qint64 numer)
{
    const qint64 poczatek = (numer - 1) * WpisStatystyki::rozmiar;
    if (numer < 1 || poczatek >= plik.size())
        return {};
    return plik.sliced(poczatek, qMin<qint64>(WpisStatystyki::rozmiar, plik.size() - poczatek));
}

} // namespace tabela
