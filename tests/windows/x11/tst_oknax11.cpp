// Owned windows, activation and message boxes on a real X server with a
// window manager (openbox; the boxes also under a second one, see
// CMakeLists.txt): the hand-placement window opened at start stays in front of the
// lesson window whatever the learner clicks; a statistics window shown
// again while minimised rebuilds its grid when the learner switches to it;
// a message box shows what it says and stands on the middle of the window it
// belongs to.
#include "ekranx11.h"
#include "frmindex.h"
#include "frmmolvexuklad.h"
#include "frmstatystyki.h"
#include "module1.h"
#include "plikwpisow.h"
#include "siatka.h"
#include "testx11.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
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

class TestOknaX11 : public TestX11
{
    Q_OBJECT

    void przygotuj() override
    {
        m_s->kopiujWszystkieDane();
        ustawOdpowiadacz({});
    }

private slots:
    void ownedWindowStaysInFront();
    void switchToMinimisedWindowShownAgainActivates();
    void messageBox_data();
    void messageBox();

private:
    frmIndex &lekcje();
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

void TestOknaX11::messageBox_data()
{
    QTest::addColumn<QByteArray>("ustawienia");
    QTest::addColumn<bool>("ustawieniaZnikaja"); // once the lesson window is up
    QTest::addColumn<QStringList>("klawisze");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("tytul");
    QTest::addColumn<QMessageBox::Icon>("ikona");
    QTest::addColumn<QStringList>("przyciski");

    const QByteArray ustawienia("intro: nie\r\nstatystyki: nie\r\nbledynabierzaco: nie");
    QTest::newRow("owner long on screen")
        << ustawienia << false << QStringList{QStringLiteral("F1")} << QStringLiteral("F1 - Pomoc")
        << QStringLiteral("MOLVEX") << QMessageBox::NoIcon << QStringList{QStringLiteral("OK")};
    // The lesson window's load shows the window and reads the settings at
    // once: the box comes before the window manager has framed its owner.
    QTest::newRow("raised while its owner loads")
        << QByteArray() << false << QStringList()
        << QStringLiteral("Brak pliku konfiguracyjnego lub jest uszkodzony\nmolvex.ini") << QStringLiteral("Uwaga")
        << QMessageBox::Information << QStringList{QStringLiteral("OK")};
    // The statistics window's first activation finds no settings: the box
    // comes before the window manager has chosen where its owner goes.
    QTest::newRow("raised before its owner is placed")
        << ustawienia << true << QStringList{QStringLiteral("alt+s")}
        << QStringLiteral("Brak pliku konfiguracyjnego lub jest uszkodzony\nmolvex.ini") << QStringLiteral("Uwaga")
        << QMessageBox::Information << QStringList{QStringLiteral("OK")};
    // The statistics window's deletion: its button, then the first row.
    QTest::newRow("yes or no")
        << ustawienia << false
        << QStringList{QStringLiteral("alt+s"), QStringLiteral("Tab Return"), QStringLiteral("shift+Tab Return")}
        << QStringLiteral("Czy na pewno chcesz usunąć wpis z: \n") << QStringLiteral("Usunąć?")
        << QMessageBox::NoIcon << QStringList{QStringLiteral("Tak"), QStringLiteral("Nie")};
}

// A box shows its text, buttons, icon and title, stands centred on the frame
// of the window that raised it, title bar included, and gives that window the
// focus back when it closes. Every box is answered by Enter; the last one
// is checked.
void TestOknaX11::messageBox()
{
    QFETCH(QByteArray, ustawienia);
    QFETCH(bool, ustawieniaZnikaja);
    QFETCH(QStringList, klawisze);
    QFETCH(QString, tekst);
    QFETCH(QString, tytul);
    QFETCH(QMessageBox::Icon, ikona);
    QFETCH(QStringList, przyciski);
    m_s->zapisz(QStringLiteral("molvex.ini"), ustawienia);
    m_s->zapisz(plikStatystyk, bajtyWpisu(rekord(1)));

    QPointer<QMessageBox> box;
    QPointer<QWidget> wlasciciel;
    QString widzianyTekst, widzianyTytul;
    QMessageBox::Icon widzianaIkona = QMessageBox::NoIcon;
    QStringList widzianePrzyciski;
    QRect ramka, klient, ramkaWlasciciela;
    QTimer zegar;
    connect(&zegar, &QTimer::timeout, this, [&] {
        auto *b = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!b || b == box || !QTest::qWaitForWindowActive(b, 10))
            return;
        box = b;
        wlasciciel = b->parentWidget()->window();
        // An owner shown just before its box may be placed only now.
        if (!QTest::qWaitFor([&] { return wlasciciel->windowHandle()->isExposed(); }, 5000))
            return;
        ekranX11::poczekaj(200);
        widzianyTekst = b->text();
        widzianyTytul = b->windowTitle();
        widzianaIkona = b->icon();
        widzianePrzyciski.clear();
        for (QAbstractButton *p : b->buttons())
            widzianePrzyciski.append(p->text());
        ramka = ekranX11::ramka(b);
        klient = QRect(b->mapToGlobal(QPoint()), b->size());
        ramkaWlasciciela = ekranX11::ramka(wlasciciel);
        ekranX11::klawisze(QStringLiteral("Return"));
    });
    zegar.start(50);
    frmIndex &f = lekcje();
    QVERIFY(QTest::qWaitForWindowActive(&f, 5000));
    if (ustawieniaZnikaja)
        m_s->usun(QStringLiteral("molvex.ini"));
    for (const QString &k : std::as_const(klawisze)) {
        // A window the key opens takes the next keys.
        QWidget *aktywne = QApplication::activeWindow();
        ekranX11::klawisze(k);
        (void)QTest::qWaitFor([&] { return QApplication::activeWindow() != aktywne; }, 1000);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!box && wlasciciel && !QApplication::activeModalWidget(), 10000);
    zegar.stop();

    QVERIFY2(widzianyTekst.startsWith(tekst), qPrintable(widzianyTekst));
    QCOMPARE(widzianyTytul, tytul);
    QCOMPARE(widzianaIkona, ikona);
    QCOMPARE(widzianePrzyciski, przyciski);
    // Both framed by the window manager, the box on its owner's middle.
    QVERIFY(ramkaWlasciciela.top() < wlasciciel->geometry().top());
    QVERIFY(ramka.top() < klient.top());
    const QPoint odchylenie = ramka.center() - ramkaWlasciciela.center();
    qInfo("box frame %d,%d %dx%d on owner frame %d,%d %dx%d: centre off by %d,%d", ramka.x(), ramka.y(),
          ramka.width(), ramka.height(), ramkaWlasciciela.x(), ramkaWlasciciela.y(), ramkaWlasciciela.width(),
          ramkaWlasciciela.height(), odchylenie.x(), odchylenie.y());
    QVERIFY2(qAbs(odchylenie.x()) <= 3 && qAbs(odchylenie.y()) <= 3, "box off its owner's middle");
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == wlasciciel->windowHandle(), 5000);
}

QTEST_MAIN(TestOknaX11)
#include "tst_oknax11.moc"
