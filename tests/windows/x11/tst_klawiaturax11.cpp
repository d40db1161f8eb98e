// The lesson window used from a real keyboard on a real X server with
// openbox and the Polish layout: what Qt's key handling only does there.
// A lone Alt puts the menu bar into keyboard mode; the left Alt and AltGr
// differ; a dead key composes through the input method. And a learner's
// whole path: a mode chosen with an arrow key, an exercise typed to its end
// and beyond, "Next" reached with Tab and pressed with Enter. And a fast
// typist's slips in Stop mode.
#include "ekranx11.h"
#include "etykieta.h"
#include "frmindex.h"
#include "module1.h"
#include "plikwpisow.h"
#include "poletekstowe.h"
#include "testx11.h"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class TestKlawiaturaX11 : public TestX11
{
    Q_OBJECT

    void przygotuj() override
    {
        m_s->zapisz(QStringLiteral("molvex.ini"), "intro: nie\r\nstatystyki: nie\r\nbledynabierzaco: nie\r\n");
        m_s->zapiszTekst(QStringLiteral("txtLekcje.txt"),
                         QStringLiteral("Lekcja 1\r\nPierwsza\r\nala ma\r\nLekcja 2\r\nDruga\r\néa?\r\n"));
        Module1::imie = QStringLiteral("Ola");
    }

private slots:
    void learnerPathThroughAnExercise();
    void loneAltAndEsc();
    void leftAltIsNoLetterAltGrIs();
    void deadKeyInStopMode();
    void fastTypistSlipsInStopMode();

private:
    frmIndex &pokaz();
};

frmIndex &TestKlawiaturaX11::pokaz()
{
    frmIndex &f = frmIndex::instancja();
    f.Show();
    [&] { QVERIFY(QTest::qWaitForWindowActive(&f, 5000)); }();
    return f;
}

void TestKlawiaturaX11::learnerPathThroughAnExercise()
{
    frmIndex &f = pokaz();
    ekranX11::klawisze(QStringLiteral("alt+l Return"));
    QCOMPARE(f.lblJakiT->Caption(), QStringLiteral("Pierwsza"));
    QCOMPARE(QApplication::focusWidget(), f.Text1);

    ekranX11::klawisze(QStringLiteral("Tab Tab Right"));
    QVERIFY(f.Option2->isChecked());
    QCOMPARE(QApplication::focusWidget(), f.Text1);

    ekranX11::pisz(QStringLiteral("ala ma"));
    QVERIFY(f.labok->isVisible());
    const QString wynik = f.lblprocent->Caption();
    ekranX11::pisz(QStringLiteral(" k"));
    ekranX11::klawisze(QStringLiteral("Return"));
    QCOMPARE(f.lblprocent->Caption(), wynik);
    QCOMPARE(f.Text1->Text(), QStringLiteral("ala ma"));

    ekranX11::klawisze(QStringLiteral("Tab"));
    QCOMPARE(QApplication::focusWidget(), f.Command1);
    ekranX11::klawisze(QStringLiteral("Return"));
    QCOMPARE(f.lblprocent->Caption(), QStringLiteral("%"));
    QVERIFY(f.mnulekcja->isEnabled());
}

// A lone Alt hands the keyboard to the menu bar, which shows it; Esc takes
// it back, and only the next Esc ends the program.
void TestKlawiaturaX11::loneAltAndEsc()
{
    frmIndex &f = pokaz();
    f.mnuKLasdf->trigger();
    QMenuBar *pasek = f.menuBar();
    const QImage spoczynek = pasek->grab().toImage();

    ekranX11::klawisze(QStringLiteral("alt"));
    QCOMPARE(QApplication::focusWidget(), pasek);
    QVERIFY(pasek->grab().toImage() != spoczynek);

    ekranX11::klawisze(QStringLiteral("Escape"));
    QCOMPARE(m_s->zakonczenia, 0);
    QCOMPARE(QApplication::focusWidget(), f.Text1);
    QCOMPARE(pasek->grab().toImage(), spoczynek);
    ekranX11::pisz(QStringLiteral("a"));
    QCOMPARE(f.Text1->Text(), QStringLiteral("a"));

    ekranX11::klawisze(QStringLiteral("Escape"));
    QCOMPARE(m_s->zakonczenia, 1);
}

void TestKlawiaturaX11::leftAltIsNoLetterAltGrIs()
{
    frmIndex &f = pokaz();
    f.mnuKLasdf->trigger();
    ekranX11::klawisze(QStringLiteral("alt+k alt+shift+k"));
    QCOMPARE(f.Text1->Text(), QString());
    QVERIFY(!f.labgo->isVisible());
    // AltGr+a and AltGr+o on the Polish layout.
    ekranX11::klawisze(QStringLiteral("aogonek oacute"));
    QCOMPARE(f.Text1->Text(), QStringLiteral("ąó"));
}

// AltGr+; then e composes é through the input method; it is judged like a
// typed key. AltGr+q gives π, which Windows-1250 lacks: never "?".
void TestKlawiaturaX11::deadKeyInStopMode()
{
    frmIndex &f = pokaz();
    f.mnuKLjkl->trigger();
    f.Option3->click();
    QCOMPARE(QApplication::focusWidget(), f.Text1);

    ekranX11::klawisze(QStringLiteral("ISO_Level3_Shift+semicolon e"));
    QCOMPARE(f.Label5->Caption(), QStringLiteral("Wciśnięto: é"));
    QCOMPARE(f.Label7->Caption(), QStringLiteral("Następne: a"));
    QCOMPARE(f.Text1->Text(), QStringLiteral("é"));

    ekranX11::klawisze(QStringLiteral("ISO_Level3_Shift+semicolon e"));
    QCOMPARE(f.Label7->Caption(), QStringLiteral("Następne: a"));
    QCOMPARE(f.Text1->Text(), QStringLiteral("é"));
    QTRY_VERIFY_WITH_TIMEOUT(!f.Text1->Locked(), 1000);

    ekranX11::pisz(QStringLiteral("a"));
    ekranX11::klawisze(QStringLiteral("ISO_Level3_Shift+q"));
    QCOMPARE(f.Label5->Caption(), QStringLiteral("Wciśnięto: π"));
    QCOMPARE(f.Label7->Caption(), QStringLiteral("Następne: ?"));
    QCOMPARE(f.Text1->Text(), QStringLiteral("éa"));
}

// A learner typing fast slips before every character and hits the right key
// a few milliseconds later, well within the lock a slip sets: each right key
// is entered, and the lesson ends at 100 %.
void TestKlawiaturaX11::fastTypistSlipsInStopMode()
{
    frmIndex &f = pokaz();
    f.mnuKLasdf->trigger();
    f.Option3->click();

    ekranX11::pisz(QStringLiteral("qaqlqaq qmqa"), 5);

    QCOMPARE(f.Text1->Text(), QStringLiteral("ala ma"));
    QVERIFY(f.labok->isVisible());
    QCOMPARE(f.lblprocent->Caption(), QStringLiteral("Słów: 2\rPoprawnie: 2\rPoprawność: 100%"));
    QCOMPARE(m_s->czytaj(plikStatystyk).size(), WpisStatystyki::rozmiar);
}

QTEST_MAIN(TestKlawiaturaX11)
#include "tst_klawiaturax11.moc"
