// Below the data files: the reasons a failed call is reported with, and the
// removal at start-up of what rewrites killed half-way left behind.
#include "katalogtestu.h"
#include "opisbledu.h"
#include "plikwpisow.h"
#include "pozostalosci.h"

#include <QTest>

#include <cerrno>
#include <cstring>

class TestPliki : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_katalog = std::make_unique<KatalogTestu>(); }
    void cleanup() { m_katalog.reset(); }

    void powody_data();
    void powody();
    void pozostalosciUsuniete();
    void pozostalosciObokCelowDowiazan();
    void tempZostajeGdyInnaKopiaUsuwa();

private:
    static QStringList pliki(const QString &katalog = QStringLiteral("."));

    std::unique_ptr<KatalogTestu> m_katalog;
};

QStringList TestPliki::pliki(const QString &katalog)
{
    return QDir(katalog).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Reasons that the tests, run as root on a writable disk, cannot provoke.
void TestPliki::powody_data()
{
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("powod");

    QTest::newRow("no permission") << int(EACCES) << QStringLiteral("brak uprawnień");
    QTest::newRow("operation not permitted") << int(EPERM) << QStringLiteral("brak uprawnień");
    QTest::newRow("read-only file system") << int(EROFS) << QStringLiteral("system plików jest tylko do odczytu");
    QTest::newRow("quota exceeded") << int(EDQUOT) << QStringLiteral("brak miejsca na dysku");
    QTest::newRow("any other: the system's text") << int(EIO) << QString::fromLocal8Bit(std::strerror(EIO));
}

void TestPliki::powody()
{
    QFETCH(int, kod);
    QFETCH(QString, powod);
    QCOMPARE(pliki::opisBledu(kod), powod);
}

void TestPliki::pozostalosciUsuniete()
{
    const QStringList nasze{QStringLiteral("temp.tmp"), QStringLiteral("molvex.ini.Ab12Z9"),
                            QStringLiteral("molvex.ini.zzzzzz")};
    const QStringList cudze{QStringLiteral("molvex.ini.abc"), QStringLiteral("molvex.ini.Ab12Z9x"),
                            QStringLiteral("molvex.ini.Ab-2Z9"), QStringLiteral("xmolvex.ini.Ab12Z9"),
                            QStringLiteral("temp.tmp.Ab12Z9"), QStringLiteral("osoby.db.Ab12Z9")};
    for (const QString &n : nasze + cudze)
        zapiszPlik(n, "x");
    zapiszPlik(QStringLiteral("molvex.ini"), "intro: tak");
    zapiszPlik(QStringLiteral("osoby.db"), QByteArray(123, 'r'));
    // The right names, but no regular files: not the program's.
    QVERIFY(QDir::current().mkdir(QStringLiteral("molvex.ini.KATALG")));
    QVERIFY(QFile::link(QStringLiteral("osoby.db"), QStringLiteral("molvex.ini.LINK00")));

    usunPozostalosci();

    QStringList zostaja = cudze;
    zostaja << QStringLiteral("molvex.ini") << QStringLiteral("osoby.db") << QStringLiteral("molvex.ini.KATALG")
            << QStringLiteral("molvex.ini.LINK00");
    zostaja.sort();
    QCOMPARE(pliki(), zostaja);
    QCOMPARE(czytajPlik(QStringLiteral("osoby.db")), QByteArray(123, 'r'));
}

void TestPliki::pozostalosciObokCelowDowiazan()
{
    QVERIFY(QDir::current().mkdir(QStringLiteral("inny")));
    zapiszPlik(QStringLiteral("inny/wyniki.db"), QByteArray(123, 'r'));
    zapiszPlik(QStringLiteral("inny/ustawienia.ini"), "intro: tak");
    QVERIFY(QFile::link(QStringLiteral("inny/wyniki.db"), QStringLiteral("osoby.db")));
    QVERIFY(QFile::link(QStringLiteral("inny/ustawienia.ini"), QStringLiteral("molvex.ini")));
    for (const QString &n : {"temp.tmp", "inny/temp.tmp", "inny/ustawienia.ini.q1W2e3", "molvex.ini.q1W2e3",
                             "inny/molvex.ini.q1W2e3"})
        zapiszPlik(n, "x");

    usunPozostalosci();

    QCOMPARE(pliki(), (QStringList{"inny", "molvex.ini", "osoby.db"}));
    // Beside the target only the target's own names are the program's.
    QCOMPARE(pliki(QStringLiteral("inny")), (QStringList{"molvex.ini.q1W2e3", "ustawienia.ini", "wyniki.db"}));
}

void TestPliki::tempZostajeGdyInnaKopiaUsuwa()
{
    zapiszPlik(QStringLiteral("osoby.db"), QByteArray(246, 'r'));
    zapiszPlik(QStringLiteral("temp.tmp"), QByteArray(123, 'r'));
    {
        // Another copy in the middle of a deletion holds the lock.
        PlikWpisow inna(plikStatystyk);
        QVERIFY(inna.otworz(false));
        QVERIFY(inna.zablokuj());
        usunPozostalosci();
        QVERIFY(QFile::exists(QStringLiteral("temp.tmp")));
    }
    usunPozostalosci();
    QVERIFY(!QFile::exists(QStringLiteral("temp.tmp")));
}

QTEST_GUILESS_MAIN(TestPliki)
#include "tst_pliki.moc"
