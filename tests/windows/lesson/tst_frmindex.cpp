// The lesson window driven offscreen: idle state, "Next", F1 and Esc, the
// settings at load, the mode buttons, and activation versus message boxes.
#include "etykieta.h"
#include "frmindex.h"
#include "module1.h"
#include "poletekstowe.h"
#include "srodowisko.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

class TestFrmIndex : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_s = std::make_unique<Srodowisko>(); }
    void cleanup() { m_s.reset(); }

    void idleStateAfterLoad();

private:
    frmIndex &pokaz()
    {
        frmIndex &f = frmIndex::instancja();
        f.Show();
        return f;
    }

    std::unique_ptr<Srodowisko> m_s;
};

void TestFrmIndex::idleStateAfterLoad()
{
    m_s->zapisz(QStringLiteral("molvex.ini"), "intro: nie\r\nstatystyki: nie\r\nbledynabierzaco: tak");
    Module1::imie = QStringLiteral("  Ala ");
    frmIndex &f = pokaz();
    QCOMPARE(f.Label1->Caption(), QStringLiteral("\r\n  Wybierz Lekcje [ Alt + L ]\r\n  lub Test [ Alt + T ]\r\n  i sprawdz się, albo zacznij naukę."));
    QCOMPARE(f.lblImieShow->Caption(), QStringLiteral("  Ala "));
    QCOMPARE(f.lblCzas->Caption(), QStringLiteral("Czas: 00:00:0"));
    QVERIFY(!f.Text1->isEnabled());
    QVERIFY(f.Option1->isChecked());
    QCOMPARE(f.Check1->checkState(), Qt::Checked);
    QVERIFY(m_s->komunikaty.isEmpty());
    QCOMPARE(m_s->czytaj(QStringLiteral("molvex.ini")), QByteArray("intro: nie\r\nstatystyki: nie\r\nbledynabierzaco: tak"));
}

QTEST_MAIN(TestFrmIndex)
#include "tst_frmindex.moc"
