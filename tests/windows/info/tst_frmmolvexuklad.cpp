// The hand-placement window driven offscreen: its settings line at start-up
// and when opened from the menu, the check box's rewrites, the settings
// message, and when the explanatory text is read.
#include "etykieta.h"
#include "frmindex.h"
#include "frmmolvexuklad.h"
#include "srodowisko.h"

#include <QAction>
#include <QCheckBox>
#include <QTest>

namespace {

const QString ini = QStringLiteral("molvex.ini");
const QString tekst = QStringLiteral("txtMolvexUklad.txt");
const QByteArray dobry = "intro: tak\r\nstatystyki: nie\r\nbledynabierzaco: nie";

} // namespace

class TestFrmMOLVEXuklad : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_s.reset(); }

    void startUpKeepsWellFormedFile_data();
    void startUpKeepsWellFormedFile();
    void firstLineAtLoad_data();
    void firstLineAtLoad();
    void clickRewritesOnlyLineOne();
    void emptyOrMissingSettings_data();
    void emptyOrMissingSettings();
    void textReadOnlyWhenLoaded();
    void missingText();
    void checkBoxShowsFocusMark();

private:
    frmMOLVEXuklad &zMenu();

    std::unique_ptr<Srodowisko> m_s;
};

void TestFrmMOLVEXuklad::init()
{
    m_s = std::make_unique<Srodowisko>();
    m_s->zapiszTekst(tekst, QStringLiteral("Palce wskazujące na F i J.\r\n\r\n  Kciuki na spacji."));
}

frmMOLVEXuklad &TestFrmMOLVEXuklad::zMenu()
{
    frmMOLVEXuklad::instancja().Show();
    return frmMOLVEXuklad::instancja();
}

void TestFrmMOLVEXuklad::startUpKeepsWellFormedFile_data()
{
    QTest::addColumn<QByteArray>("plik");
    QTest::newRow("no final CR LF") << dobry;
    QTest::newRow("final CR LF") << dobry + "\r\n";
}

void TestFrmMOLVEXuklad::startUpKeepsWellFormedFile()
{
    QFETCH(QByteArray, plik);
    m_s->zapisz(ini, plik);

    frmIndex &f = frmIndex::instancja();
    f.Show();
    frmMOLVEXuklad *u = frmMOLVEXuklad::jesliIstnieje();
    QVERIFY(u);
    QVERIFY(u->isVisible());
    QCOMPARE(u->parentWidget(), &f);
    QCOMPARE(u->windowTitle(), QStringLiteral(" MOLVEX - układ"));
    QCOMPARE(u->klient()->size(), QSize(623, 540));
    QCOMPARE(u->chck->checkState(), Qt::Checked);
    QCOMPARE(u->Label1->Caption(), QStringLiteral("Palce wskazujące na F i J.\r\n\r\n  Kciuki na spacji."));
    QCOMPARE(u->Label1->text(), QStringLiteral("Palce wskazujące na F i J.\n\n  Kciuki na spacji."));
    QCOMPARE(u->Label2->Caption(), QStringLiteral("Czy znasz prawidłowy układ dłoni na klawiaturze?"));
    QVERIFY(m_s->komunikaty.isEmpty());
    QCOMPARE(m_s->czytaj(ini), plik);
}

void TestFrmMOLVEXuklad::firstLineAtLoad_data()
{
    QTest::addColumn<QByteArray>("plik");
    QTest::addColumn<bool>("zaznaczone");

    const QByteArray reszta = "\r\nstatystyki: tak\r\nbledynabierzaco: nie\r\n";
    QTest::newRow("padded on line") << "   intro: tak  " + reszta << true;
    QTest::newRow("off") << "intro: nie" + reszta << false;
    QTest::newRow("capital letter") << "Intro: tak" + reszta << false;
    QTest::newRow("no space after colon") << "intro:tak" + reszta << false;
    QTest::newRow("tab in front") << "\tintro: tak" + reszta << false;
    QTest::newRow("one line only") << QByteArray("intro: tak") << true;
}

// Opened from the menu: only line 1 decides the box. The tick's rewrite
// finds the line already reading as it would write it, blanks and all, so
// the load leaves the file as it was.
void TestFrmMOLVEXuklad::firstLineAtLoad()
{
    QFETCH(QByteArray, plik);
    QFETCH(bool, zaznaczone);
    m_s->zapisz(ini, plik);

    frmMOLVEXuklad &u = zMenu();
    QVERIFY(!u.parentWidget());
    QCOMPARE(u.chck->isChecked(), zaznaczone);
    QVERIFY(m_s->komunikaty.isEmpty());
    QCOMPARE(m_s->czytaj(ini), plik);
}

void TestFrmMOLVEXuklad::clickRewritesOnlyLineOne()
{
    m_s->zapisz(ini, dobry + "\r\n");
    frmMOLVEXuklad &u = zMenu();
    QTest::mouseClick(u.chck, Qt::LeftButton);
    QVERIFY(!u.chck->isChecked());
    QCOMPARE(m_s->czytaj(ini), "intro: nie\r\nstatystyki: nie\r\nbledynabierzaco: nie\r\n");

    // The next start no longer opens the window.
    Srodowisko::zamknijOkna();
    frmIndex::instancja().Show();
    QVERIFY(!frmMOLVEXuklad::jesliIstnieje());

    // Ticking it from the menu turns it back on.
    frmMOLVEXuklad &u2 = zMenu();
    QVERIFY(!u2.chck->isChecked());
    QTest::keyClick(u2.chck, Qt::Key_Space);
    QVERIFY(u2.chck->isChecked());
    QCOMPARE(m_s->czytaj(ini), dobry + "\r\n");
    QVERIFY(m_s->komunikaty.isEmpty());
}

void TestFrmMOLVEXuklad::emptyOrMissingSettings_data()
{
    QTest::addColumn<bool>("istnieje");
    QTest::newRow("empty") << true;
    QTest::newRow("missing") << false;
}

void TestFrmMOLVEXuklad::emptyOrMissingSettings()
{
    QFETCH(bool, istnieje);
    if (istnieje)
        m_s->zapisz(ini, QByteArray());

    // The message comes over the window, which already shows its text.
    bool widoczneZTekstem = false;
    m_s->odpowiedz = [&](const Komunikat &) {
        const frmMOLVEXuklad *u = frmMOLVEXuklad::jesliIstnieje();
        widoczneZTekstem = u && u->isVisible() && u->Label1->Caption().startsWith(QStringLiteral("Palce"));
        return Odpowiedz::OK;
    };
    frmMOLVEXuklad &u = zMenu();
    QVERIFY(widoczneZTekstem);
    QCOMPARE(m_s->komunikaty.size(), 1);
    QCOMPARE(m_s->komunikaty[0].tekst, QStringLiteral("Brak pliku konfiguracyjnego lub jest uszkodzony\nmolvex.ini"));
    QCOMPARE(m_s->komunikaty[0].tytul, QStringLiteral("Uwaga"));
    QCOMPARE(m_s->komunikaty[0].ikona, Ikona::Informacja);
    QVERIFY(!u.chck->isChecked());
    QVERIFY(u.isVisible());

    u.chck->click();
    QCOMPARE(m_s->komunikaty.size(), 2);
    QCOMPARE(m_s->komunikaty[1].tekst, m_s->komunikaty[0].tekst);
    QVERIFY(u.chck->isChecked());
    QCOMPARE(m_s->istnieje(ini), istnieje);
    QCOMPARE(m_s->czytaj(ini), QByteArray());
}

void TestFrmMOLVEXuklad::textReadOnlyWhenLoaded()
{
    m_s->zapisz(ini, "intro: nie\r\nstatystyki: nie\r\nbledynabierzaco: nie");
    frmMOLVEXuklad &u = zMenu();
    QTest::mouseClick(u.chck, Qt::LeftButton);
    QCOMPARE(m_s->czytaj(ini), dobry);

    // Shown again while open: neither file is read again.
    m_s->zapiszTekst(tekst, QStringLiteral("Nowy tekst"));
    m_s->zapisz(ini, "intro: nie\r\nstatystyki: nie\r\nbledynabierzaco: nie");
    frmIndex::instancja().Show();
    frmIndex::instancja().mnumolvexuklad->trigger();
    QCOMPARE(&frmMOLVEXuklad::instancja(), &u);
    QVERIFY(u.Label1->Caption().startsWith(QStringLiteral("Palce")));
    QVERIFY(u.chck->isChecked());

    // Closed by its close box and opened again: a fresh load reads both.
    u.close();
    przetworzZdarzenia();
    QVERIFY(!frmMOLVEXuklad::jesliIstnieje());
    frmIndex::instancja().mnumolvexuklad->trigger();
    frmMOLVEXuklad &nowe = frmMOLVEXuklad::instancja();
    QVERIFY(nowe.isVisible());
    QCOMPARE(nowe.Label1->Caption(), QStringLiteral("Nowy tekst"));
    QVERIFY(!nowe.chck->isChecked());
}

void TestFrmMOLVEXuklad::missingText()
{
    m_s->usun(tekst);
    m_s->zapisz(ini, dobry);
    frmMOLVEXuklad &u = zMenu();
    QVERIFY(u.isVisible());
    QVERIFY(u.Label1->Caption().contains(tekst));
    QVERIFY(u.chck->isChecked());
    QVERIFY(m_s->komunikaty.isEmpty());
}

// The check box has the focus when the window opens and shows it, so the
// learner sees what Space will change.
void TestFrmMOLVEXuklad::checkBoxShowsFocusMark()
{
    m_s->zapisz(ini, dobry);
    frmMOLVEXuklad &u = zMenu();
    QVERIFY(QTest::qWaitForWindowActive(&u));
    QTRY_VERIFY(u.chck->hasFocus());
    const QImage zFokusem = u.chck->grab().toImage();
    u.chck->clearFocus();
    QVERIFY(!u.chck->hasFocus());
    QVERIFY(u.chck->grab().toImage() != zFokusem);
}

QTEST_MAIN(TestFrmMOLVEXuklad)
#include "tst_frmmolvexuklad.moc"
