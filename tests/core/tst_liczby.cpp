// Number and date texts: the "###0" and "###0.00" patterns with halves away
// from zero, the lenient number reader, and the general date rule.
#include "liczby.h"
#include "wartoscdaty.h"

#include <QTest>

#include <cmath>
#include <limits>

class TestLiczby : public QObject
{
    Q_OBJECT

private slots:
    void formaty_data();
    void formaty();
    void odczyt_data();
    void odczyt();
    void tekstFloatu();
    void daty_data();
    void daty();
};

void TestLiczby::formaty_data()
{
    QTest::addColumn<double>("wartosc");
    QTest::addColumn<bool>("polski");
    QTest::addColumn<QString>("calkowity");
    QTest::addColumn<QString>("dwaMiejsca");

    // Halves go away from zero: 2.5 gives 3, not the even 2, and -0.5 gives -1.
    QTest::newRow("0.5") << 0.5 << false << QStringLiteral("1") << QStringLiteral("0.50");
    QTest::newRow("2.5") << 2.5 << false << QStringLiteral("3") << QStringLiteral("2.50");
    QTest::newRow("12.5") << 12.5 << false << QStringLiteral("13") << QStringLiteral("12.50");
    QTest::newRow("-0.5") << -0.5 << false << QStringLiteral("-1") << QStringLiteral("-0.50");
    // A negative value that rounds to zero prints "0" without a minus, yet with two places -0.4
    // keeps "-0.40".
    QTest::newRow("-0.4: no minus zero") << -0.4 << false << QStringLiteral("0") << QStringLiteral("-0.40");
    QTest::newRow("-0.001: no minus zero") << -0.001 << true << QStringLiteral("0") << QStringLiteral("0,00");
    QTest::newRow("negative zero") << -0.0 << false << QStringLiteral("0") << QStringLiteral("0.00");
    // 0.125 is exact in binary, so it is a true half and rounds up to 0,13.
    QTest::newRow("0.125 rounds up") << 0.125 << true << QStringLiteral("0") << QStringLiteral("0,13");
    // The float nearest 200/3 is about 66.6666641, giving 67 and 66.67.
    QTest::newRow("2/3 of 100") << double(float(200.0 / 3.0)) << false << QStringLiteral("67") << QStringLiteral("66.67");
    // The Polish locale supplies the decimal comma but no thousands separator; 1234567.875 is
    // exact, so .875 rounds up to .88.
    QTest::newRow("no grouping") << 1234567.875 << true << QStringLiteral("1234568") << QStringLiteral("1234567,88");
}

void TestLiczby::formaty()
{
    QFETCH(double, wartosc);
    QFETCH(bool, polski);
    QFETCH(QString, calkowity);
    QFETCH(QString, dwaMiejsca);
    const QLocale locale = polski ? QLocale(QLocale::Polish) : QLocale::c();
    QCOMPARE(formatCalkowity(wartosc, locale), calkowity);
    QCOMPARE(formatDwaMiejsca(wartosc, locale), dwaMiejsca);
}

// wartoscTekstu reads the leading number after any blanks and ignores the rest: a comma ends it, a
// second dot ends it, an exponent without digits is dropped, and a text with no number gives 0.
void TestLiczby::odczyt_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<double>("wartosc");

    QTest::newRow("dot") << QStringLiteral("263.0769") << 263.0769;
    QTest::newRow("stops at comma") << QStringLiteral("263,0769") << 263.0;
    QTest::newRow("exponent") << QStringLiteral("1E-04") << 0.0001;
    QTest::newRow("small exponent") << QStringLiteral("1.234568e+07") << 12345680.0;
    QTest::newRow("exponent without digits") << QStringLiteral("5e") << 5.0;
    QTest::newRow("second dot") << QStringLiteral("1.2.3") << 1.2;
    QTest::newRow("sign and tail") << QStringLiteral("-3.5x") << -3.5;
    QTest::newRow("leading dot") << QStringLiteral(".5") << 0.5;
    QTest::newRow("leading blanks") << QStringLiteral("  12") << 12.0;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("no number") << QStringLiteral("abc") << 0.0;
    QTest::newRow("dot alone") << QStringLiteral(".") << 0.0;
    // A comma is not taken as a decimal sign, so ",5" holds no number at all.
    QTest::newRow("comma first") << QStringLiteral(",5") << 0.0;
}

void TestLiczby::odczyt()
{
    QFETCH(QString, tekst);
    QFETCH(double, wartosc);
    QCOMPARE(wartoscTekstu(tekst), wartosc);
}

void TestLiczby::tekstFloatu()
{
    const QLocale c = QLocale::c();
    QCOMPARE(tekstFloat(263.07692f, c), QStringLiteral("263.0769"));
    QCOMPARE(tekstFloat(180.0f, c), QStringLiteral("180"));
    QCOMPARE(tekstFloat(1.0f / 3.0f, c), QStringLiteral("0.3333333"));
    QCOMPARE(tekstFloat(0.5f, QLocale(QLocale::Polish)), QStringLiteral("0,5"));
    QCOMPARE(tekstDouble(0.1 + 0.2, c), QStringLiteral("0.3"));
    QCOMPARE(tekstDouble(1.0 / 3.0, c), QStringLiteral("0.333333333333333"));
}

// Values are days from 30 Dec 1899, with the fraction as the time of day: the date is left out
// when the day is 0 and the time when the fraction is 0, while zero itself shows as midnight;
// 52215 seconds is 14:30:15.
void TestLiczby::daty_data()
{
    QTest::addColumn<double>("wartosc");
    QTest::addColumn<QString>("tekst");

    QTest::newRow("whole day: date only") << 45356.0 << QStringLiteral("5 Mar 2024");
    QTest::newRow("day part 0: time only") << 52215.0 / 86400.0 << QStringLiteral("14:30:15");
    QTest::newRow("both") << 45356.0 + 52215.0 / 86400.0 << QStringLiteral("5 Mar 2024 14:30:15");
    QTest::newRow("zero is midnight") << 0.0 << QStringLiteral("00:00:00");
    // For -1.5 the whole part picks the day, 29 Dec 1899, and the fraction counts forward from
    // that day's midnight, giving 12:00:00 rather than a time on 28 Dec.
    QTest::newRow("before the epoch") << -1.5 << QStringLiteral("29 Dec 1899 12:00:00");
    QTest::newRow("last second of a day") << 45356.0 + 86399.0 / 86400.0 << QStringLiteral("5 Mar 2024 23:59:59");
    // Damaged records: days no calendar holds, and no numbers at all.
    QTest::newRow("2^63 days") << std::ldexp(1.0, 63) << QString();
    QTest::newRow("-2^64 days") << -std::ldexp(1.0, 64) << QString();
    QTest::newRow("1e300 days") << 1e300 << QString();
    QTest::newRow("beyond any date, with a time") << 1e12 + 0.5 << QString();
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << QString();
    QTest::newRow("+Inf") << std::numeric_limits<double>::infinity() << QString();
    QTest::newRow("-Inf") << -std::numeric_limits<double>::infinity() << QString();
}

void TestLiczby::daty()
{
    QFETCH(double, wartosc);
    QFETCH(QString, tekst);
    // The C locale gives the English month name "Mar".
    QCOMPARE(tekstDaty(wartosc, QLocale::c()), tekst);
}

QTEST_GUILESS_MAIN(TestLiczby)
#include "tst_liczby.moc"
