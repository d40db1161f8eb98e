// Windows-1250 conversion against Qt's codec, which defines it: every byte,
// every character of the basic plane, and texts mixing characters of the
// code page with ones it lacks give exactly the codec's bytes and text.
#include "cp1250.h"

#include <QTest>
#include <QTextCodec>

class TestCp1250 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_codec = QTextCodec::codecForName("Windows-1250");
        QVERIFY(m_codec);
    }

    void everyByteBothWays();
    void everyCharacterOfTheBasicPlane();
    void texts_data();
    void texts();
    void emptyTexts();

private:
    QTextCodec *m_codec = nullptr;
};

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

void TestCp1250::everyCharacterOfTheBasicPlane()
{
    for (int u = 0; u < 0x10000; ++u) {
        const QChar znak{char16_t(u)};
        const QByteArray oczekiwane = m_codec->fromUnicode(QStringView(&znak, 1));
        if (cp1250::zakoduj(QStringView(&znak, 1)) != oczekiwane)
            QFAIL(qPrintable(QStringLiteral("U+%1").arg(u, 4, 16, QLatin1Char('0'))));
    }
}

void TestCp1250::texts_data()
{
    QTest::addColumn<QString>("tekst");

    QTest::newRow("Polish letters") << QStringLiteral("Zażółć gęślą jaźń ŻÓŁĆ ĘŚĄŹŃ");
    QTest::newRow("outside the code page becomes ?") << QStringLiteral("Ala ✓ ma ж kota");
    QTest::newRow("invisible character is dropped") << QStringLiteral("a\u200Bb\uFEFFc");
    QTest::newRow("character beyond the basic plane") << QString::fromUtf16(u"x\U0001F600y");
    QTest::newRow("lone surrogates") << QStringLiteral("a") + QChar(0xD800) + u'b' + QChar(0xDC00);
    QTest::newRow("lone high surrogate at the end") << QStringLiteral("ab") + QChar(0xD83D);
    QTest::newRow("control characters and NUL") << QStringLiteral("a\r\n\t") + QChar(0) + QChar(0x81) + QChar(0x7F);
}

void TestCp1250::texts()
{
    QFETCH(QString, tekst);
    const QByteArray bajty = cp1250::zakoduj(tekst);
    QCOMPARE(bajty, m_codec->fromUnicode(tekst));
    QCOMPARE(cp1250::odkoduj(bajty), m_codec->toUnicode(bajty.constData(), int(bajty.size())));
}

void TestCp1250::emptyTexts()
{
    QVERIFY(cp1250::odkoduj(QByteArrayView()).isNull());
    QVERIFY(cp1250::zakoduj(QString()).isEmpty());
    QVERIFY(!cp1250::zakoduj(QString()).isNull());
}

QTEST_APPLESS_MAIN(TestCp1250)
#include "tst_cp1250.moc"
