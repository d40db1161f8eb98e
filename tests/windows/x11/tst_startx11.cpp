// The start window on a real X server with openbox and the Polish layout:
// a name with a Polish letter typed from the keyboard, then Tab and Enter,
// reaches the lesson window, which the window manager activates.
#include "ekranx11.h"
#include "frmindex.h"
#include "frmstart.h"
#include "module1.h"
#include "srodowisko.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

class TestStartX11 : public QObject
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
    }
    void cleanup() { m_s.reset(); }

    void nameFromKeyboardOpensLessonWindow()
    {
        frmStart &f = frmStart::instancja();
        f.Show();
        QVERIFY(QTest::qWaitForWindowActive(&f, 5000));
        QCOMPARE(QApplication::focusWidget(), f.Combo1->focusProxy() ? f.Combo1->focusProxy() : f.Combo1);

        ekranX11::pisz(QStringLiteral("Ol"));
        // AltGr+a on the Polish layout.
        ekranX11::klawisze(QStringLiteral("aogonek"));
        QCOMPARE(f.Combo1->currentText(), QStringLiteral("Olą"));

        ekranX11::klawisze(QStringLiteral("Tab"));
        QCOMPARE(QApplication::focusWidget(), f.Command1);
        ekranX11::klawisze(QStringLiteral("Return"));

        QCOMPARE(Module1::imie, QStringLiteral("Olą"));
        QVERIFY(!f.isVisible());
        frmIndex *lekcje = frmIndex::jesliIstnieje();
        QVERIFY(lekcje);
        QVERIFY(QTest::qWaitForWindowActive(lekcje, 5000));
        QVERIFY(ekranX11::miejsceNaStosie(lekcje) >= 0);
    }

private:
    std::unique_ptr<Srodowisko> m_s;
};

QTEST_MAIN(TestStartX11)
#include "tst_startx11.moc"
