// Below the data files: the reasons a failed call is reported with.
#include "opisbledu.h"

#include <QTest>

#include <cerrno>
#include <cstring>

class TestPliki : public QObject
{
    Q_OBJECT

private slots:
    void powody_data();
    void powody();
};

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

QTEST_GUILESS_MAIN(TestPliki)
#include "tst_pliki.moc"
