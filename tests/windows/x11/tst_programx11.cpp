// The built program itself, started as a learner starts it, in a folder of
// its own with data files, on a real X server with openbox and the Polish
// layout, and driven from the keyboard alone: under a file-size limit
// (ulimit -f, with SIGXFSZ at its default action as a shell leaves it) every
// write the learner causes ends in a message and the program goes on; files
// of the learner's own, beside the data files and beside the targets of
// linked data files, are never removed or changed; and while another copy,
// stopped, holds the lock on osoby.db, the program shows the busy pointer
// for a short wait and then says what it did not do.
#include "ekranx11.h"
#include "testx11.h"
#include "wpis.h"
#include "zatrzymanakopia.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <csignal>
#include <functional>

#include <sys/resource.h>

namespace {

const QByteArray ini = "intro: nie\r\nstatystyki: nie\r\nbledynabierzaco: nie\r\n";
const QByteArray lekcje = "Lekcja 1\r\nPierwsza\r\nasdf\r\n";

QByteArray rekordy(int ile)
{
    QByteArray b;
    for (int i = 1; i <= ile; ++i) {
        WpisStatystyki w;
        w.Data = 45000 + i;
        w.Lekcja = dopasuj(QStringLiteral("Lekcja %1").arg(i), 15);
        w.Osoba = dopasuj(QStringLiteral("Ola"), 60);
        b += bajtyWpisu(w);
    }
    return b;
}

// Every file below a folder with its bytes, links as where they lead.
QMap<QString, QByteArray> zawartosc(const QString &katalog)
{
    QMap<QString, QByteArray> m;
    const QDir d(katalog);
    for (const QFileInfo &i : d.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (i.isSymLink())
            m.insert(i.fileName(), "-> " + QFile::encodeName(i.symLinkTarget()));
        else if (i.isDir())
            for (auto [nazwa, bajty] : zawartosc(i.filePath()).asKeyValueRange())
                m.insert(i.fileName() + u'/' + nazwa, bajty);
        else
            m.insert(i.fileName(), czytajPlik(i.filePath()));
    }
    return m;
}

} // namespace

class TestProgramX11 : public TestX11
{
    Q_OBJECT

    void sprzataj() override;

private slots:
    void fileSizeLimitGivesMessages();
    void learnersOwnFilesStay();
    void lockHeldByStoppedCopy();

private:
    // Starts molvex in the folder; limit 0: no file-size limit.
    void uruchom(rlim_t limit = 0);
    // Waits for a window of the program whose title matches.
    bool czekaj(const QString &tytul, int ms = 10000);
    bool zniknie(const QString &tytul, int ms = 10000);
    bool dziala() const { return m_program.state() == QProcess::Running; }
    QString stan() const;
    // Name, Tab, Enter in the start window, then lesson 1 typed to its end,
    // the pointer over the lesson window.
    void lekcja();
    // The statistics window, armed, and Enter on its first row, the pointer
    // over the window.
    void usunPierwszyWiersz();
    // Whether the pointer shows the picture within ms milliseconds.
    bool wskaznikPokaze(const QImage &obraz, int ms);
    // Esc in the statistics window, then in the lesson window: the program
    // ends normally and the folder holds what it held before.
    void zakonczBezZmian(const QString &katalog, const QMap<QString, QByteArray> &przed);

    QProcess m_program;
};

void TestProgramX11::sprzataj()
{
    if (dziala()) {
        m_program.kill();
        m_program.waitForFinished(5000);
    }
}

void TestProgramX11::zakonczBezZmian(const QString &katalog, const QMap<QString, QByteArray> &przed)
{
    ekranX11::klawisze(QStringLiteral("Escape"));
    QVERIFY(zniknie(QStringLiteral("statystyki$")));
    ekranX11::klawisze(QStringLiteral("Escape"));
    QVERIFY(QTest::qWaitFor([&] { return !dziala(); }, 10000));
    QCOMPARE(stan(), QStringLiteral("ended with 0"));
    QCOMPARE(zawartosc(katalog), przed);
}

void TestProgramX11::uruchom(rlim_t limit)
{
    m_program.setProgram(QStringLiteral(MOLVEX_PROGRAM));
    m_program.setWorkingDirectory(m_s->sciezka(QString()));
    m_program.setProcessChannelMode(QProcess::ForwardedChannels);
    // As a shell's ulimit -f leaves a program: the limit, and the signal at
    // its default action, whatever this test process does with it.
    m_program.setChildProcessModifier([limit] {
        std::signal(SIGXFSZ, SIG_DFL);
        if (limit > 0) {
            rlimit r{};
            getrlimit(RLIMIT_FSIZE, &r);
            r.rlim_cur = limit;
            setrlimit(RLIMIT_FSIZE, &r);
        }
    });
    m_program.start();
    QVERIFY(m_program.waitForStarted(5000));
    QVERIFY2(czekaj(QStringLiteral("nauka pisania")), qPrintable(stan()));
}

bool TestProgramX11::czekaj(const QString &tytul, int ms)
{
    return QTest::qWaitFor([&] { return !dziala() || !ekranX11::oknaProcesu(m_program.processId(), tytul).isEmpty(); },
                           ms)
        && dziala();
}

bool TestProgramX11::zniknie(const QString &tytul, int ms)
{
    return QTest::qWaitFor([&] { return !dziala() || ekranX11::oknaProcesu(m_program.processId(), tytul).isEmpty(); },
                           ms)
        && dziala();
}

QString TestProgramX11::stan() const
{
    if (dziala())
        return QStringLiteral("running");
    if (m_program.exitStatus() == QProcess::CrashExit)
        return QStringLiteral("ended by a signal (%1)").arg(m_program.exitCode());
    return QStringLiteral("ended with %1").arg(m_program.exitCode());
}

void TestProgramX11::lekcja()
{
    const QList<quint64> start = ekranX11::oknaProcesu(m_program.processId(), QStringLiteral("nauka pisania"));
    QCOMPARE(start.size(), 1);
    ekranX11::pisz(QStringLiteral("Ola"));
    ekranX11::klawisze(QStringLiteral("Tab Return"));
    // The lesson window has the start window's title; the start window hides.
    QList<quint64> okna;
    QVERIFY(QTest::qWaitFor([&] {
        okna = ekranX11::oknaProcesu(m_program.processId(), QStringLiteral("nauka pisania"));
        return okna.size() == 1 && okna != start;
    }));
    ekranX11::wskaznikNa(okna.first(), QPoint(200, 200));
    ekranX11::poczekaj(300);
    ekranX11::klawisze(QStringLiteral("alt+l Return"));
    ekranX11::pisz(QStringLiteral("asdf"));
}

void TestProgramX11::usunPierwszyWiersz()
{
    ekranX11::klawisze(QStringLiteral("alt+s"));
    QVERIFY2(czekaj(QStringLiteral("statystyki$")), qPrintable(stan()));
    const QList<quint64> okna = ekranX11::oknaProcesu(m_program.processId(), QStringLiteral("statystyki$"));
    QCOMPARE(okna.size(), 1);
    ekranX11::wskaznikNa(okna.first(), QPoint(200, 200));
    ekranX11::poczekaj(300);
    ekranX11::klawisze(QStringLiteral("Tab space"));
    QVERIFY2(czekaj(QStringLiteral("rekord usun")), qPrintable(stan()));
    ekranX11::klawisze(QStringLiteral("Return"));
    QVERIFY(zniknie(QStringLiteral("rekord usun")));
    ekranX11::klawisze(QStringLiteral("shift+Tab Return"));
    QVERIFY2(czekaj(QStringLiteral("^Usun")), qPrintable(stan()));
    ekranX11::klawisze(QStringLiteral("Return"));
    QVERIFY(zniknie(QStringLiteral("^Usun")));
}

// The end of an exercise, a deletion and a settings change each meet the
// limit: each shows its message, leaves its file byte for byte as it was
// and leaves nothing behind, and the program runs on until Esc ends it.
void TestProgramX11::fileSizeLimitGivesMessages()
{
    const QString katalog = m_s->sciezka(QString());
    m_s->zapisz(QStringLiteral("molvex.ini"), ini);
    m_s->zapisz(QStringLiteral("txtLekcje.txt"), lekcje);
    m_s->zapisz(QStringLiteral("osoby.db"), rekordy(3));
    const QMap<QString, QByteArray> przed = zawartosc(katalog);
    // Below every file the program would write.
    uruchom(40);

    const std::function<void()> kroki[] = {
        [this] { lekcja(); },
        [this] { usunPierwszyWiersz(); },
        // From the grid to the check box of settings line 2.
        [] { ekranX11::klawisze(QStringLiteral("Tab Tab space")); },
    };
    for (const std::function<void()> &krok : kroki) {
        krok();
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(czekaj(QStringLiteral("^Uwaga$")), qPrintable(stan()));
        QCOMPARE(zawartosc(katalog), przed);
        ekranX11::klawisze(QStringLiteral("Return"));
        QVERIFY(zniknie(QStringLiteral("^Uwaga$")));
    }

    zakonczBezZmian(katalog, przed);
}

// Names that only look like the program's own stay as they are, also beside
// the targets of linked data files, through the start, an exercise, a
// deletion and a settings change, all of them written through the links.
void TestProgramX11::learnersOwnFilesStay()
{
    const QString katalog = m_s->sciezka(QString());
    QVERIFY(QDir(katalog).mkdir(QStringLiteral("inny")));
    m_s->zapisz(QStringLiteral("inny/ustawienia.ini"), ini);
    m_s->zapisz(QStringLiteral("inny/wyniki.db"), rekordy(3));
    QVERIFY(QFile::link(QStringLiteral("inny/ustawienia.ini"), katalog + QStringLiteral("/molvex.ini")));
    QVERIFY(QFile::link(QStringLiteral("inny/wyniki.db"), katalog + QStringLiteral("/osoby.db")));
    m_s->zapisz(QStringLiteral("txtLekcje.txt"), lekcje);
    const QStringList wlasne{"molvex.ini.backup", "molvex.ini.orig01", "molvex.ini.Ab12Z9", "osoby.db.Ab12Z9",
                             "inny/temp.tmp", "inny/ustawienia.ini.q1W2e3", "inny/wyniki.db.q1W2e3",
                             "inny/molvex.ini.q1W2e3"};
    for (const QString &n : wlasne)
        m_s->zapisz(n, "mine: " + n.toUtf8());
    QMap<QString, QByteArray> oczekiwane = zawartosc(katalog);

    uruchom();
    lekcja();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(QTest::qWaitFor([&] { return m_s->czytaj(QStringLiteral("osoby.db")).size() == 4 * 123; }));
    usunPierwszyWiersz();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(QTest::qWaitFor([&] { return m_s->czytaj(QStringLiteral("osoby.db")).size() == 3 * 123; }));
    ekranX11::klawisze(QStringLiteral("Tab Tab space"));
    QVERIFY(QTest::qWaitFor([&] { return m_s->czytaj(QStringLiteral("molvex.ini")) != ini; }));
    ekranX11::klawisze(QStringLiteral("Escape"));
    QVERIFY(zniknie(QStringLiteral("statystyki$")));
    ekranX11::klawisze(QStringLiteral("Escape"));
    QVERIFY(QTest::qWaitFor([&] { return !dziala(); }, 10000));
    QCOMPARE(stan(), QStringLiteral("ended with 0"));

    // The data files changed where the links lead, and nothing else did.
    oczekiwane[QStringLiteral("inny/wyniki.db")] = rekordy(3);
    oczekiwane[QStringLiteral("inny/ustawienia.ini")] = "intro: nie\r\nstatystyki: tak\r\nbledynabierzaco: nie\r\n";
    QCOMPARE(zawartosc(katalog), oczekiwane);
}

bool TestProgramX11::wskaznikPokaze(const QImage &obraz, int ms)
{
    QElapsedTimer czas;
    czas.start();
    do {
        if (ekranX11::wskaznik() == obraz)
            return true;
        QTest::qWait(20);
    } while (czas.elapsed() < ms);
    return false;
}

// Another copy took the lock on osoby.db and was stopped. An exercise end
// and a deletion each wait a few seconds with the busy pointer on the
// screen (the program's event loop does not run meanwhile), then a message
// says why nothing was stored or deleted, and every file stays as it was.
void TestProgramX11::lockHeldByStoppedCopy()
{
    // The busy pointer as Qt shows it on this display.
    QWidget wzor;
    wzor.setCursor(Qt::WaitCursor);
    wzor.setGeometry(900, 700, 200, 200);
    wzor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wzor));
    ekranX11::wskaznikNa(wzor.winId(), QPoint(100, 100));
    QVERIFY(QTest::qWaitFor([&] { return !ekranX11::wskaznik().isNull(); }));
    QTest::qWait(200);
    const QImage zajety = ekranX11::wskaznik();
    wzor.setCursor(Qt::ArrowCursor);
    QTRY_VERIFY(ekranX11::wskaznik() != zajety);
    wzor.hide();

    const QString katalog = m_s->sciezka(QString());
    m_s->zapisz(QStringLiteral("molvex.ini"), ini);
    m_s->zapisz(QStringLiteral("txtLekcje.txt"), lekcje);
    m_s->zapisz(QStringLiteral("osoby.db"), rekordy(3));
    const QMap<QString, QByteArray> przed = zawartosc(katalog);
    uruchom();
    ZatrzymanaKopia inna(katalog + QStringLiteral("/osoby.db"));
    QVERIFY(inna.ok());

    const std::function<void()> kroki[] = {[this] { lekcja(); }, [this] { usunPierwszyWiersz(); }};
    for (const std::function<void()> &krok : kroki) {
        QElapsedTimer czas;
        czas.start();
        krok();
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(wskaznikPokaze(zajety, 2500), "no busy pointer while waiting");
        QVERIFY2(czekaj(QStringLiteral("^Uwaga$")), qPrintable(stan()));
        // Far from the ten seconds a stuck lock used to cost.
        QVERIFY(czas.elapsed() < 9000);
        QVERIFY(ekranX11::wskaznik() != zajety);
        QCOMPARE(zawartosc(katalog), przed);
        ekranX11::klawisze(QStringLiteral("Return"));
        QVERIFY(zniknie(QStringLiteral("^Uwaga$")));
    }

    zakonczBezZmian(katalog, przed);
}

QTEST_MAIN(TestProgramX11)
#include "tst_programx11.moc"
