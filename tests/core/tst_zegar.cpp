// The exercise clock: time counted in ticks, the speed labels in a "." and a
// "," locale, the dot animation's cycle, and the 16-bit limit of the clock.
#include "zegar.h"

#include <QTest>

#include <limits>

// Tests of the exercise clock functions: ticking, the time text, the seconds divisor and its
// 16-bit saturation, the speed labels in two locales, and the dot animation.
class TestZegar : public QObject
{
    Q_OBJECT

private slots:
    void czas_data();
    void czas();
    void nasycenie();
    void predkosc_data();
    void predkosc();
    void kropki();
    void kropkiMiedzyCwiczeniami();
};

// Each tick is a tenth of a second. The text is minutes:seconds:tenths, and the divisor is the
// whole seconds plus one, so 653 ticks are 65 seconds and 3 tenths, "01:05:3", with divisor 66.
// The minutes grow past two digits, as at 60000 ticks.
void TestZegar::czas_data()
{
    QTest::addColumn<int>("tykniec");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("dzielnik");

    QTest::newRow("reset") << 0 << QStringLiteral("00:00:0") << 1;
    QTest::newRow("first tick") << 1 << QStringLiteral("00:00:1") << 1;
    QTest::newRow("9th") << 9 << QStringLiteral("00:00:9") << 1;
    QTest::newRow("10th") << 10 << QStringLiteral("00:01:0") << 2;
    QTest::newRow("65th") << 65 << QStringLiteral("00:06:5") << 7;
    QTest::newRow("599th") << 599 << QStringLiteral("00:59:9") << 60;
    QTest::newRow("600th") << 600 << QStringLiteral("01:00:0") << 61;
    QTest::newRow("653rd") << 653 << QStringLiteral("01:05:3") << 66;
    QTest::newRow("60000th") << 60000 << QStringLiteral("100:00:0") << 6001;
}

void TestZegar::czas()
{
    QFETCH(int, tykniec);
    QFETCH(QString, tekst);
    QFETCH(int, dzielnik);
    StanZegara z;
    // A fresh StanZegara stands at zero, so the row's ticks alone set both the text and
    // sekundyOdStartu.
    for (int i = 0; i < tykniec; ++i)
        tyknij(z);
    QCOMPARE(tekstCzasu(z), tekst);
    QCOMPARE(int(z.sekundyOdStartu), dzielnik);
}

void TestZegar::nasycenie()
{
    // 32,766 whole seconds bring the divisor to its 16-bit maximum; the clock
    // then runs to the ninth tenth and stays there.
    StanZegara z;
    for (int i = 0; i < 32766 * 10; ++i)
        tyknij(z);
    // 32766 seconds are 546 minutes and 6 seconds.
    QCOMPARE(tekstCzasu(z), QStringLiteral("546:06:0"));
    QCOMPARE(z.sekundyOdStartu, std::numeric_limits<qint16>::max());
    for (int i = 0; i < 100; ++i)
        tyknij(z);
    QCOMPARE(tekstCzasu(z), QStringLiteral("546:06:9"));
    QCOMPARE(z.sekundyOdStartu, std::numeric_limits<qint16>::max());
    // The speed stays positive at the saturated divisor: 32767 characters over 32767 seconds.
    QVERIFY(znakowNaSekunde(32767, z.sekundyOdStartu) > 0);
}

// The per-second label rounds to two decimals in either locale: 50/11 = 4.545… gives 4.55. The
// per-minute value, v times 60, keeps up to four decimals with a dot but is cut to whole units
// with a comma, so 272.7273 becomes 272. Neither locale groups thousands.
void TestZegar::predkosc_data()
{
    QTest::addColumn<int>("znakow");
    QTest::addColumn<int>("dzielnik");
    QTest::addColumn<bool>("polski");
    QTest::addColumn<QString>("naSekunde");
    QTest::addColumn<QString>("naMinute");

    QTest::newRow("3 at first tick, dot") << 3 << 1 << false << QStringLiteral("3.00") << QStringLiteral("180");
    QTest::newRow("3 at first tick, comma") << 3 << 1 << true << QStringLiteral("3,00") << QStringLiteral("180");
    QTest::newRow("57 at 13, dot") << 57 << 13 << false << QStringLiteral("4.38") << QStringLiteral("263.0769");
    QTest::newRow("57 at 13, comma") << 57 << 13 << true << QStringLiteral("4,38") << QStringLiteral("263");
    QTest::newRow("50 at 11, dot") << 50 << 11 << false << QStringLiteral("4.55") << QStringLiteral("272.7273");
    QTest::newRow("50 at 11, comma: cut, not rounded") << 50 << 11 << true << QStringLiteral("4,55") << QStringLiteral("272");
    QTest::newRow("nothing typed, dot") << 0 << 5 << false << QStringLiteral("0.00") << QStringLiteral("0");
    QTest::newRow("nothing typed, comma") << 0 << 5 << true << QStringLiteral("0,00") << QStringLiteral("0");
    QTest::newRow("largest, comma: no grouping") << 32767 << 1 << true << QStringLiteral("32767,00") << QStringLiteral("1966020");
    QTest::newRow("1 at 3, dot") << 1 << 3 << false << QStringLiteral("0.33") << QStringLiteral("20");
}

void TestZegar::predkosc()
{
    QFETCH(int, znakow);
    QFETCH(int, dzielnik);
    QFETCH(bool, polski);
    QFETCH(QString, naSekunde);
    QFETCH(QString, naMinute);
    // QLocale::c() gives the "." rows and the Polish locale the "," rows.
    const QLocale locale = polski ? QLocale(QLocale::Polish) : QLocale::c();
    const float v = znakowNaSekunde(znakow, dzielnik);
    // The per-second label is two lines joined by a carriage return, and the second line gives the
    // raw character count.
    QCOMPARE(tekstNaSekunde(v, znakow, locale),
             QStringLiteral("Znaków na sekundę: ") + naSekunde + u'\r' + QStringLiteral("Wszystkich znaków: ")
                 + QString::number(znakow));
    QCOMPARE(tekstNaMinute(v, locale), QStringLiteral("Znaków na minutę: ") + naMinute);
}

// krokAnimacji advances krok and ile in place. When it returns nothing, the previous count stays
// shown, which is why widac starts at the caption's single dot. One cycle rises from 1 to 6 and
// falls back to 1; at its eleventh tick krok is back at 0 and the count starts again.
void TestZegar::kropki()
{
    // From program start: the design caption "." stays on the first tick.
    qint16 krok = 0;
    qint16 ile = 0;
    int widac = 1;
    const QList<int> oczekiwane{1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1, 1, 2, 3};
    QList<int> pokazane;
    for (int i = 0; i < oczekiwane.size(); ++i) {
        if (const std::optional<int> n = krokAnimacji(krok, ile))
            widac = *n;
        pokazane.append(widac);
        if (i == 10)
            QCOMPARE(krok, qint16(0));
    }
    QCOMPARE(pokazane, oczekiwane);
}

void TestZegar::kropkiMiedzyCwiczeniami()
{
    // An exercise ends after the 8th tick of a cycle; the animation is never
    // reset, so the next exercise's first tick shows three dots.
    qint16 krok = 0;
    qint16 ile = 0;
    // Eight ticks show 1,2,3,4,5,6,5,4, so the ninth call goes on down the falling half with 3,
    // the same as the ninth entry of the sequence in kropki.
    for (int i = 0; i < 8; ++i)
        krokAnimacji(krok, ile);
    QCOMPARE(krok, qint16(8));
    QCOMPARE(krokAnimacji(krok, ile), std::optional<int>(3));
}

QTEST_GUILESS_MAIN(TestZegar)
#include "tst_zegar.moc"
