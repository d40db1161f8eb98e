// Cell texts of a statistics record: dates and times by the general date
// rule, the two number patterns in both decimal separators, texts shown
// untrimmed, zero bytes as blanks, the date's numeric form.
#include "tabelastatystyk.h"
#include "wartoscdaty.h"
#include "wpis.h"

#include <QTest>

// Each row of cells_data gives a locale, a record, a column and the expected cell text, and cells
// compares them. The other tests cover how records are cut from a file's bytes and the numeric
// date form.
class TestTabelaStatystyk : public QObject
{
    Q_OBJECT

private slots:
    void cells_data();
    void cells();
    void shortRecordAtEndOfFile();
    void numericDate_data();
    void numericDate();
};

namespace {

// The sample record that every test starts from. dopasuj pads the text fields to widths 15, 10 and
// 60, so the expected texts carry trailing blanks: " Zoë" is 4 characters and becomes " Zoë" plus
// 56 blanks.
WpisStatystyki wzor()
{
    WpisStatystyki w;
    w.Data = 45356;                            // 5 March 2024
    // The time cell depends on this tag. The row "time of a damaged tag" sets it to 3 and expects
    // an empty text.
    w.tagGodziny = WpisStatystyki::tagDaty;
    // The time is stored as a fraction of a day: 52215 seconds / 86400 ≈ 0.6043. Column 1 must
    // turn this back into exactly 14:30:15, with the seconds shown.
    w.Godzina = (14 * 3600 + 30 * 60 + 15) / 86400.0; // 14:30:15
    w.Lekcja = dopasuj(QStringLiteral("asdf ółż"), 15);
    w.Czas = dopasuj(QStringLiteral("01:02:3"), 10);
    w.IloscZnakow = 12345;
    // Column 5 rounds this to a whole percent, so it shows as "67%".
    w.Procent = 66.66667f;
    w.ZnakowNaSek = 3.456f;
    w.ZnakowNaMin = 207.36f;
    w.Osoba = dopasuj(QStringLiteral(" Zoë"), 60);
    return w;
}

} // namespace

void TestTabelaStatystyk::cells_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<WpisStatystyki>("wpis");
    QTest::addColumn<int>("kolumna");
    QTest::addColumn<QString>("tekst");

    const QLocale c = QLocale::c();
    const QLocale pl(QLocale::Polish);
    const WpisStatystyki w = wzor();
    // z copies the sample and applies one change to the copy. Each row that uses it differs from
    // wzor in that one field only.
    auto z = [&](auto zmiana) {
        WpisStatystyki x = w;
        zmiana(x);
        return x;
    };

    QTest::newRow("date pl") << pl << w << 0 << QStringLiteral("5.03.2024");
    QTest::newRow("date C") << c << w << 0 << QStringLiteral("5 Mar 2024");
    QTest::newRow("time pl, with seconds") << pl << w << 1 << QStringLiteral("14:30:15");
    QTest::newRow("time C") << c << w << 1 << QStringLiteral("14:30:15");
    QTest::newRow("time midnight") << pl << z([](auto &x) { x.Godzina = 0; }) << 1 << QStringLiteral("00:00:00");
    QTest::newRow("time of a damaged tag") << pl << z([](auto &x) { x.tagGodziny = 3; }) << 1 << QString();
    QTest::newRow("lesson untrimmed") << pl << w << 2 << QStringLiteral("asdf ółż       ");
    QTest::newRow("time taken untrimmed") << pl << w << 3 << QStringLiteral("01:02:3   ");
    QTest::newRow("characters, no grouping") << pl << w << 4 << QStringLiteral("12345");
    // -32768 is the lowest qint16 value, and it is shown with its sign.
    QTest::newRow("characters negative") << c << z([](auto &x) { x.IloscZnakow = -32768; }) << 4
                                         << QStringLiteral("-32768");
    QTest::newRow("percent rounds") << pl << w << 5 << QStringLiteral("67%");
    QTest::newRow("percent 100") << c << z([](auto &x) { x.Procent = 100; }) << 5 << QStringLiteral("100%");
    // 12.5 gives 13, not 12, so halves round away from zero and not to the even neighbour.
    QTest::newRow("percent half away from zero") << c << z([](auto &x) { x.Procent = 12.5f; }) << 5
                                                 << QStringLiteral("13%");
    QTest::newRow("per second comma") << pl << w << 6 << QStringLiteral("3,46");
    QTest::newRow("per second point") << c << w << 6 << QStringLiteral("3.46");
    // Two decimals are always shown, here with the Polish comma. There is no thousands grouping
    // even in a locale that groups.
    QTest::newRow("per second large, no grouping") << pl << z([](auto &x) { x.ZnakowNaSek = 12345.5f; }) << 6
                                                   << QStringLiteral("12345,50");
    QTest::newRow("per minute") << pl << w << 7 << QStringLiteral("207");
    QTest::newRow("per minute no grouping") << pl << z([](auto &x) { x.ZnakowNaMin = 98765.4f; }) << 7
                                            << QStringLiteral("98765");
    // The name keeps its full width of 60: the 4 visible characters and 56 padding blanks.
    QTest::newRow("learner, 60 characters") << pl << w << 8 << QStringLiteral(" Zoë") + QString(56, u' ');
    // Column 9 lies past the last column, which is 8, and yields a null QString instead of
    // failing.
    QTest::newRow("no tenth column") << pl << w << 9 << QString();
}

void TestTabelaStatystyk::cells()
{
    QFETCH(QLocale, locale);
    QFETCH(WpisStatystyki, wpis);
    QFETCH(int, kolumna);
    QFETCH(QString, tekst);
    QCOMPARE(tabela::tekstKomorki(wpis, kolumna, locale), tekst);
}

// bajtyRekordu numbers records from 1. Number 0 and any number past the last record, complete or
// cut, give empty bytes.
void TestTabelaStatystyk::shortRecordAtEndOfFile()
{
    // 2 records and 70 bytes of a third: the third counts, and its fields
    // past the cut read as zero.
    const QByteArray plik = bajtyWpisu(wzor()) + bajtyWpisu(WpisStatystyki()) + bajtyWpisu(wzor()).left(70);
    QCOMPARE(tabela::bajtyRekordu(plik, 1), bajtyWpisu(wzor()));
    QCOMPARE(tabela::bajtyRekordu(plik, 3).size(), 70);
    QVERIFY(tabela::bajtyRekordu(plik, 4).isEmpty());
    QVERIFY(tabela::bajtyRekordu(plik, 0).isEmpty());
    // Lekcja and the per-minute count still read as in the sample, so both lie within the first 70
    // bytes of a record.
    const WpisStatystyki w = wpisZBajtow(tabela::bajtyRekordu(plik, 3));
    QCOMPARE(tabela::tekstKomorki(w, 2, QLocale::c()), wzor().Lekcja);
    QCOMPARE(tabela::tekstKomorki(w, 7, QLocale::c()), QStringLiteral("207"));
    // The missing end of the name shows as blanks, as the start window
    // reads it, and so does a zero byte inside a text.
    QCOMPARE(tabela::tekstKomorki(w, 8, QLocale::c()), QStringLiteral(" Zo\u00EB") + QString(56, u' '));
    WpisStatystyki zZerem = wzor();
    // A zero byte becomes a blank at the same position. The text keeps its full length and is not
    // ended there.
    zZerem.Osoba[2] = QChar(0);
    zZerem.Lekcja[0] = QChar(0);
    QCOMPARE(tabela::tekstKomorki(zZerem, 8, QLocale::c()), QStringLiteral(" Z \u00EB") + QString(56, u' '));
    QCOMPARE(tabela::tekstKomorki(zZerem, 2, QLocale::c()), QStringLiteral(" sdf \u00F3\u0142\u017C       "));
}

// liczbowyFormatDaty gives a date format with the month as a number. The C locale's named month
// becomes "03", while the Polish and US forms come back as their general formats.
void TestTabelaStatystyk::numericDate_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("C: month named") << QLocale::c() << QStringLiteral("5 03 2024");
    QTest::newRow("Polish: already numeric") << QLocale(QLocale::Polish) << QStringLiteral("5.03.2024");
    QTest::newRow("US: already numeric") << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("3/5/24");
}

void TestTabelaStatystyk::numericDate()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, tekst);
    // The fourth argument is a date format; the three-argument call uses the general rule.
    QCOMPARE(tabela::tekstKomorki(wzor(), 0, locale, liczbowyFormatDaty(locale)), tekst);
    // The time of day is not touched.
    QCOMPARE(tabela::tekstKomorki(wzor(), 1, locale, liczbowyFormatDaty(locale)), tabela::tekstKomorki(wzor(), 1, locale));
}

// No QApplication object is made, because tekstKomorki needs only QLocale.
QTEST_APPLESS_MAIN(TestTabelaStatystyk)
#include "tst_tabelastatystyk.moc"
