// Judging an exercise: the live verdict, the end condition, the Stop-mode
// key check and its key codes, the word scoring and the random test's draw.
#include "cp1250.h"
#include "losowanie.h"
#include "punktacja.h"
#include "sprawdzanie.h"

#include <QSet>
#include <QTest>

namespace {

// The expected text of most rows, 11 characters long.
const QString alaMaKota = QStringLiteral("ala ma kota");

} // namespace

class TestCwiczenie : public QObject
{
    Q_OBJECT

private slots:
    void werdykt_data();
    void werdykt();
    void koniec_data();
    void koniec();
    void klawisz_data();
    void klawisz();
    void kodKlawisza_data();
    void kodKlawisza();
    void slowa_data();
    void slowa();
    void punktacja_data();
    void punktacja();
    void losowanie();
};

// The rows fix the live verdict: Dobrze when the typed text appears in the expected text and
// begins with its first character, so "a kota" passes though it is no prefix while "ma" fails;
// BladPusty for an empty box; and Blad against an empty expected text whatever was typed.
void TestCwiczenie::werdykt_data()
{
    QTest::addColumn<QString>("wpisany");
    QTest::addColumn<QString>("oczekiwany");
    QTest::addColumn<Werdykt>("werdykt");

    QTest::newRow("a") << QStringLiteral("a") << alaMaKota << Werdykt::Dobrze;
    QTest::newRow("al") << QStringLiteral("al") << alaMaKota << Werdykt::Dobrze;
    QTest::newRow("ala ma k") << QStringLiteral("ala ma k") << alaMaKota << Werdykt::Dobrze;
    QTest::newRow("whole text") << alaMaKota << alaMaKota << Werdykt::Dobrze;
    QTest::newRow("ala x") << QStringLiteral("ala x") << alaMaKota << Werdykt::Blad;
    QTest::newRow("found but starts otherwise") << QStringLiteral("ma") << alaMaKota << Werdykt::Blad;
    QTest::newRow("found inside, starts like E") << QStringLiteral("a kota") << alaMaKota << Werdykt::Dobrze;
    QTest::newRow("case counts") << QStringLiteral("Ala") << alaMaKota << Werdykt::Blad;
    QTest::newRow("one more character") << QStringLiteral("ala ma kotaa") << alaMaKota << Werdykt::Blad;
    QTest::newRow("empty box: no caption") << QString() << alaMaKota << Werdykt::BladPusty;
    QTest::newRow("Polish letters exact") << QStringLiteral("żó") << QStringLiteral("żółw") << Werdykt::Dobrze;
    QTest::newRow("diacritic counts") << QStringLiteral("zo") << QStringLiteral("żółw") << Werdykt::Blad;
    // An empty expected text finds nothing, not even the empty box.
    QTest::newRow("empty expected, empty box") << QString() << QString() << Werdykt::Blad;
    QTest::newRow("empty expected") << QStringLiteral("a") << QString() << Werdykt::Blad;
}

void TestCwiczenie::werdykt()
{
    QFETCH(QString, wpisany);
    QFETCH(QString, oczekiwany);
    QFETCH(Werdykt, werdykt);
    QCOMPARE(ocenWpis(wpisany, oczekiwany), werdykt);
}

// The rows fix when an exercise ends: the typed text, with spaces trimmed from both ends, equals
// the expected one, or its length is exactly one more; against "ala ma kota" (11), "ala ma kotxy"
// (12) ends, "ala ma kotaxy" (13) does not, and a tab is not trimmed.
void TestCwiczenie::koniec_data()
{
    QTest::addColumn<QString>("wpisany");
    QTest::addColumn<QString>("oczekiwany");
    QTest::addColumn<bool>("koniec");

    const QString spacjaAla = QStringLiteral(" ala");
    QTest::newRow("typed right") << alaMaKota << alaMaKota << true;
    QTest::newRow("one short") << QStringLiteral("ala ma kot") << alaMaKota << false;
    QTest::newRow("same length, a fault") << QStringLiteral("ala ma kotx") << alaMaKota << false;
    QTest::newRow("one more with a fault") << QStringLiteral("ala ma kotxy") << alaMaKota << true;
    QTest::newRow("two more") << QStringLiteral("ala ma kotaxy") << alaMaKota << false;
    QTest::newRow("blanks around, trimmed") << QStringLiteral("  ala ma kota ") << alaMaKota << true;
    QTest::newRow("tab not trimmed") << QStringLiteral("\tala ma kota\t") << alaMaKota << false;
    QTest::newRow("case counts") << QStringLiteral("Ala ma kota") << alaMaKota << false;
    QTest::newRow("case, then a twelfth character") << QStringLiteral("Ala ma kotax") << alaMaKota << true;
    // Enter adds two characters, taking 11 to 13, past the one length that ends the exercise;
    // dropping the \n brings it back to 12.
    QTest::newRow("Enter passes over 12") << QStringLiteral("ala ma kotx\r\n") << alaMaKota << false;
    QTest::newRow("back to 12 after Enter") << QStringLiteral("ala ma kotx\r") << alaMaKota << true;
    QTest::newRow("pasted whole text") << alaMaKota << alaMaKota << true;
    QTest::newRow("pasted 20 other characters") << QStringLiteral("inne slowa tu wkleja") << alaMaKota << false;
    // Trimming also removes the expected text's own leading blank, so an exact copy of " ala"
    // fails the comparison and, at length 4, the length rule; " ala " ends by its length of 5.
    QTest::newRow("expected with a blank: typed exactly") << spacjaAla << spacjaAla << false;
    QTest::newRow("expected with a blank: one more") << QStringLiteral(" ala ") << spacjaAla << true;
    QTest::newRow("reset empties the box") << QString() << alaMaKota << false;
}

void TestCwiczenie::koniec()
{
    QFETCH(QString, wpisany);
    QFETCH(QString, oczekiwany);
    QFETCH(bool, koniec);
    // The lengths are passed apart from the texts; this test always passes the texts' own lengths.
    QCOMPARE(koniecCwiczenia(wpisany, oczekiwany, int(wpisany.size()), int(oczekiwany.size())), koniec);
}

// ocenKlawisz judges one key at pozycja of "ala ma": it is right only when it equals that
// character, and nastepne is the following character after a right key, the same character again
// after a wrong one, a blank shown as "_", and empty past the end.
void TestCwiczenie::klawisz_data()
{
    QTest::addColumn<int>("pozycja");
    QTest::addColumn<QChar>("znak");
    QTest::addColumn<bool>("dobry");
    QTest::addColumn<QString>("nastepne");

    // The expected text is "ala ma".
    QTest::newRow("a first: next l") << 0 << QChar(u'a') << true << QStringLiteral("l");
    QTest::newRow("a after al: next blank") << 2 << QChar(u'a') << true << QStringLiteral("_");
    QTest::newRow("A wrong: a again") << 0 << QChar(u'A') << false << QStringLiteral("a");
    QTest::newRow("a with ogonek wrong") << 0 << QChar(u'ą') << false << QStringLiteral("a");
    QTest::newRow("wrong where a blank is due") << 3 << QChar(u'm') << false << QStringLiteral("_");
    QTest::newRow("blank right") << 3 << QChar(u' ') << true << QStringLiteral("m");
    // At pozycja 5 a right key finishes "ala ma", so nothing is next.
    QTest::newRow("last character right: nothing next") << 5 << QChar(u'a') << true << QString();
    QTest::newRow("past the end") << 6 << QChar(u'a') << false << QString();
    QTest::newRow("far past the end") << 40 << QChar(u' ') << false << QString();
    // Control keys count as wrong and leave the expected "l" in place.
    QTest::newRow("backspace") << 1 << QChar(8) << false << QStringLiteral("l");
    QTest::newRow("Enter") << 1 << QChar(13) << false << QStringLiteral("l");
}

void TestCwiczenie::klawisz()
{
    QFETCH(int, pozycja);
    QFETCH(QChar, znak);
    QFETCH(bool, dobry);
    QFETCH(QString, nastepne);
    const OcenaKlawisza o = ocenKlawisz(QStringLiteral("ala ma"), pozycja, znak.unicode());
    QCOMPARE(o.dobry, dobry);
    QCOMPARE(o.nastepne, nastepne);
}

// A character on the page keys as its byte, U+0081 included; any other keys as pozaStrona plus its
// code point.
void TestCwiczenie::kodKlawisza_data()
{
    QTest::addColumn<uint>("znak");
    QTest::addColumn<int>("kod");

    QTest::newRow("a") << uint(U'a') << 97;
    QTest::newRow("a with ogonek") << uint(U'ą') << 0xB9;
    QTest::newRow("c with acute") << uint(U'ć') << 0xE6;
    QTest::newRow("e with acute") << uint(U'é') << 0xE9;
    QTest::newRow("question mark") << uint(U'?') << 63;
    QTest::newRow("tab") << uint(U'\t') << 9;
    QTest::newRow("undefined byte 0x81") << uint(0x81) << 0x81;
    QTest::newRow("pi") << uint(U'π') << cp1250::pozaStrona + 0x3C0;
    // æ is U+00E6, the same number as the byte of ć; being off the page, it gets pozaStrona +
    // 0xE6, so the two keys stay apart.
    QTest::newRow("ae, where c with acute has its byte") << uint(U'æ') << cp1250::pozaStrona + 0xE6;
    QTest::newRow("oe") << uint(U'œ') << cp1250::pozaStrona + 0x153;
    QTest::newRow("arrow") << uint(U'→') << cp1250::pozaStrona + 0x2192;
    QTest::newRow("beyond 16 bits") << uint(0x1F600) << cp1250::pozaStrona + 0x1F600;
}

// A key's code turns back into the same character, and a character the code
// page lacks is judged as itself: right against nothing, "?" included.
void TestCwiczenie::kodKlawisza()
{
    QFETCH(uint, znak);
    QFETCH(int, kod);
    QCOMPARE(cp1250::kodZnaku(znak), kod);
    QCOMPARE(uint(cp1250::znakKodu(kod)), znak);

    // Only a real "?" is right at position 0 and only ć at 1; an off-page character, though it
    // would encode as "?", is not taken for one.
    const QString oczekiwany = QStringLiteral("?ć");
    QCOMPARE(ocenKlawisz(oczekiwany, 0, cp1250::znakKodu(kod)).dobry, znak == U'?');
    QCOMPARE(ocenKlawisz(oczekiwany, 1, cp1250::znakKodu(kod)).dobry, znak == U'ć');
}

// Splitting uses the space alone and keeps empty words: one blank gives two empty words, an empty
// text gives none, and tabs and line ends stay inside a word.
void TestCwiczenie::slowa_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QStringList>("slowa");

    QTest::newRow("empty text") << QString() << QStringList();
    QTest::newRow("one blank") << QStringLiteral(" ") << QStringList{"", ""};
    QTest::newRow("two spaces") << QStringLiteral("ala  ma") << QStringList{"ala", "", "ma"};
    QTest::newRow("leading and trailing") << QStringLiteral(" ala ") << QStringList{"", "ala", ""};
    QTest::newRow("only spaces separate") << QStringLiteral("a\tb\r\nc d") << QStringList{"a\tb\r\nc", "d"};
}

void TestCwiczenie::slowa()
{
    QFETCH(QString, tekst);
    QFETCH(QStringList, slowa);
    QCOMPARE(podzielSlowa(tekst), slowa);
}

// Words are compared position by position and extra typed words are ignored: "ala  ma kota" splits
// into "ala", "", "ma", "kota", so only "ala" matches, 1 of 3, which is 33%.
void TestCwiczenie::punktacja_data()
{
    QTest::addColumn<QString>("oczekiwany");
    QTest::addColumn<QString>("wpisany");
    QTest::addColumn<QString>("wynik");

    QTest::newRow("all right") << alaMaKota << alaMaKota
                               << QStringLiteral("Słów: 3\rPoprawnie: 3\rPoprawność: 100%");
    QTest::newRow("ended by length") << alaMaKota << QStringLiteral("ala ma kotaa")
                                     << QStringLiteral("Słów: 3\rPoprawnie: 2\rPoprawność: 67%");
    QTest::newRow("missing word shifts") << alaMaKota << QStringLiteral("ala kota abc")
                                         << QStringLiteral("Słów: 3\rPoprawnie: 1\rPoprawność: 33%");
    QTest::newRow("empty word shifts") << alaMaKota << QStringLiteral("ala  ma kota")
                                       << QStringLiteral("Słów: 3\rPoprawnie: 1\rPoprawność: 33%");
    // A leading blank puts an empty word first and moves every typed word one place along: 0 of 3.
    QTest::newRow("leading blank shifts all") << alaMaKota << QStringLiteral(" ala ma kota")
                                              << QStringLiteral("Słów: 3\rPoprawnie: 0\rPoprawność: 0%");
    QTest::newRow("case counts") << alaMaKota << QStringLiteral("Ala ma kotaa")
                                 << QStringLiteral("Słów: 3\rPoprawnie: 1\rPoprawność: 33%");
    QTest::newRow("extra word not compared") << alaMaKota << QStringLiteral("ala ma kot x")
                                             << QStringLiteral("Słów: 3\rPoprawnie: 2\rPoprawność: 67%");
    // The half rounds up: 1 of 8 words is 12.5%, shown as 13%, as 2 of 3, 66.67%, shows as 67%.
    QTest::newRow("12.5 rounds up") << QStringLiteral("a b c d e f g h") << QStringLiteral("a x")
                                    << QStringLiteral("Słów: 8\rPoprawnie: 1\rPoprawność: 13%");
    const QString czterysta = QStringList(400, QStringLiteral("kot")).join(u' ');
    QTest::newRow("400 of 400") << czterysta << czterysta
                                << QStringLiteral("Słów: 400\rPoprawnie: 400\rPoprawność: 100%");
    // An empty expected text has no words, and procentPoprawnych(0, 0) must give 0%.
    QTest::newRow("no words expected") << QString() << QStringLiteral("x")
                                       << QStringLiteral("Słów: 0\rPoprawnie: 0\rPoprawność: 0%");
}

void TestCwiczenie::punktacja()
{
    QFETCH(QString, oczekiwany);
    QFETCH(QString, wpisany);
    QFETCH(QString, wynik);
    const QStringList slowaLekcji = podzielSlowa(oczekiwany);
    const int poprawne = policzPoprawne(slowaLekcji, podzielSlowa(wpisany));
    const int slow = int(slowaLekcji.size());
    // The result joins its three lines with \r.
    QCOMPARE(tekstWyniku(slow, poprawne, procentPoprawnych(poprawne, slow)), wynik);
}

// Two fresh generators draw the same numbers, each from 1 to 11, and 5000 draws must reach all 11;
// odNowa restarts a generator at the sequence a new one produces.
void TestCwiczenie::losowanie()
{
    Losowanie a;
    Losowanie b;
    QSet<int> wylosowane;
    for (int i = 0; i < 5000; ++i) {
        const int nr = a.nrTestu();
        QCOMPARE(b.nrTestu(), nr);
        QVERIFY2(nr >= 1 && nr <= 11, qPrintable(QString::number(nr)));
        wylosowane.insert(nr);
    }
    QCOMPARE(wylosowane.size(), 11);

    // Starting again gives the same numbers as a fresh generator.
    a.odNowa();
    Losowanie c;
    for (int i = 0; i < 20; ++i) {
        // nastepna yields floats from 0 up to, but not including, 1.
        const float r = a.nastepna();
        QCOMPARE(c.nastepna(), r);
        QVERIFY(r >= 0.0f && r < 1.0f);
    }
}

QTEST_GUILESS_MAIN(TestCwiczenie)
#include "tst_cwiczenie.moc"
