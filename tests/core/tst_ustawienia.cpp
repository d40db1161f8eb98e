// The settings file: testing a line of a reading, and the one-line rewrite
// that must keep every other byte of the file.
#include "katalogtestu.h"
#include "pelnydysk.h"
#include "plikspecjalny.h"
#include "ustawienia.h"

#include <QTest>

#include <optional>

using namespace ustawienia;

namespace {

// Three setting lines joined by CR LF with no closing CR LF: 10 + 2 + 15 + 2 + 20 = 49 bytes, the
// length the zapis rows name.
const QByteArray trzyLinie = "intro: tak\r\nstatystyki: tak\r\nbledynabierzaco: tak";

} // namespace

class TestUstawienia : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_katalog = std::make_unique<KatalogTestu>(); }
    void cleanup() { m_katalog.reset(); }

    void testLinii_data();
    void testLinii();
    void odczyt_data();
    void odczyt();
    void zapis_data();
    void zapis();
    void zapisBezPliku();
    void zapisTylkoDoOdczytu();
    void plikNieZwykly_data();
    void plikNieZwykly();
    void nieudanyZapisZostawiaStaryPlik_data();
    void nieudanyZapisZostawiaStaryPlik();
    void zapisPrzezDowiazanie();

private:
    std::unique_ptr<KatalogTestu> m_katalog;
};

// Only leading and trailing spaces are dropped before the comparison. Tabs, a lone CR, different
// letter case or extra text make a line match nothing.
void TestUstawienia::testLinii_data()
{
    QTest::addColumn<QString>("linia2");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("wlaczona");

    QTest::newRow("on text") << statystykiTak << statystykiTak << true;
    QTest::newRow("spaces around") << QStringLiteral("   statystyki: tak  ") << statystykiTak << true;
    QTest::newRow("off text is not on") << statystykiNie << statystykiTak << false;
    // A padded off line matches the off text, so testing it against statystykiNie gives true.
    QTest::newRow("off text padded, tested as off") << QStringLiteral(" statystyki: nie ") << statystykiNie << true;
    QTest::newRow("capital first letter") << QStringLiteral("Statystyki: tak") << statystykiTak << false;
    QTest::newRow("value in capitals") << QStringLiteral("statystyki: TAK") << statystykiTak << false;
    QTest::newRow("no space after colon") << QStringLiteral("statystyki:tak") << statystykiTak << false;
    QTest::newRow("tab in front") << QStringLiteral("\tstatystyki: tak") << statystykiTak << false;
    QTest::newRow("tab behind") << QStringLiteral("statystyki: tak\t") << statystykiTak << false;
    QTest::newRow("lone CR behind") << QStringLiteral("statystyki: tak\r") << statystykiTak << false;
    QTest::newRow("trailing text") << QStringLiteral("statystyki: tak x") << statystykiTak << false;
    QTest::newRow("empty line") << QString() << statystykiTak << false;
}

void TestUstawienia::testLinii()
{
    QFETCH(QString, linia2);
    QFETCH(QString, tekst);
    QFETCH(bool, wlaczona);
    // Line numbers start at 1. The calls below show that 0 never matches, even though the first
    // entry is introNie, and that 4 lies past the 3 lines.
    const QStringList linie{introNie, linia2, bledyTak};
    QCOMPARE(linia(linie, liniaStatystyki, tekst), wlaczona);
    // A line the reading lacks is neither on nor off.
    QVERIFY(!linia(linie, 4, tekst));
    QVERIFY(!linia(linie, 0, introNie));
    QVERIFY(!linia({}, liniaIntro, introNie));
}

// The number of lines comes from CR LF splitting. brakuje is true when the file lacks any of the
// listed line numbers.
void TestUstawienia::odczyt_data()
{
    QTest::addColumn<QByteArray>("bajty");
    QTest::addColumn<int>("ileLinii");
    QTest::addColumn<bool>("brakLinii3");

    QTest::newRow("three lines") << trzyLinie << 3 << false;
    QTest::newRow("final CR LF") << trzyLinie + "\r\n" << 4 << false;
    QTest::newRow("two lines") << QByteArray("intro: tak\r\nstatystyki: tak") << 2 << true;
    QTest::newRow("lone LF is one line") << QByteArray("intro: tak\nstatystyki: tak\nbledynabierzaco: tak") << 1 << true;
    QTest::newRow("empty file") << QByteArray() << 0 << true;
}

void TestUstawienia::odczyt()
{
    QFETCH(QByteArray, bajty);
    QFETCH(int, ileLinii);
    QFETCH(bool, brakLinii3);
    zapiszPlik(nazwaPliku, bajty);
    const Odczyt o = CzytajUstawienia();
    // No error is reported in any row, the empty file included.
    QVERIFY(o.blad.isEmpty());
    QCOMPARE(o.konfigLinie.size(), ileLinii);
    QCOMPARE(o.brakuje({liniaIntro, liniaBledy}), brakLinii3);
    QCOMPARE(o.brakuje({liniaIntro}), ileLinii == 0);
}

// ZapiszUstawienie replaces line nr and keeps every other byte, a closing CR LF included. It
// returns Brak and leaves the file as it was when line nr does not exist.
void TestUstawienia::zapis_data()
{
    QTest::addColumn<QByteArray>("przed");
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<Zapis>("stan");
    QTest::addColumn<QByteArray>("po");

    QTest::newRow("49 bytes, line 1 with its own text")
        << trzyLinie << 1 << introTak << Zapis::Zapisano << trzyLinie;
    QTest::newRow("49 bytes, line 3 with its own text")
        << trzyLinie << 3 << bledyTak << Zapis::Zapisano << trzyLinie;
    QTest::newRow("51 bytes keep the final CR LF")
        << trzyLinie + "\r\n" << 1 << introTak << Zapis::Zapisano << trzyLinie + "\r\n";
    // "tak" and "nie" have the same length, so the file stays at 49 bytes.
    QTest::newRow("tak to nie keeps the length")
        << trzyLinie << 2 << statystykiNie << Zapis::Zapisano
        << QByteArray("intro: tak\r\nstatystyki: nie\r\nbledynabierzaco: tak");
    // A line that already reads as the new text stays as it stands; a real
    // change writes the text alone, the blanks dropped.
    const QByteArray wciete("intro: tak\r\n   statystyki: tak  \r\nbledynabierzaco: tak");
    QTest::newRow("padded line read as its own text kept")
        << wciete << 2 << statystykiTak << Zapis::Zapisano << wciete;
    // The 20-byte padded line is replaced by the 15-byte text alone.
    QTest::newRow("padded line changed becomes 5 bytes shorter")
        << wciete << 2 << statystykiNie << Zapis::Zapisano
        << QByteArray("intro: tak\r\nstatystyki: nie\r\nbledynabierzaco: tak");
    QTest::newRow("padded off line kept by its off text")
        << QByteArray("intro: nie \r\nstatystyki: tak") << 1 << introNie << Zapis::Zapisano
        << QByteArray("intro: nie \r\nstatystyki: tak");
    // With a tab in front, the line matches neither the on nor the off text, so it is replaced by
    // the new text even though it says tak.
    QTest::newRow("line read as neither written whole")
        << QByteArray("intro: tak\r\n\tstatystyki: tak \r\nbledynabierzaco: tak") << 2 << statystykiTak
        << Zapis::Zapisano << trzyLinie;
    // Every byte value but the CR LF pair, the code page's undefined bytes
    // included, must come back as it was.
    QByteArray czwarta;
    // Every byte except LF is added, so no CR LF pair forms inside. The closing "\n\r" is LF then
    // CR, which does not split either, so this whole fourth line is one line.
    for (int b = 0; b < 256; ++b) {
        if (b != '\n')
            czwarta.append(char(b));
    }
    czwarta.append("\n\r");
    QTest::newRow("fourth line kept byte for byte")
        << trzyLinie + "\r\n" + czwarta << 3 << bledyNie << Zapis::Zapisano
        << QByteArray("intro: tak\r\nstatystyki: tak\r\nbledynabierzaco: nie\r\n") + czwarta;
    QTest::newRow("empty last line is a line")
        << QByteArray("intro: tak\r\nstatystyki: tak\r\n") << 3 << bledyTak << Zapis::Zapisano << trzyLinie;
    QTest::newRow("two lines: line 2 works")
        << QByteArray("intro: tak\r\nstatystyki: tak") << 2 << statystykiNie << Zapis::Zapisano
        << QByteArray("intro: tak\r\nstatystyki: nie");
    QTest::newRow("two lines: line 3 refused")
        << QByteArray("intro: tak\r\nstatystyki: tak") << 3 << bledyTak << Zapis::Brak
        << QByteArray("intro: tak\r\nstatystyki: tak");
    QTest::newRow("lone LF: line 2 refused")
        << QByteArray("intro: tak\nstatystyki: tak") << 2 << statystykiNie << Zapis::Brak
        << QByteArray("intro: tak\nstatystyki: tak");
    QTest::newRow("lone LF: line 1 is the whole file")
        << QByteArray("intro: tak\nstatystyki: tak") << 1 << introNie << Zapis::Zapisano << QByteArray("intro: nie");
    QTest::newRow("empty file left alone") << QByteArray() << 1 << introTak << Zapis::Brak << QByteArray();
    QTest::newRow("line 0 refused") << trzyLinie << 0 << introNie << Zapis::Brak << trzyLinie;
}

void TestUstawienia::zapis()
{
    QFETCH(QByteArray, przed);
    QFETCH(int, nr);
    QFETCH(QString, tekst);
    QFETCH(Zapis, stan);
    QFETCH(QByteArray, po);
    zapiszPlik(nazwaPliku, przed);
    const WynikZapisu w = ZapiszUstawienie(nr, tekst);
    QCOMPARE(w.stan, stan);
    QCOMPARE(czytajPlik(nazwaPliku), po);
    // No other file may stay behind in the folder, hidden ones included.
    QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden), QStringList{nazwaPliku});
}

void TestUstawienia::zapisBezPliku()
{
    QCOMPARE(ZapiszUstawienie(liniaIntro, introTak).stan, Zapis::Brak);
    QVERIFY(!QFile::exists(nazwaPliku));
    QVERIFY(CzytajUstawienia().brakuje({liniaIntro}));
}

// Root can write a file despite its read-only permissions, so the test is skipped for root.
// Otherwise the write fails with a reason and the bytes stay unchanged.
void TestUstawienia::zapisTylkoDoOdczytu()
{
    if (jestRoot())
        QSKIP("root may write a read-only file");
    zapiszPlik(nazwaPliku, trzyLinie);
    QVERIFY(QFile::setPermissions(nazwaPliku, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const WynikZapisu w = ZapiszUstawienie(liniaStatystyki, statystykiNie);
    QCOMPARE(w.stan, Zapis::BladPliku);
    QVERIFY(!w.blad.isEmpty());
    QCOMPARE(czytajPlik(nazwaPliku), trzyLinie);
}

void TestUstawienia::plikNieZwykly_data()
{
    QTest::addColumn<Specjalny>("rodzaj");
    QTest::addColumn<QString>("powod");

    QTest::newRow("directory") << Specjalny::Katalog << QStringLiteral("to jest katalog, a nie plik");
    QTest::newRow("named pipe") << Specjalny::Potok << QStringLiteral("to nie jest zwykły plik");
}

// Reading and writing give the same reason, and the path is still not a regular file afterwards.
void TestUstawienia::plikNieZwykly()
{
    QFETCH(Specjalny, rodzaj);
    QFETCH(QString, powod);
    QVERIFY(utworzSpecjalny(nazwaPliku, rodzaj));
    QCOMPARE(CzytajUstawienia().blad, powod);
    const WynikZapisu w = ZapiszUstawienie(liniaIntro, introTak);
    QCOMPARE(w.stan, Zapis::BladPliku);
    QCOMPARE(w.blad, powod);
    QVERIFY(!QFileInfo(nazwaPliku).isFile());
}

// An empty powod marks a line that already reads as the new text. Nothing is written then, so the
// call returns Zapisano even under the limit or on a full disk.
void TestUstawienia::nieudanyZapisZostawiaStaryPlik_data()
{
    QTest::addColumn<bool>("pelnySystem");
    QTest::addColumn<QByteArray>("przed");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("powod"); // empty: nothing to write, so nothing fails

    const QString limit = QStringLiteral("plik przekroczyłby dopuszczalny rozmiar");
    const QString pelny = QStringLiteral("brak miejsca na dysku");
    const QByteArray wciete("intro: tak\r\nstatystyki: tak \r\nbledynabierzaco: tak");
    QTest::newRow("file-size limit") << false << trzyLinie << statystykiNie << limit;
    QTest::newRow("full file system") << true << trzyLinie << statystykiNie << pelny;
    QTest::newRow("file-size limit, the line's own text") << false << trzyLinie << statystykiTak << QString();
    QTest::newRow("full file system, the line's own text") << true << trzyLinie << statystykiTak << QString();
    QTest::newRow("full file system, a padded line's own text") << true << wciete << statystykiTak << QString();
    // The padded line drops from 16 bytes to 15, yet the row still expects the full-disk reason.
    QTest::newRow("full file system, a padded line changed") << true << wciete << statystykiNie << pelny;
}

void TestUstawienia::nieudanyZapisZostawiaStaryPlik()
{
    QFETCH(bool, pelnySystem);
    QFETCH(QByteArray, przed);
    QFETCH(QString, tekst);
    QFETCH(QString, powod);

    // The full file system is made only for its rows and may be refused, which skips the test. The
    // current folder moves into it so that the settings file is written there.
    std::optional<PelnySystemPlikow> system;
    const QString katalog = QDir::currentPath();
    if (pelnySystem) {
        system.emplace(QStringLiteral("pelny"));
        if (!system->ok())
            QSKIP("this process may not mount a file system");
        QVERIFY(QDir::setCurrent(system->sciezka(QString())));
    }
    zapiszPlik(nazwaPliku, przed);
    WynikZapisu w;
    {
        std::optional<LimitRozmiaru> limit;
        if (pelnySystem)
            QVERIFY(system->zapelnij());
        else
            limit.emplace(10);
        w = ZapiszUstawienie(liniaStatystyki, tekst);
    }

    QCOMPARE(w.stan, powod.isEmpty() ? Zapis::Zapisano : Zapis::BladPliku);
    QCOMPARE(w.blad, powod);
    QCOMPARE(czytajPlik(nazwaPliku), przed);
    // The filler file made by zapelnij stays on the full file system, and entries are compared
    // sorted by name.
    QStringList zostaje{nazwaPliku};
    if (pelnySystem)
        zostaje.append(QStringLiteral("wypelnienie"));
    QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden, QDir::Name), zostaje);
    QDir::setCurrent(katalog);
}

// Writing through a symbolic link changes the target inside inny. The link stays a link, and no
// other file is left beside the target.
void TestUstawienia::zapisPrzezDowiazanie()
{
    const QString cel = QStringLiteral("inny/ustawienia.ini");
    QVERIFY(QDir::current().mkdir(QStringLiteral("inny")));
    zapiszPlik(cel, trzyLinie);
    QVERIFY(QFile::link(cel, nazwaPliku));

    QCOMPARE(ZapiszUstawienie(liniaStatystyki, statystykiNie).stan, Zapis::Zapisano);

    QVERIFY(QFileInfo(nazwaPliku).isSymLink());
    QCOMPARE(czytajPlik(cel), QByteArray("intro: tak\r\nstatystyki: nie\r\nbledynabierzaco: tak"));
    QCOMPARE(QDir(QStringLiteral("inny")).entryList(QDir::Files | QDir::Hidden), QStringList{"ustawienia.ini"});
}

// QTEST_GUILESS_MAIN makes a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestUstawienia)
#include "tst_ustawienia.moc"
