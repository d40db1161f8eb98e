// The statistics record's 123 bytes and the record file: count by rounding,
// appends at the boundary after the counted records, failures that leave the
// file as it was.
#include "katalogtestu.h"
#include "pelnydysk.h"
#include "plikspecjalny.h"
#include "plikwpisow.h"
#include "wartoscdaty.h"
#include "wpis.h"

#include <QTest>

#include <optional>

namespace {

// The two records of golden/osoby.db, built there byte by byte from the
// record layout.
WpisStatystyki pierwszy()
{
    WpisStatystyki w;
    w.Data = 45356;
    w.tagGodziny = 7;
    w.Godzina = 52215.0 / 86400.0;
    w.Lekcja = dopasuj(QStringLiteral("Lekcja 1"), 15);
    w.Czas = dopasuj(QStringLiteral("00:12:3"), 10);
    w.IloscZnakow = 57;
    w.Procent = float(200.0 / 3.0);
    w.ZnakowNaSek = float(57.0 / 13.0);
    w.ZnakowNaMin = w.ZnakowNaSek * 60.0f;
    w.Osoba = dopasuj(QStringLiteral("Żaneta Łęcka"), 60);
    return w;
}

WpisStatystyki drugi()
{
    WpisStatystyki w;
    w.Data = 45357;
    w.tagGodziny = 7;
    w.Lekcja = dopasuj(QStringLiteral("Test nr 11"), 15);
    w.Czas = dopasuj(QStringLiteral("100:00:0"), 10);
    w.IloscZnakow = 32767;
    w.Procent = 12.5f;
    w.Osoba = dopasuj(QStringLiteral(" Jan € Śmigły"), 60);
    return w;
}

QByteArray wzorzec()
{
    return czytajPlik(QStringLiteral(MOLVEX_GOLDEN_DIR "/osoby.db"));
}

} // namespace

class TestWpis : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_katalog = std::make_unique<KatalogTestu>(); }
    void cleanup() { m_katalog.reset(); }

    void przykladZOpisu();
    void wzorcoweBajty();
    void polaTekstowe_data();
    void polaTekstowe();
    void dopasowaneImie_data();
    void dopasowaneImie();

    void liczbaWpisow_data();
    void liczbaWpisow();
    void dopisz_data();
    void dopisz();
    void zapisZaKoncemZostawiaZera();
    void dopiszNieudane_data();
    void dopiszNieudane();
    void dopiszTylkoDoOdczytu();
    void dopiszPrzyPelnymDysku_data();
    void dopiszPrzyPelnymDysku();
    void dopiszPrzezDowiazanie();

private:
    std::unique_ptr<KatalogTestu> m_katalog;
};

void TestWpis::przykladZOpisu()
{
    WpisStatystyki w;
    w.Data = wartoscDaty(QDate(2024, 3, 5));
    w.Godzina = wartoscGodziny(QTime(14, 30, 15));
    w.Procent = 100;
    QCOMPARE(w.Data, 45356.0);
    const QByteArray b = bajtyWpisu(w);
    QCOMPARE(b.size(), 123);
    QCOMPARE(b.left(18), QByteArray::fromHex("0000000080 25E640 0700 6CC1166CC156E33F"));
    QCOMPARE(b.mid(45, 4), QByteArray::fromHex("0000C842"));
    QCOMPARE(dataZWartosci(w.Data), QDate(2024, 3, 5));
    QCOMPARE(godzinaZWartosci(w.Godzina), QTime(14, 30, 15));
    // Whole seconds only: the milliseconds of the clock are dropped.
    QCOMPARE(wartoscGodziny(QTime(14, 30, 15, 999)), w.Godzina);
}

void TestWpis::wzorcoweBajty()
{
    const QByteArray wzor = wzorzec();
    QCOMPARE(wzor.size(), 246);
    QCOMPARE(bajtyWpisu(pierwszy()) + bajtyWpisu(drugi()), wzor);
    QCOMPARE(wpisZBajtow(wzor.left(123)), pierwszy());
    QCOMPARE(wpisZBajtow(wzor.mid(123)), drugi());

    // Appending the same two records to a new file gives the same bytes, and
    // the file reads back record by record.
    QVERIFY(DopiszWpis(pierwszy()));
    QVERIFY(DopiszWpis(drugi()));
    QCOMPARE(czytajPlik(plikStatystyk), wzor);
    PlikWpisow plik(plikStatystyk);
    QVERIFY(plik.otworz());
    QCOMPARE(plik.LiczbaWpisow(), 2);
    const QByteArray b = plik.wszystko();
    QCOMPARE(wpisZBajtow(QByteArrayView(b).sliced(123)), drugi());
    QCOMPARE(wpisZBajtow(QByteArrayView(b).first(123)), pierwszy());
}

void TestWpis::polaTekstowe_data()
{
    QTest::addColumn<QString>("lekcja");
    QTest::addColumn<QString>("czas");
    QTest::addColumn<QString>("osoba");
    QTest::addColumn<QByteArray>("bajty"); // the 85 text bytes: 15 + 10 here, 60 below
    QTest::addColumn<QByteArray>("bajtyOsoby");
    QTest::addColumn<QString>("osobaOdczyt"); // without its padding

    const QByteArray spacje(60, ' ');
    QTest::newRow("short texts padded")
        << QStringLiteral("Lekcja 4") << QStringLiteral("00:12:3") << QStringLiteral("Ala")
        << QByteArray("Lekcja 4       00:12:3   ") << QByteArray("Ala") + spacje.left(57) << QStringLiteral("Ala");
    QTest::newRow("long texts cut")
        << QStringLiteral("Lekcja dluga 1234") << QStringLiteral("100:00:0") << QString(70, u'x')
        << QByteArray("Lekcja dluga 12100:00:0  ") << QByteArray(60, 'x') << QString(60, u'x');
    QTest::newRow("leading blank kept")
        << QStringLiteral(" L") << QString() << QStringLiteral(" Ala")
        << QByteArray(" L             ") + spacje.left(10) << QByteArray(" Ala") + spacje.left(56)
        << QStringLiteral(" Ala");
    QTest::newRow("Polish letters one byte each")
        << QStringLiteral("Łódź") << QStringLiteral("ąę") << QStringLiteral("Żółć")
        << QByteArray("\xA3\xF3" "d\x9F           \xB9\xEA        ") << QByteArray("\xAF\xF3\xB3\xE6") + spacje.left(56)
        << QStringLiteral("Żółć");
    // A character the code page lacks is one character, so one "?", also
    // when it lies beyond the 16-bit range.
    QTest::newRow("characters outside the code page")
        << QStringLiteral("a☃b") << QStringLiteral("😀") << QStringLiteral("😀😀x")
        << QByteArray("a?b            ?         ") << QByteArray("??x") + spacje.left(57) << QStringLiteral("??x");
    QTest::newRow("cut after a wide character")
        << QStringLiteral("😀") + QString(14, u'l') + u'X' << QString() << QString(59, u'o') + QStringLiteral("😀z")
        << QByteArray("?llllllllllllll") + spacje.left(10) << QByteArray(59, 'o') + '?'
        << QString(59, u'o') + u'?';
}

void TestWpis::polaTekstowe()
{
    QFETCH(QString, lekcja);
    QFETCH(QString, czas);
    QFETCH(QString, osoba);
    QFETCH(QByteArray, bajty);
    QFETCH(QByteArray, bajtyOsoby);
    QFETCH(QString, osobaOdczyt);

    WpisStatystyki w;
    w.tagGodziny = 3; // the writer writes 7 whatever the variable holds
    w.Lekcja = lekcja;
    w.Czas = czas;
    w.Osoba = osoba;
    const QByteArray b = bajtyWpisu(w);
    QCOMPARE(b.size(), 123);
    QCOMPARE(b.mid(8, 2), QByteArray("\x07\x00", 2));
    QCOMPARE(b.mid(18, 25), bajty);
    QCOMPARE(b.mid(57, 60), bajtyOsoby);
    QCOMPARE(b.mid(117), QByteArray(6, '\0'));

    const WpisStatystyki z = wpisZBajtow(b);
    QCOMPARE(z.tagGodziny, quint16(7));
    QCOMPARE(z.Lekcja.size(), 15);
    QCOMPARE(z.Czas.size(), 10);
    QCOMPARE(z.Osoba.size(), 60);
    QCOMPARE(z.Osoba, dopasuj(osobaOdczyt, 60));
}

// The name as the lesson window stores it: fitted to 60 characters, where a
// character beyond 16 bits (two QChars) and an invisible one are one
// character each and one "?" each, so the field is 60 bytes of 60
// characters and the fields after it stay at their offsets.
void TestWpis::dopasowaneImie_data()
{
    QTest::addColumn<QString>("imie");
    QTest::addColumn<QByteArray>("bajty");

    const QString o59(59, u'o');
    QTest::newRow("short name padded") << QStringLiteral("Ala") << QByteArray("Ala") + QByteArray(57, ' ');
    QTest::newRow("wide character counts one")
        << QStringLiteral("😀") + o59 << QByteArray("?") + QByteArray(59, 'o');
    QTest::newRow("cut after a wide character") << o59 + QStringLiteral("😀z") << QByteArray(59, 'o') + '?';
    QTest::newRow("joined characters one ? each")
        << o59.left(58) + QString::fromUtf16(u"👨‍👩") << QByteArray(58, 'o') + "??";
    QTest::newRow("invisible characters kept as ?")
        << QStringLiteral("Al‍a﻿") << QByteArray("Al?a?") + QByteArray(55, ' ');
}

void TestWpis::dopasowaneImie()
{
    QFETCH(QString, imie);
    QFETCH(QByteArray, bajty);

    WpisStatystyki w = drugi();
    w.Osoba = dopasuj(imie, WpisStatystyki::szerokoscOsoby);
    QCOMPARE(w.Osoba.toUcs4().size(), WpisStatystyki::szerokoscOsoby);
    QVERIFY(imie.startsWith(w.Osoba.trimmed()));
    const QByteArray b = bajtyWpisu(w);
    QCOMPARE(b.size(), 123);
    QCOMPARE(b.mid(57, 60), bajty);
    QCOMPARE(b.left(57), bajtyWpisu(drugi()).left(57));
    QCOMPARE(b.mid(117), QByteArray(6, '\0'));
}

void TestWpis::liczbaWpisow_data()
{
    QTest::addColumn<int>("dlugosc");
    QTest::addColumn<int>("wpisow");

    QTest::newRow("0") << 0 << 0;
    QTest::newRow("61") << 61 << 0;
    QTest::newRow("62") << 62 << 1;
    QTest::newRow("117") << 117 << 1;
    QTest::newRow("123") << 123 << 1;
    QTest::newRow("184") << 184 << 1;
    QTest::newRow("185") << 185 << 2;
    QTest::newRow("240") << 240 << 2;
    QTest::newRow("246") << 246 << 2;
}

void TestWpis::liczbaWpisow()
{
    QFETCH(int, dlugosc);
    QFETCH(int, wpisow);
    QCOMPARE(LiczbaWpisow(dlugosc), wpisow);
    zapiszPlik(plikStatystyk, QByteArray(dlugosc, 'x'));
    PlikWpisow plik(plikStatystyk);
    QVERIFY(plik.otworz());
    QCOMPARE(plik.LiczbaWpisow(), wpisow);
}

void TestWpis::dopisz_data()
{
    QTest::addColumn<int>("dlugosc"); // -1: no file
    QTest::addColumn<int>("poczatek");

    QTest::newRow("missing file") << -1 << 0;
    QTest::newRow("empty file") << 0 << 0;
    QTest::newRow("61 bytes overwritten") << 61 << 0;
    QTest::newRow("117 bytes: gap of zeros") << 117 << 123;
    QTest::newRow("one record") << 123 << 123;
    QTest::newRow("184 bytes: tail overwritten") << 184 << 123;
    QTest::newRow("240 bytes") << 240 << 246;
}

void TestWpis::dopisz()
{
    QFETCH(int, dlugosc);
    QFETCH(int, poczatek);

    const QByteArray stare = wzorzec().left(123) + QByteArray(200, '\x55');
    if (dlugosc >= 0)
        zapiszPlik(plikStatystyk, stare.left(dlugosc));
    QVERIFY(DopiszWpis(drugi()));

    const QByteArray b = czytajPlik(plikStatystyk);
    QCOMPARE(b.size(), poczatek + 123);
    const int zachowane = qBound(0, dlugosc, poczatek);
    QCOMPARE(b.left(zachowane), stare.left(zachowane));
    QCOMPARE(b.mid(zachowane, poczatek - zachowane), QByteArray(poczatek - zachowane, '\0'));
    QCOMPARE(b.mid(poczatek), bajtyWpisu(drugi()));

    PlikWpisow plik(plikStatystyk);
    QVERIFY(plik.otworz());
    QCOMPARE(wpisZBajtow(QByteArrayView(b).sliced((plik.LiczbaWpisow() - 1) * 123)), drugi());
    if (poczatek > 0)
        QCOMPARE(wpisZBajtow(b).Osoba, pierwszy().Osoba);
}

void TestWpis::zapisZaKoncemZostawiaZera()
{
    PlikWpisow plik(plikStatystyk);
    QVERIFY(plik.otworz());
    QVERIFY(QFile::exists(plikStatystyk));
    QCOMPARE(plik.LiczbaWpisow(), 0);
    QVERIFY(plik.ZapiszWpis(3, pierwszy()));
    plik.zamknij();
    QCOMPARE(czytajPlik(plikStatystyk), QByteArray(246, '\0') + bajtyWpisu(pierwszy()));
}

void TestWpis::dopiszNieudane_data()
{
    QTest::addColumn<Specjalny>("rodzaj");
    QTest::addColumn<QString>("powod");

    QTest::newRow("directory") << Specjalny::Katalog << QStringLiteral("to jest katalog, a nie plik");
    QTest::newRow("named pipe") << Specjalny::Potok << QStringLiteral("to nie jest zwykły plik");
    QTest::newRow("link to /dev/zero") << Specjalny::Zero << QStringLiteral("to nie jest zwykły plik");
    QTest::newRow("link leading nowhere")
        << Specjalny::ZerwaneDowiazanie
        << QStringLiteral("brak pliku, a nie można go utworzyć: dowiązanie o tej nazwie wskazuje nieistniejący plik");
}

void TestWpis::dopiszNieudane()
{
    QFETCH(Specjalny, rodzaj);
    QFETCH(QString, powod);
    QVERIFY(utworzSpecjalny(plikStatystyk, rodzaj));
    QString blad;
    QVERIFY(!DopiszWpis(pierwszy(), &blad));
    QCOMPARE(blad, powod);
    QVERIFY(!QFileInfo(plikStatystyk).isFile() || QFileInfo(plikStatystyk).isSymLink());
    QVERIFY(!QFile::exists(QStringLiteral("cel-dowiazania")));

    PlikWpisow plik(plikStatystyk);
    QVERIFY(!plik.otworz());
    QCOMPARE(plik.blad(), powod);
}

void TestWpis::dopiszTylkoDoOdczytu()
{
    if (jestRoot())
        QSKIP("root may write a read-only file");
    zapiszPlik(plikStatystyk, wzorzec());
    QVERIFY(QFile::setPermissions(plikStatystyk, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QString blad;
    QVERIFY(!DopiszWpis(pierwszy(), &blad));
    QVERIFY(!blad.isEmpty());
    QCOMPARE(czytajPlik(plikStatystyk), wzorzec());
}

void TestWpis::dopiszPrzyPelnymDysku_data()
{
    QTest::addColumn<bool>("pelnySystem");
    QTest::addColumn<QString>("powod");

    QTest::newRow("file-size limit") << false << QStringLiteral("plik przekroczyłby dopuszczalny rozmiar");
    QTest::newRow("full file system") << true << QStringLiteral("brak miejsca na dysku");
}

void TestWpis::dopiszPrzyPelnymDysku()
{
    QFETCH(bool, pelnySystem);
    QFETCH(QString, powod);

    std::optional<PelnySystemPlikow> system;
    const QString katalog = QDir::currentPath();
    if (pelnySystem) {
        system.emplace(QStringLiteral("pelny"));
        if (!system->ok())
            QSKIP("this process may not mount a file system");
        QVERIFY(QDir::setCurrent(system->sciezka(QString())));
    }
    const QByteArray stare = wzorzec();
    zapiszPlik(plikStatystyk, stare);
    QString blad;
    bool dopisano;
    {
        std::optional<LimitRozmiaru> limit;
        if (pelnySystem) {
            // Records up to the end of the file's first page, so that the
            // new one needs a page more.
            QFile f(plikStatystyk);
            QVERIFY(f.open(QIODevice::Append));
            while (f.size() + 123 <= 4096)
                f.write(stare.left(123));
            f.close();
            QVERIFY(system->zapelnij());
        } else {
            limit.emplace(stare.size() + 50);
        }
        const QByteArray przed = czytajPlik(plikStatystyk);
        dopisano = DopiszWpis(drugi(), &blad);
        QCOMPARE(czytajPlik(plikStatystyk), przed);
    }
    QVERIFY(!dopisano);
    QCOMPARE(blad, powod);
    QDir::setCurrent(katalog);
}

void TestWpis::dopiszPrzezDowiazanie()
{
    QVERIFY(QDir::current().mkdir(QStringLiteral("inny")));
    zapiszPlik(QStringLiteral("inny/wyniki.db"), wzorzec().left(123));
    QVERIFY(QFile::link(QStringLiteral("inny/wyniki.db"), plikStatystyk));
    QVERIFY(DopiszWpis(drugi()));
    QVERIFY(QFileInfo(plikStatystyk).isSymLink());
    QCOMPARE(czytajPlik(QStringLiteral("inny/wyniki.db")), wzorzec().left(123) + bajtyWpisu(drugi()));
}

QTEST_GUILESS_MAIN(TestWpis)
#include "tst_wpis.moc"
