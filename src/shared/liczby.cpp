/*
 * Formats numbers as text for a given locale, leaving out group separators and never writing "-0".
 * Also reads a number from the start of a text and clamps counts to 16 bits.
 */
#include "liczby.h"

#include <cmath>
#include <limits>

namespace {

QString bezZnakuZera(QString s, const QLocale &locale)
{
    // Rounding a small negative value must not leave "-0".
    const QString minus = locale.negativeSign();
    // "-0,00", from rounding -0.004 to two places, becomes "0,00". Only digits are checked, so
    // separators and the exponent sign are skipped, and any nonzero digit keeps the minus.
    if (s.startsWith(minus)) {
        bool same = true;
        for (qsizetype i = minus.size(); i < s.size(); ++i) {
            const QChar c = s.at(i);
            if (c.isDigit() && c != u'0' && c != locale.zeroDigit().at(0)) {
                same = false;
                break;
            }
        }
        if (same)
            s.remove(0, minus.size());
    }
    return s;
}

QString bezGrupowania(const QLocale &locale, double wartosc, char f, int precyzja)
{
    QLocale l = locale;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return bezZnakuZera(l.toString(wartosc, f, precyzja), l);
}

} // namespace

QString format00(int liczba)
{
    // Negating as qint64 keeps INT_MIN from overflowing; -5 gives "-05", 7 gives "07" and 123
    // stays "123".
    if (liczba < 0)
        return u'-' + QString::number(-qint64(liczba)).rightJustified(2, u'0');
    return QString::number(liczba).rightJustified(2, u'0');
}

QString formatCalkowity(double wartosc, const QLocale &locale)
{
    // std::round sends halves away from zero (2.5 to 3, -2.5 to -3) before QLocale formats the
    // value.
    return bezGrupowania(locale, std::round(wartosc), 'f', 0);
}

QString formatDwaMiejsca(double wartosc, const QLocale &locale)
{
    // 0.125 × 100 is exactly 12.5, which rounds to 13 and gives "0.13".
    return bezGrupowania(locale, std::round(wartosc * 100.0) / 100.0, 'f', 2);
}

QString tekstFloat(float wartosc, const QLocale &locale)
{
    return bezGrupowania(locale, double(wartosc), 'g', 7);
}

QString tekstDouble(double wartosc, const QLocale &locale)
{
    return bezGrupowania(locale, wartosc, 'g', 15);
}

double wartoscTekstu(QStringView tekst)
{
    qsizetype i = 0;
    const qsizetype n = tekst.size();
    while (i < n && (tekst[i] == u' ' || tekst[i] == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < n && (tekst[i] == u'+' || tekst[i] == u'-'))
        ++i;
    const qsizetype cyfry = i;
    while (i < n && tekst[i] >= u'0' && tekst[i] <= u'9')
        ++i;
    if (i < n && tekst[i] == u'.') {
        ++i;
        while (i < n && tekst[i] >= u'0' && tekst[i] <= u'9')
            ++i;
    }
    // No digits at all, or a lone ".", means no number: "-", "abc" and "." all give 0.
    if (i == cyfry || (i == cyfry + 1 && tekst[cyfry] == u'.'))
        return 0;
    qsizetype koniec = i;
    // An exponent counts only if it has digits: "5e" reads as 5, while " -12.5e3x" reads as
    // "-12.5e3", that is -12500.
    if (i < n && (tekst[i] == u'e' || tekst[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (tekst[j] == u'+' || tekst[j] == u'-'))
            ++j;
        const qsizetype cyfryWykladnika = j;
        while (j < n && tekst[j] >= u'0' && tekst[j] <= u'9')
            ++j;
        if (j > cyfryWykladnika)
            koniec = j;
    }
    bool ok = false;
    const double v = tekst.mid(start, koniec - start).toString().toDouble(&ok);
    return ok ? v : 0;
}

qint16 nasyc16(qint64 wartosc)
{
    constexpr qint64 max = std::numeric_limits<qint16>::max();
    constexpr qint64 min = std::numeric_limits<qint16>::min();
    // 40000 gives 32767 and -40000 gives -32768.
    return qint16(qBound(min, wartosc, max));
}
