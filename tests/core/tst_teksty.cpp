// Whole-file text reading: CR LF is the only line separator, and the file's
// bytes are Windows-1250.
#include "katalogtestu.h"
#include "plikspecjalny.h"
#include "teksty.h"

#include <QTest>

// Each test gets its own KatalogTestu, made in init and dropped in cleanup. Files written by one
// test are not meant to be seen by the next.
class TestTeksty : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_katalog = std::make_unique<KatalogTestu>(); }
    void cleanup() { m_katalog.reset(); }

    void podzial_data();
    void podzial();
    void polskiPlik();
    void plikPustyIBrakujacy();
    void plikNieZwykly_data();
    void plikNieZwykly();

private:
    std::unique_ptr<KatalogTestu> m_katalog;
};

// Text is split only on the CR LF pair. Empty text gives no lines at all, not one empty line. A
// closing CR LF gives an empty last line, so "a\r\nb\r\n" splits into 3 lines.
void TestTeksty::podzial_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QStringList>("linie");

    QTest::newRow("empty text has no lines") << QString() << QStringList();
    QTest::newRow("no CR LF is one line") << QStringLiteral("intro: tak") << QStringList{QStringLiteral("intro: tak")};
    QTest::newRow("final CR LF gives an empty last line") << QStringLiteral("a\r\nb\r\n") << QStringList{"a", "b", ""};
    QTest::newRow("CR LF alone") << QStringLiteral("\r\n") << QStringList{"", ""};
    QTest::newRow("two CR LF in a row") << QStringLiteral("a\r\n\r\nb") << QStringList{"a", "", "b"};
    QTest::newRow("lone CR and LF stay") << QStringLiteral("a\rb\nc") << QStringList{QStringLiteral("a\rb\nc")};
    // The LF stays at the end of the first line, and only the CR LF that follows it splits.
    QTest::newRow("LF before CR LF") << QStringLiteral("a\n\r\nb") << QStringList{"a\n", "b"};
    QTest::newRow("CR before CR LF") << QStringLiteral("a\r\r\nb") << QStringList{"a\r", "b"};
    // LF followed by CR is the wrong order, so the text stays one line.
    QTest::newRow("LF CR is no separator") << QStringLiteral("a\n\rb") << QStringList{QStringLiteral("a\n\rb")};
}

void TestTeksty::podzial()
{
    QFETCH(QString, tekst);
    QFETCH(QStringList, linie);
    QCOMPARE(podzielNaLinie(tekst), linie);
}

// Reading decodes the Windows-1250 bytes, splits the lines as podzial does, and keeps a lone LF
// inside its line.
void TestTeksty::polskiPlik()
{
    // "Zażółć gęślą jaźń", CR LF, the capitals ĄĆĘŁŃÓŚŹŻ, CR LF, a line with a
    // lone LF, written as Windows-1250 bytes.
    zapiszPlik(QStringLiteral("txtTesty.txt"),
               "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1\r\n"
               "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF\r\n"
               "ala\nma");
    const TekstPliku t = WczytajTekst(QStringLiteral("txtTesty.txt"));
    QVERIFY(t.odczytany);
    const QStringList oczekiwane{QStringLiteral("Zażółć gęślą jaźń"), QStringLiteral("ĄĆĘŁŃÓŚŹŻ"),
                                 QStringLiteral("ala\nma")};
    QCOMPARE(t.linie, oczekiwane);
    // The file has no closing CR LF, so joining the lines with CR LF gives the whole decoded text
    // back.
    QCOMPARE(t.tekstPliku, oczekiwane.join(QStringLiteral("\r\n")));
}

// An empty file is read without error and gives zero lines. A missing file fails with a non-empty
// reason.
void TestTeksty::plikPustyIBrakujacy()
{
    zapiszPlik(QStringLiteral("pusty.txt"), QByteArray());
    const TekstPliku pusty = WczytajTekst(QStringLiteral("pusty.txt"));
    QVERIFY(pusty.odczytany);
    QVERIFY(pusty.linie.isEmpty());

    const TekstPliku brak = WczytajTekst(QStringLiteral("txtLekcje.txt"));
    QVERIFY(!brak.odczytany);
    QVERIFY(!brak.blad.isEmpty());
    QVERIFY(brak.linie.isEmpty());
    // A failed read must not create the file.
    QVERIFY(!QFile::exists(QStringLiteral("txtLekcje.txt")));
}

// Each kind of path gives a fixed reason in blad. A link that leads nowhere reads as a missing
// file.
void TestTeksty::plikNieZwykly_data()
{
    QTest::addColumn<Specjalny>("rodzaj");
    QTest::addColumn<QString>("powod");

    QTest::newRow("directory") << Specjalny::Katalog << QStringLiteral("to jest katalog, a nie plik");
    QTest::newRow("named pipe") << Specjalny::Potok << QStringLiteral("to nie jest zwykły plik");
    QTest::newRow("link to /dev/zero") << Specjalny::Zero << QStringLiteral("to nie jest zwykły plik");
    QTest::newRow("link leading nowhere") << Specjalny::ZerwaneDowiazanie << QStringLiteral("brak pliku");
}

void TestTeksty::plikNieZwykly()
{
    QFETCH(Specjalny, rodzaj);
    QFETCH(QString, powod);
    QVERIFY(utworzSpecjalny(QStringLiteral("txtLekcje.txt"), rodzaj));
    const TekstPliku t = WczytajTekst(QStringLiteral("txtLekcje.txt"));
    QVERIFY(!t.odczytany);
    QCOMPARE(t.blad, powod);
    QVERIFY(t.tekstPliku.isEmpty());
    // Reading through the link must not create cel-dowiazania.
    QVERIFY(!QFile::exists(QStringLiteral("cel-dowiazania")));
}

QTEST_GUILESS_MAIN(TestTeksty)
#include "tst_teksty.moc"
