// The start window on a real X server with openbox and the Polish layout:
// a name with a Polish letter typed from the keyboard, then Tab and Enter,
// reaches the lesson window, which the window manager activates.
#include "ekranx11.h"
#include "frmindex.h"
#include "frmstart.h"
#include "module1.h"
#include "testx11.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

class TestStartX11 : public TestX11
{
    Q_OBJECT

    void przygotuj() override { m_s->kopiujWszystkieDane(); }

private slots:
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
};

QTEST_MAIN(TestStartX11)
#include "tst_startx11.moc"
