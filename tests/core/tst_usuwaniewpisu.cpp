// Deleting a record from the statistics file: the kept records in order and
// byte for byte as a read and write would give them, a stale temp.tmp never
// added to, osoby.db untouched whenever anything fails, a link kept a link,
// no record of another copy's appends lost, and a lock another copy holds
// too long given up on soon, with the wait signalled.
#include "katalogtestu.h"
#include "pelnydysk.h"
#include "pliki.h"
#include "plikspecjalny.h"
#include "plikwpisow.h"
#include "usuwaniewpisu.h"
#include "wpis.h"
#include "zatrzymanakopia.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

class TestUsuwanieWpisu : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_katalog = std::make_unique<KatalogTestu>(); }
    void cleanup() { m_katalog.reset(); }

    void keepsOthersInOrder_data();
    void keepsOthersInOrder();
    void copyEqualsReadAndWrite();
    void staleTempFileReplaced();
    void lastRecordLeavesEmptyFile();
    void changedFileDeletesNothing_data();
    void changedFileDeletesNothing();
    void tempFileThatCannotBeCreated();
    void writeFailureLeavesOldFile();
    void specialFileLeftAlone_data();
    void specialFileLeftAlone();
    void linkStaysLink_data();
    void linkStaysLink();
    void appendsOfAnotherCopyKept();
    void lockHeldByStoppedCopy();

private:
    static QByteArray rekord(int i);
    static QByteArray plik(int ile);

    std::unique_ptr<KatalogTestu> m_katalog;
};

QByteArray TestUsuwanieWpisu::rekord(int i)
{
    WpisStatystyki w;
    w.Data = 45000 + i;
    w.Godzina = i / 100.0;
    w.Lekcja = dopasuj(QStringLiteral("Lekcja %1").arg(i), 15);
    w.Czas = dopasuj(QStringLiteral("00:0%1:0").arg(i), 10);
    w.IloscZnakow = qint16(10 * i);
    w.Procent = 10.0f * i;
    w.ZnakowNaSek = 1.5f * i;
    w.ZnakowNaMin = 90.0f * i;
    w.Osoba = dopasuj(QStringLiteral("Osoba %1 ąę").arg(i), 60);
    return bajtyWpisu(w);
}

QByteArray TestUsuwanieWpisu::plik(int ile)
{
    QByteArray b;
    for (int i = 1; i <= ile; ++i)
        b += rekord(i);
    return b;
}

void TestUsuwanieWpisu::keepsOthersInOrder_data()
{
    QTest::addColumn<int>("numer");
    QTest::addColumn<QList<int>>("zostaja");
    QTest::newRow("newest") << 5 << QList<int>{1, 2, 3, 4};
    QTest::newRow("second newest") << 4 << QList<int>{1, 2, 3, 5};
    QTest::newRow("oldest") << 1 << QList<int>{2, 3, 4, 5};
}

void TestUsuwanieWpisu::keepsOthersInOrder()
{
    QFETCH(int, numer);
    QFETCH(QList<int>, zostaja);
    zapiszPlik(plikStatystyk, plik(5));

    const WynikUsuniecia w = UsunWpis(numer, rekord(numer));

    QCOMPARE(w.stan, WynikUsuniecia::Stan::Usunieto);
    QByteArray oczekiwane;
    for (int i : zostaja)
        oczekiwane += rekord(i);
    QCOMPARE(czytajPlik(plikStatystyk), oczekiwane);
    QVERIFY(!QFile::exists(plikTymczasowy));
}

void TestUsuwanieWpisu::copyEqualsReadAndWrite()
{
    // A damaged record: another time tag, filler bytes that are not zero,
    // and the last record cut to 70 bytes.
    QByteArray uszkodzony = rekord(2);
    uszkodzony[8] = 3;
    uszkodzony[120] = 'x';
    const QByteArray krotki = rekord(3).left(70);
    for (const QByteArray &r : {rekord(1), uszkodzony, krotki})
        QCOMPARE(kopiaRekordu(r), bajtyWpisu(wpisZBajtow(r)));

    zapiszPlik(plikStatystyk, rekord(9) + uszkodzony + krotki);
    QCOMPARE(UsunWpis(1, rekord(9)).stan, WynikUsuniecia::Stan::Usunieto);
    QCOMPARE(czytajPlik(plikStatystyk), bajtyWpisu(wpisZBajtow(uszkodzony)) + bajtyWpisu(wpisZBajtow(krotki)));
}

void TestUsuwanieWpisu::staleTempFileReplaced()
{
    zapiszPlik(plikStatystyk, plik(3));
    zapiszPlik(plikTymczasowy, plik(7));
    QCOMPARE(UsunWpis(2, rekord(2)).stan, WynikUsuniecia::Stan::Usunieto);
    QCOMPARE(czytajPlik(plikStatystyk), rekord(1) + rekord(3));
    QVERIFY(!QFile::exists(plikTymczasowy));
}

void TestUsuwanieWpisu::lastRecordLeavesEmptyFile()
{
    zapiszPlik(plikStatystyk, plik(1));
    QCOMPARE(UsunWpis(1, rekord(1)).stan, WynikUsuniecia::Stan::Usunieto);
    QVERIFY(QFile::exists(plikStatystyk));
    QCOMPARE(QFileInfo(plikStatystyk).size(), 0);
}

void TestUsuwanieWpisu::changedFileDeletesNothing_data()
{
    QTest::addColumn<QByteArray>("bajty");
    QTest::addColumn<qint64>("numer");
    QTest::addColumn<QByteArray>("oczekiwany");
    QTest::newRow("record differs") << plik(3) << qint64(2) << rekord(7);
    QTest::newRow("record gone") << plik(1) << qint64(2) << rekord(7);
    QTest::newRow("no file") << QByteArray() << qint64(1) << rekord(7);
    // A row that no record backs has no bytes to compare: whatever now
    // stands at its number is not what the learner chose.
    QTest::newRow("no bytes to compare") << plik(3) << qint64(3) << QByteArray();
    QTest::newRow("empty bytes to compare") << plik(3) << qint64(1) << QByteArray("");
}

void TestUsuwanieWpisu::changedFileDeletesNothing()
{
    QFETCH(QByteArray, bajty);
    QFETCH(qint64, numer);
    QFETCH(QByteArray, oczekiwany);
    if (!bajty.isEmpty())
        zapiszPlik(plikStatystyk, bajty);

    const WynikUsuniecia w = UsunWpis(numer, oczekiwany);

    QCOMPARE(w.stan, WynikUsuniecia::Stan::PlikZmieniony);
    QCOMPARE(czytajPlik(plikStatystyk), bajty);
    QCOMPARE(QFile::exists(plikStatystyk), !bajty.isEmpty());
    QVERIFY(!QFile::exists(plikTymczasowy));
}

void TestUsuwanieWpisu::tempFileThatCannotBeCreated()
{
    zapiszPlik(plikStatystyk, plik(3));
    QVERIFY(QDir().mkpath(plikTymczasowy + QStringLiteral("/zajety")));

    const WynikUsuniecia w = UsunWpis(2, rekord(2));

    QCOMPARE(w.stan, WynikUsuniecia::Stan::Blad);
    QVERIFY2(w.blad.contains(plikTymczasowy), qPrintable(w.blad));
    QCOMPARE(czytajPlik(plikStatystyk), plik(3));
}

void TestUsuwanieWpisu::writeFailureLeavesOldFile()
{
    // A file-size limit below the new file's length makes the write fail
    // part-way, as a full disk would.
    zapiszPlik(plikStatystyk, plik(5));
    WynikUsuniecia w;
    {
        LimitRozmiaru limit(300);
        QVERIFY(limit.ok());
        w = UsunWpis(3, rekord(3));
    }

    QCOMPARE(w.stan, WynikUsuniecia::Stan::Blad);
    QCOMPARE(w.blad, QStringLiteral("plik przekroczyłby dopuszczalny rozmiar"));
    QCOMPARE(czytajPlik(plikStatystyk), plik(5));
    QVERIFY(!QFile::exists(plikTymczasowy));
}

void TestUsuwanieWpisu::specialFileLeftAlone_data()
{
    QTest::addColumn<Specjalny>("rodzaj");
    QTest::addColumn<QString>("powod");
    QTest::newRow("named pipe") << Specjalny::Potok << QStringLiteral("to nie jest zwykły plik");
    QTest::newRow("link to /dev/zero") << Specjalny::Zero << QStringLiteral("to nie jest zwykły plik");
}

void TestUsuwanieWpisu::specialFileLeftAlone()
{
    QFETCH(Specjalny, rodzaj);
    QFETCH(QString, powod);
    QVERIFY(utworzSpecjalny(plikStatystyk, rodzaj));
    const WynikUsuniecia w = UsunWpis(1, rekord(1));
    QCOMPARE(w.stan, WynikUsuniecia::Stan::Blad);
    QCOMPARE(w.blad, QStringLiteral("nie można otworzyć pliku osoby.db (%1)").arg(powod));
    QVERIFY(!QFileInfo(plikStatystyk).isFile());
    QVERIFY(!QFile::exists(plikTymczasowy));
}

void TestUsuwanieWpisu::linkStaysLink_data()
{
    QTest::addColumn<rlim_t>("limit");
    QTest::newRow("deleted") << rlim_t(RLIM_INFINITY);
    QTest::newRow("new file cut by a file-size limit") << rlim_t(200);
}

// The folder of a link's target is not the program's: the new file there
// gets a fresh name, and a temp.tmp or any other file there is neither
// replaced nor removed, whether the deletion succeeds or fails.
void TestUsuwanieWpisu::linkStaysLink()
{
    QFETCH(rlim_t, limit);
    const QString cel = QStringLiteral("inny/wyniki.db");
    QVERIFY(QDir().mkdir(QStringLiteral("inny")));
    zapiszPlik(cel, plik(3));
    QVERIFY(QFile::link(cel, plikStatystyk));
    const QStringList cudze{"temp.tmp", "wyniki.db.abc123", "wyniki.db.tmp"};
    for (const QString &n : cudze)
        zapiszPlik(QStringLiteral("inny/") + n, n.toUtf8());

    WynikUsuniecia w;
    {
        LimitRozmiaru ograniczenie(limit);
        QVERIFY(ograniczenie.ok());
        w = UsunWpis(2, rekord(2));
    }

    const bool usunieto = limit == RLIM_INFINITY;
    QCOMPARE(w.stan, usunieto ? WynikUsuniecia::Stan::Usunieto : WynikUsuniecia::Stan::Blad);
    QVERIFY(QFileInfo(plikStatystyk).isSymLink());
    const QByteArray zostaje = usunieto ? rekord(1) + rekord(3) : plik(3);
    QCOMPARE(czytajPlik(cel), zostaje);
    QCOMPARE(czytajPlik(plikStatystyk), zostaje);
    QVERIFY(!QFile::exists(plikTymczasowy));
    QStringList wszystkie = cudze;
    wszystkie.insert(1, QStringLiteral("wyniki.db"));
    QCOMPARE(QDir(QStringLiteral("inny")).entryList(QDir::Files | QDir::Hidden, QDir::Name), wszystkie);
    for (const QString &n : cudze)
        QCOMPARE(czytajPlik(QStringLiteral("inny/") + n), n.toUtf8());
}

void TestUsuwanieWpisu::appendsOfAnotherCopyKept()
{
    // Another copy of the program, a process of its own, appends records
    // from before the first deletion until after the last one, while this
    // one deletes every record the file held before.
    constexpr int stare = 40;
    zapiszPlik(plikStatystyk, plik(stare));
    int koniec[2];
    int liczba[2];
    QVERIFY(pipe(koniec) == 0 && pipe(liczba) == 0);
    const pid_t inna = fork();
    QVERIFY(inna >= 0);
    if (inna == 0) {
        close(koniec[1]);
        fcntl(koniec[0], F_SETFL, O_NONBLOCK);
        int dopisane = 0;
        char c;
        // Until the deleting copy closes its end, and a few after that.
        for (int poKoncu = 0; poKoncu < 5 && dopisane < 20000; ++dopisane) {
            if (!DopiszWpis(wpisZBajtow(rekord(1000 + dopisane))))
                _exit(1);
            if (poKoncu > 0 || read(koniec[0], &c, 1) == 0)
                ++poKoncu;
        }
        _exit(write(liczba[1], &dopisane, sizeof dopisane) == sizeof dopisane ? 0 : 1);
    }
    close(koniec[0]);
    close(liczba[1]);
    while (QFileInfo(plikStatystyk).size() == stare * WpisStatystyki::rozmiar)
        usleep(100);
    int usuniete = 0;
    for (int i = 1; i <= stare; ++i)
        usuniete += UsunWpis(1, rekord(i)).stan == WynikUsuniecia::Stan::Usunieto;
    close(koniec[1]);
    int dopisane = 0;
    QCOMPARE(read(liczba[0], &dopisane, sizeof dopisane), qsizetype(sizeof dopisane));
    close(liczba[0]);
    int stan = 0;
    QCOMPARE(waitpid(inna, &stan, 0), inna);
    QVERIFY(WIFEXITED(stan) && WEXITSTATUS(stan) == 0);

    QCOMPARE(usuniete, stare);
    QByteArray oczekiwane;
    for (int i = 0; i < dopisane; ++i)
        oczekiwane += rekord(1000 + i);
    QCOMPARE(czytajPlik(plikStatystyk).size(), oczekiwane.size());
    QCOMPARE(czytajPlik(plikStatystyk), oczekiwane);
    QVERIFY(!QFile::exists(plikTymczasowy));
}

// A copy stopped while it holds the lock: a deletion and an append each
// wait a few seconds, say so while they wait, and then give up, changing
// nothing.
void TestUsuwanieWpisu::lockHeldByStoppedCopy()
{
    zapiszPlik(plikStatystyk, plik(3));
    QList<bool> sygnaly;
    pliki::ustawSygnalCzekania([&](bool czeka) { sygnaly << czeka; });
    const auto bezSygnalu = qScopeGuard([] { pliki::ustawSygnalCzekania({}); });
    ZatrzymanaKopia inna(plikStatystyk);
    QVERIFY(inna.ok());
    const QString zajety = QStringLiteral("plik jest w tej chwili używany przez inną kopię programu");

    QElapsedTimer czas;
    czas.start();
    const WynikUsuniecia w = UsunWpis(2, rekord(2));
    QCOMPARE(w.stan, WynikUsuniecia::Stan::Blad);
    QCOMPARE(w.blad, zajety);
    // Far from the ten seconds a stuck lock used to cost.
    QVERIFY2(czas.restart() < 8000, "the deletion waited too long");

    QString blad;
    QVERIFY(!DopiszWpis(wpisZBajtow(rekord(4)), &blad));
    QCOMPARE(blad, zajety);
    QVERIFY2(czas.elapsed() < 8000, "the append waited too long");

    QCOMPARE(sygnaly, (QList<bool>{true, false, true, false}));
    QCOMPARE(czytajPlik(plikStatystyk), plik(3));
    QVERIFY(!QFile::exists(plikTymczasowy));
}

QTEST_APPLESS_MAIN(TestUsuwanieWpisu)
#include "tst_usuwaniewpisu.moc"
