// Below the data files: the reasons a failed call is reported with, and the
// owner's group and permissions a rewritten file keeps in a folder that a
// class shares through a group.
#include "katalogtestu.h"
#include "opisbledu.h"
#include "plikwpisow.h"
#include "ustawienia.h"
#include "usuwaniewpisu.h"
#include "wpis.h"

#include <QTest>

#include <cerrno>
#include <functional>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

class TestPliki : public QObject
{
    Q_OBJECT

private slots:
    void powody_data();
    void powody();
    void folderOfAClassGroup_data();
    void folderOfAClassGroup();
    void groupTheWriterMayNotGive();
};

// Reasons that the tests, run as root on a writable disk, cannot provoke;
// every one in Polish, a reason the program has no words for by its number.
void TestPliki::powody_data()
{
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("powod");

    QTest::newRow("no permission") << int(EACCES) << QStringLiteral("brak uprawnień");
    QTest::newRow("operation not permitted") << int(EPERM) << QStringLiteral("brak uprawnień");
    QTest::newRow("read-only file system") << int(EROFS) << QStringLiteral("system plików jest tylko do odczytu");
    QTest::newRow("quota exceeded") << int(EDQUOT) << QStringLiteral("przekroczony przydział miejsca na dysku");
    QTest::newRow("loop of links") << int(ELOOP)
                                   << QStringLiteral("dowiązania symboliczne tworzą pętlę albo jest ich zbyt wiele "
                                                     "po drodze");
    QTest::newRow("name too long") << int(ENAMETOOLONG) << QStringLiteral("nazwa pliku jest za długa");
    QTest::newRow("not a folder") << int(ENOTDIR) << QStringLiteral("część ścieżki nie jest katalogiem");
    QTest::newRow("input/output error") << int(EIO) << QStringLiteral("błąd odczytu lub zapisu na dysku");
    QTest::newRow("too many open files") << int(EMFILE) << QStringLiteral("program ma otwartych zbyt wiele plików");
    QTest::newRow("stale network file") << int(ESTALE) << QStringLiteral("plik zniknął z serwera sieciowego");
    QTest::newRow("no locks on this file system")
        << int(ENOLCK) << QStringLiteral("system plików nie pozwala zablokować pliku");
    QTest::newRow("another copy holds the lock")
        << pliki::plikZajety << QStringLiteral("plik jest w tej chwili używany przez inną kopię programu");
    QTest::newRow("any other: its number") << int(ECHILD) << QStringLiteral("błąd systemu nr %1").arg(ECHILD);
}

void TestPliki::powody()
{
    QFETCH(int, kod);
    QFETCH(QString, powod);
    QCOMPARE(pliki::opisBledu(kod), powod);
}

namespace {

// Two learners of one class: each has a group of their own and belongs to
// the class's group too, as the accounts of a school lab are set up.
constexpr gid_t grupaKlasy = 47010;
constexpr uid_t uczen1 = 47011;
constexpr uid_t uczen2 = 47012;

// Runs dzialanie in a process of its own as the learner, whose own group
// has the learner's number; true when it succeeded.
bool jako(uid_t uczen, const std::function<bool()> &dzialanie)
{
    const pid_t p = fork();
    if (p == 0) {
        const gid_t grupy[] = {grupaKlasy};
        if (setgroups(1, grupy) != 0 || setgid(gid_t(uczen)) != 0 || setuid(uczen) != 0)
            _exit(2);
        umask(002);
        _exit(dzialanie() ? 0 : 1);
    }
    int stan = 0;
    return p > 0 && waitpid(p, &stan, 0) == p && WIFEXITED(stan) && WEXITSTATUS(stan) == 0;
}

QByteArray rekord(int i)
{
    WpisStatystyki w;
    w.Data = 45000 + i;
    w.Lekcja = dopasuj(QStringLiteral("Lekcja %1").arg(i), 15);
    return bajtyWpisu(w);
}

struct stat stanPliku(const char *nazwa)
{
    struct stat st {};
    stat(nazwa, &st);
    return st;
}

} // namespace

void TestPliki::folderOfAClassGroup_data()
{
    QTest::addColumn<mode_t>("tryb");
    QTest::newRow("files 0664") << mode_t(0664);
    QTest::newRow("set-id bits are not passed on") << mode_t(06664);
}

// The folder belongs to the class's group (0775) and its files were made by
// the first learner, group-writable. When the second learner deletes a
// record or changes a setting, the new file must still let the first one
// append and rewrite.
void TestPliki::folderOfAClassGroup()
{
    QFETCH(mode_t, tryb);
    if (!jestRoot())
        QSKIP("needs root to act as two learners");
    KatalogTestu katalog;
    QVERIFY(chown(".", 0, grupaKlasy) == 0 && chmod(".", 0775) == 0);
    zapiszPlik(plikStatystyk, rekord(1) + rekord(2) + rekord(3));
    zapiszPlik(ustawienia::nazwaPliku, "intro: nie\r\nstatystyki: nie\r\nbledynabierzaco: nie");
    for (const char *n : {"osoby.db", "molvex.ini"})
        QVERIFY(chown(n, uczen1, grupaKlasy) == 0 && chmod(n, tryb) == 0);

    QVERIFY(jako(uczen2, [] { return UsunWpis(1, rekord(1)).stan == WynikUsuniecia::Stan::Usunieto; }));
    QVERIFY(jako(uczen2, [] {
        return ustawienia::ZapiszUstawienie(ustawienia::liniaStatystyki, ustawienia::statystykiTak).stan
            == ustawienia::Zapis::Zapisano;
    }));

    QVERIFY(jako(uczen1, [] { return DopiszWpis(wpisZBajtow(rekord(4))); }));
    QVERIFY(jako(uczen1, [] {
        return ustawienia::ZapiszUstawienie(ustawienia::liniaBledy, ustawienia::bledyTak).stan
            == ustawienia::Zapis::Zapisano;
    }));
    QCOMPARE(czytajPlik(plikStatystyk), rekord(2) + rekord(3) + rekord(4));
    QCOMPARE(czytajPlik(ustawienia::nazwaPliku), QByteArray("intro: nie\r\nstatystyki: tak\r\nbledynabierzaco: tak"));
    for (const char *n : {"osoby.db", "molvex.ini"}) {
        const struct stat st = stanPliku(n);
        QCOMPARE(st.st_gid, grupaKlasy);
        QCOMPARE(st.st_mode & 07777, mode_t(0664));
    }
}

// A file of a group the learner is no member of, writable by everyone: the
// rewrite succeeds, and the new file has the learner's own group.
void TestPliki::groupTheWriterMayNotGive()
{
    if (!jestRoot())
        QSKIP("needs root to act as a learner");
    KatalogTestu katalog;
    QVERIFY(chown(".", 0, grupaKlasy) == 0 && chmod(".", 0775) == 0);
    zapiszPlik(ustawienia::nazwaPliku, "intro: nie\r\nstatystyki: nie\r\nbledynabierzaco: nie");
    QVERIFY(chown("molvex.ini", 0, 0) == 0 && chmod("molvex.ini", 0666) == 0);

    QVERIFY(jako(uczen2, [] {
        return ustawienia::ZapiszUstawienie(ustawienia::liniaIntro, ustawienia::introTak).stan
            == ustawienia::Zapis::Zapisano;
    }));
    QCOMPARE(czytajPlik(ustawienia::nazwaPliku), QByteArray("intro: tak\r\nstatystyki: nie\r\nbledynabierzaco: nie"));
    const struct stat st = stanPliku("molvex.ini");
    QCOMPARE(st.st_gid, gid_t(uczen2));
    QCOMPARE(st.st_mode & 07777, mode_t(0666));
}

QTEST_GUILESS_MAIN(TestPliki)
#include "tst_pliki.moc"
