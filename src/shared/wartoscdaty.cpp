#include "wartoscdaty.h"

#include <QRegularExpression>

#include <cmath>

namespace {

const QDate poczatekDat(1899, 12, 30);

// Day counts beyond this lie far outside any date QDate holds; the bound
// keeps the conversion to an integer defined for whatever a damaged record
// holds (2^63 and more, infinities, NaN).
constexpr double najdalszyDzien = 1e15;

QString formatGodziny(const QLocale &locale)
{
    // The short time format of most locales drops the seconds; the record's
    // time of day is shown with them.
    QString f = locale.timeFormat(QLocale::ShortFormat);
    if (!f.contains(u's')) {
        const qsizetype m = f.lastIndexOf(u'm');
        if (m >= 0)
            f.insert(m + 1, QStringLiteral(":ss"));
    }
    return f;
}

} // namespace

double wartoscDaty(QDate data)
{
    return double(poczatekDat.daysTo(data));
}

double wartoscGodziny(QTime czas)
{
    return double(QTime(0, 0).secsTo(czas)) / 86400.0;
}

QDate dataZWartosci(double wartosc)
{
    const double dzien = std::trunc(wartosc);
    if (!(std::fabs(dzien) <= najdalszyDzien))
        return QDate();
    return poczatekDat.addDays(qint64(dzien));
}

QTime godzinaZWartosci(double wartosc)
{
    if (!std::isfinite(wartosc))
        return QTime();
    const double ulamek = std::fabs(wartosc - std::trunc(wartosc));
    const int sekundy = int(std::llround(ulamek * 86400.0)) % 86400;
    return QTime(0, 0).addSecs(sekundy);
}

QString liczbowyFormatDaty(const QLocale &locale)
{
    QString f = locale.dateFormat(QLocale::ShortFormat);
    static const QRegularExpression nazwaDnia(QStringLiteral("d{3,}[^dMy]*"));
    static const QRegularExpression nazwaMiesiaca(QStringLiteral("M{3,}"));
    f.remove(nazwaDnia);
    f.replace(nazwaMiesiaca, QStringLiteral("MM"));
    return f.trimmed();
}

QString tekstDaty(double wartosc, const QLocale &locale, const QString &formatDaty)
{
    if (!std::isfinite(wartosc))
        return QString();
    const double dzien = std::trunc(wartosc);
    const bool bezDnia = dzien == 0;
    const bool bezGodziny = wartosc == dzien;
    const QDate d = dataZWartosci(wartosc);
    // A day no calendar date stands for: the cell stays empty.
    if (!bezDnia && !d.isValid())
        return QString();
    const QString data =
        formatDaty.isEmpty() ? locale.toString(d, QLocale::ShortFormat) : locale.toString(d, formatDaty);
    const QString godzina = godzinaZWartosci(wartosc).toString(formatGodziny(locale));
    if (bezDnia)
        return godzina;
    if (bezGodziny)
        return data;
    return data + u' ' + godzina;
}
