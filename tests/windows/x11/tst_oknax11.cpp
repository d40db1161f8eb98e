// Owned windows, activation and message boxes on a real X server with
// openbox: the hand-placement window opened at start stays in front of the
// lesson window whatever the learner clicks; a statistics window shown
// again while minimised rebuilds its grid when the learner switches to it;
// a message box has a close box only, room for its title, and sits on the
// window it belongs to.
#include "ekranx11.h"
#include "frmindex.h"
#include "frmmolvexuklad.h"
#include "frmstatystyki.h"
#include "module1.h"
#include "plikwpisow.h"
#include "siatka.h"
#include "srodowisko.h"

#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

WpisStatystyki rekord(int i)
{
    WpisStatystyki w;
    w.Data = 45000 + i;
    w.tagGodziny = WpisStatystyki::tagDaty;
    w.Lekcja = dopasuj(QStringLiteral("Lekcja %1").arg(i), 15);
    w.Osoba = dopasuj(QStringLiteral("Ola"), 60);
    return w;
}

QString xprop(const QWidget *okno, const QString &wlasciwosc)
{
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(okno->winId()), wlasciwosc});
    p.waitForFinished(5000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

} // namespace

class TestOknaX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!ekranX11::dostepny())
            QSKIP("needs the xcb platform (tests/support/ekran_x11.sh)");
    }
    void init()
    {
        m_s = std::make_unique<Srodowisko>();
        m_s->kopiujWszystkieDane();
        ustawOdpowiadacz({});
    }
    void cleanup() { m_s.reset(); }

    void ownedWindowStaysInFront();
    void switchToMinimisedWindowShownAgainActivates();
    void messageBoxFrame();

private:
    frmIndex &lekcje();

    std::unique_ptr<Srodowisko> m_s;
};

frmIndex &TestOknaX11::lekcje()
{
    Module1::imie = QStringLiteral("Ola");
    frmIndex &f = frmIndex::instancja();
    f.Show();
    return f;
}

void TestOknaX11::ownedWindowStaysInFront()
{
    m_s->zapisz(QStringLiteral("molvex.ini"), "intro: tak\r\nstatystyki: nie\r\nbledynabierzaco: nie");
    frmIndex &f = lekcje();
    frmMOLVEXuklad *u = frmMOLVEXuklad::jesliIstnieje();
    QVERIFY(u && u->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(u, 5000));
    QVERIFY(xprop(u, QStringLiteral("WM_TRANSIENT_FOR")).contains(QString::number(f.winId(), 16)));
    // Its own frame with a close box.
    QVERIFY(xprop(u, QStringLiteral("_NET_WM_ALLOWED_ACTIONS")).contains(QStringLiteral("_NET_WM_ACTION_CLOSE")));
    QVERIFY(u->frameGeometry().top() < u->geometry().top());

    // A click on a part of the lesson window that the owned one does not cover.
    ekranX11::kliknij(f.klient(), QPoint(20, f.klient()->height() - 20));
    QVERIFY(QTest::qWaitForWindowActive(&f, 5000));
    ekranX11::poczekaj(300);
    QVERIFY(ekranX11::miejsceNaStosie(u) > ekranX11::miejsceNaStosie(&f));
    // And from the keyboard: Alt+S and back.
    ekranX11::klawisze(QStringLiteral("alt+s"));
    QVERIFY(QTest::qWaitForWindowActive(&frmStatystyki::instancja(), 5000));
    ekranX11::klawisze(QStringLiteral("Escape"));
    QVERIFY(QTest::qWaitForWindowActive(&f, 5000));
    ekranX11::poczekaj(300);
    QVERIFY(ekranX11::miejsceNaStosie(u) > ekranX11::miejsceNaStosie(&f));
}

// The statistics window, minimised, is shown again with Alt+S; the learner
// goes on in the lesson window, a record is appended meanwhile, and the
// switch to the statistics window must rebuild its grid.
void TestOknaX11::switchToMinimisedWindowShownAgainActivates()
{
    m_s->zapisz(QStringLiteral("molvex.ini"), "intro: nie\r\nstatystyki: nie\r\nbledynabierzaco: nie");
    m_s->zapisz(plikStatystyk, bajtyWpisu(rekord(1)));
    frmIndex &f = lekcje();
    QVERIFY(QTest::qWaitForWindowActive(&f, 5000));

    ekranX11::klawisze(QStringLiteral("alt+s"));
    frmStatystyki &s = frmStatystyki::instancja();
    QVERIFY(QTest::qWaitForWindowActive(&s, 5000));
    QCOMPARE(s.grds->Rows(), 2);
    s.showMinimized();
    QTRY_VERIFY_WITH_TIMEOUT(s.isMinimized(), 5000);
    ekranX11::kliknij(f.klient(), QPoint(20, f.klient()->height() - 20));
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == f.windowHandle(), 5000);

    ekranX11::klawisze(QStringLiteral("alt+s"));
    ekranX11::poczekaj(500);

    // Elsewhere than the first click: a pointer already in place never
    // reports the move xdotool waits for.
    ekranX11::kliknij(f.klient(), QPoint(40, f.klient()->height() - 30));
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == f.windowHandle(), 5000);
    QVERIFY(DopiszWpis(rekord(2)));

    // The switch, as a task bar makes it.
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(s.winId())});
    QVERIFY(QTest::qWaitForWindowActive(&s, 5000));
    QTRY_COMPARE(s.grds->Rows(), 3);
    QCOMPARE(s.grds->TextMatrix(1, 2), rekord(2).Lekcja);

    // Shown again while minimised, the window comes back by itself.
    s.showMinimized();
    QTRY_VERIFY_WITH_TIMEOUT(s.isMinimized(), 5000);
    ekranX11::kliknij(f.klient(), QPoint(20, f.klient()->height() - 20));
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == f.windowHandle(), 5000);
    ekranX11::klawisze(QStringLiteral("alt+s"));
    QTRY_VERIFY_WITH_TIMEOUT(!s.isMinimized(), 5000);
    QVERIFY(QTest::qWaitForWindowActive(&s, 5000));
}

void TestOknaX11::messageBoxFrame()
{
    m_s->zapisz(QStringLiteral("molvex.ini"), "intro: nie\r\nstatystyki: nie\r\nbledynabierzaco: nie");
    frmIndex &f = lekcje();
    QVERIFY(QTest::qWaitForWindowActive(&f, 5000));

    QString akcje, tytul;
    QRect ramka;
    int szerokosc = 0;
    bool zamknieto = false;
    QTimer zegar;
    connect(&zegar, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !QTest::qWaitForWindowActive(box, 10))
            return;
        ekranX11::poczekaj(200);
        akcje = xprop(box, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
        tytul = box->windowTitle();
        ramka = box->frameGeometry();
        szerokosc = box->width();
        zamknieto = true;
        ekranX11::klawisze(QStringLiteral("Return"));
    });
    zegar.start(50);
    ekranX11::klawisze(QStringLiteral("F1"));
    QTRY_VERIFY_WITH_TIMEOUT(zamknieto, 10000);
    zegar.stop();

    QCOMPARE(tytul, QStringLiteral("MOLVEX"));
    QVERIFY2(akcje.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")), qPrintable(akcje));
    QVERIFY2(!akcje.contains(QStringLiteral("MINIMIZE")) && !akcje.contains(QStringLiteral("MAXIMIZE")), qPrintable(akcje));
    QFont pogrubiona = QApplication::font();
    pogrubiona.setBold(true);
    QVERIFY2(szerokosc >= QFontMetrics(pogrubiona).horizontalAdvance(tytul) + 80,
             qPrintable(QStringLiteral("%1 for %2").arg(szerokosc).arg(QFontMetrics(pogrubiona).horizontalAdvance(tytul))));
    // On the lesson window, about its middle.
    const QPoint srodek = f.frameGeometry().center();
    QVERIFY2(qAbs(ramka.center().x() - srodek.x()) < 30 && qAbs(ramka.center().y() - srodek.y()) < 60,
             qPrintable(QStringLiteral("box %1,%2 window %3,%4").arg(ramka.center().x()).arg(ramka.center().y())
                            .arg(srodek.x()).arg(srodek.y())));
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == f.windowHandle(), 5000);
}

QTEST_MAIN(TestOknaX11)
#include "tst_oknax11.moc"
