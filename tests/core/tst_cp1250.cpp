// Windows-1250 conversion. Qt's codec defines the code page: every byte
// decodes as the codec decodes it and back. Every character the code page
// lacks is one "?", also an invisible one that the codec would drop and one
// beyond 16 bits; key codes follow the same split.
#include "cp1250.h"

#include <QHash>
#include <QTest>
#include <QTextCodec>

class TestCp1250 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void everyByteBothWays();
    void everyCharacterOfTheBasicPlane();
    void texts_data();
    void texts();
    void keyCodesBeyondTheBasicPlane();
    void emptyTexts();

private:
    QTextCodec *m_codec = nullptr;
    QHash<char16_t, int> m_bajty; // the code page's characters and their bytes
};

// Each byte must decode to exactly one UTF-16 unit, and a final size of 256 shows that no two
// bytes share a character, so m_bajty can be read backwards without ambiguity.
void TestCp1250::initTestCase()
{
    m_codec = QTextCodec::codecForName("Windows-1250");
    QVERIFY(m_codec);
    for (int b = 0; b < 256; ++b) {
        const char c = char(b);
        const QString znak = m_codec->toUnicode(&c, 1);
        QCOMPARE(znak.size(), 1);
        m_bajty.insert(znak.at(0).unicode(), b);
    }
    QCOMPARE(m_bajty.size(), 256);
}

void TestCp1250::everyByteBothWays()
{
    for (int b = 0; b < 256; ++b) {
        const char c = char(b);
        const QString znak = cp1250::odkoduj(QByteArrayView(&c, 1));
        QCOMPARE(znak, m_codec->toUnicode(&c, 1));
        QCOMPARE(cp1250::zakoduj(znak), QByteArray(1, c));
        QCOMPARE(cp1250::znakKodu(b), char32_t(znak.at(0).unicode()));
        QCOMPARE(cp1250::kodZnaku(znak.at(0).unicode()), b);
    }
}

// Walks all 65536 UTF-16 units, surrogates included: a unit on the page encodes to its byte, any
// other to "?" with key code pozaStrona plus the unit, so U+00E6, absent from the page, expects
// pozaStrona + 0xE6; a failure names the unit, as "U+00e6".
void TestCp1250::everyCharacterOfTheBasicPlane()
{
    for (int u = 0; u < 0x10000; ++u) {
        const QChar znak{char16_t(u)};
        const auto b = m_bajty.constFind(char16_t(u));
        const bool naStronie = b != m_bajty.cend();
        const QByteArray oczekiwane = naStronie ? QByteArray(1, char(*b)) : QByteArray("?");
        const int kod = naStronie ? *b : cp1250::pozaStrona + u;
        if (cp1250::zakoduj(QStringView(&znak, 1)) != oczekiwane || cp1250::kodZnaku(char32_t(u)) != kod)
            QFAIL(qPrintable(QStringLiteral("U+%1").arg(u, 4, 16, QLatin1Char('0'))));
    }
}

void TestCp1250::texts_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QByteArray>("bajty");

    QTest::newRow("Polish letters") << QStringLiteral("Zażółć gęślą ŻÓŁĆ ĘŚĄŹŃ")
                                    << QByteArray("Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 \xAF\xD3\xA3\xC6 \xCA\x8C\xA5\x8F\xD1");
    QTest::newRow("outside the code page becomes ?") << QStringLiteral("Ala ✓ ma ж kota") << QByteArray("Ala ? ma ? kota");
    // The soft hyphen U+00AD is on the page, so it alone keeps its byte 0xAD; "f" stands in a
    // separate literal because \xADf would read f as one more hex digit.
    QTest::newRow("invisible characters become ?")
        << QStringLiteral("a\u200Bb\u200Dc\uFEFFd\u034Fe\u00ADf") << QByteArray("a?b?c?d?e\xAD" "f");
    // One "?" per character, not per UTF-16 unit: the surrogate pair of U+1F600 gives one, and
    // man, joiner and woman give three.
    QTest::newRow("character beyond the basic plane is one ?")
        << QString::fromUtf16(u"x\U0001F600y\U0001F468\u200D\U0001F469") << QByteArray("x?y???");
    QTest::newRow("lone surrogates") << QStringLiteral("a") + QChar(0xD800) + u'b' + QChar(0xDC00) << QByteArray("a?b?");
    QTest::newRow("lone high surrogate at the end") << QStringLiteral("ab") + QChar(0xD83D) << QByteArray("ab?");
    // A high surrogate followed by another high one has no partner, so it is one "?", and the pair
    // after it gives the second.
    QTest::newRow("two high surrogates, then a pair")
        << QStringLiteral("a") + QChar(0xD83D) + QString::fromUtf16(u"\U0001F600") << QByteArray("a??");
    // The length 7 keeps the NUL inside the array; U+0081 encodes to byte 0x81.
    QTest::newRow("control characters and NUL")
        << QStringLiteral("a\r\n\t") + QChar(0) + QChar(0x81) + QChar(0x7F) << QByteArray("a\r\n\t\0\x81\x7F", 7);
}

void TestCp1250::texts()
{
    QFETCH(QString, tekst);
    QFETCH(QByteArray, bajty);
    QCOMPARE(cp1250::zakoduj(tekst), bajty);
    // Decoding is checked against the codec rather than against tekst, because a "?" does not turn
    // back into the character it replaced.
    QCOMPARE(cp1250::odkoduj(bajty), m_codec->toUnicode(bajty.constData(), int(bajty.size())));
}

// Code points above U+FFFF, up to U+10FFFF, get pozaStrona plus their value and znakKodu returns
// them unchanged; a real "?" keeps its byte 63.
void TestCp1250::keyCodesBeyondTheBasicPlane()
{
    for (char32_t znak : {U'\U0001F600', U'\U00010000', U'\U0010FFFF'}) {
        QCOMPARE(cp1250::kodZnaku(znak), cp1250::pozaStrona + int(znak));
        QCOMPARE(cp1250::znakKodu(cp1250::kodZnaku(znak)), znak);
    }
    QCOMPARE(cp1250::kodZnaku(U'?'), int('?'));
}

// An empty input decodes to a null string but encodes to an empty array that is not null.
void TestCp1250::emptyTexts()
{
    QVERIFY(cp1250::odkoduj(QByteArrayView()).isNull());
    QVERIFY(cp1250::zakoduj(QString()).isEmpty());
    QVERIFY(!cp1250::zakoduj(QString()).isNull());
}

QTEST_APPLESS_MAIN(TestCp1250)
#include "tst_cp1250.moc"
