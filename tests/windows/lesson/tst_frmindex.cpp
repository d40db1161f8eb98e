// The lesson window driven offscreen: idle state and "Next", F1 and Esc,
// the settings at load, the mode buttons, activation versus message boxes,
// whole exercises in every mode with their records, the Stop-mode key
// check, and the window used from the keyboard alone (focus, menus, Alt,
// composed characters). Clock ticks are called directly so that the tests
// do not depend on the machine's speed; one test lets the real clock run
// while keys come faster than it ticks.
#include "czasomierz.h"
#include "etykieta.h"
#include "frmindex.h"
#include "frmmolvex.h"
#include "frmmolvexuklad.h"
#include "module1.h"
#include "pelnydysk.h"
#include "plikspecjalny.h"
#include "plikwpisow.h"
#include "poletekstowe.h"
#include "srodowisko.h"
#include "zatrzymanakopia.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <optional>

namespace {

const QByteArray iniWlaczone = "intro: nie\r\nstatystyki: nie\r\nbledynabierzaco: tak\r\n";

const QString lekcje = QStringLiteral(
    "Lekcja 1 ASDF\r\nPierwsza lekcja\r\nala ma kota\r\n"
    "Lekcja 2 JKL\r\nDruga lekcja\r\njkl; jkl;\r\n"
    "Lekcja 3 wszystkie\r\nTrzecia lekcja\r\nala ma\r\n"
    "Lekcja 4 GH\r\nCzwarta lekcja\r\nala ma \r\n");

QString testy()
{
    QString t = QStringLiteral("Naglowek, nie test\r\n");
    for (int i = 1; i <= 11; ++i)
        t += QStringLiteral("test numer %1 zażółć\r\n").arg(i);
    return t;
}

} // namespace

class TestFrmIndex : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void idleStateAfterLoad();
    void settingsAtLoad_data();
    void settingsAtLoad();
    void settingsOnDiskThatTakesNoWrite_data();
    void settingsOnDiskThatTakesNoWrite();
    void handPlacementOpensAtStart();
    void nextAfterFinishedExercise();
    void resetOfFilledBoxRunsChangeHandler();
    void keysOfTheWindow();
    void closeBoxEndsProgram();
    void clearedHooksRestoreDefaults();
    void modeButtonsFocusOnlyEnabledBox();
    void messageBoxDoesNotRepeatActivation();
    void altKeysOpenMenus();

    void lessonsTakeTheirLines();
    void testsDrawSameSequenceAndStoreTitle();
    void missingOrShortTextFileLeavesIdle_data();
    void missingOrShortTextFileLeavesIdle();
    void wholeExerciseFreeMode();
    void runModeVerdict();
    void pasteEndsAtOnceAndEnterCountsTwo();
    void clockSpeedAndMenus();
    void clockKeepsItsRhythmUnderFastKeys();
    void exerciseEndingBeforeFirstTick();
    void failedAppendKeepsRecords_data();
    void failedAppendKeepsRecords();

    void stopModeRightAndWrongKeys();
    void stopModeLockLiftedWithoutClock();
    void stopModeRightKeyAfterSlipEntered();
    void stopModePastTheEnd();
    void stopModeLastCharacterEnds();
    void stopModePasteAndDeletionRefused();
    void contextMenuEditsJudgedAsKeys_data();
    void contextMenuEditsJudgedAsKeys();
    void contextMenuInPolish();
    void countsBeyondSixteenBits();

    void resultStaysAfterTheEnd();
    void modeButtonsGiveFocusToBox_data();
    void modeButtonsGiveFocusToBox();
    void menusFromKeyboard();
    void escLeavesMenuBarFirst();
    void altLetterEntersNothing();
    void stopModeChecksComposedText();
    void ctrlTabEntersTab();
    void shippedTitlesFitOneLine();
    void longNameCutAtTheEdge();
    void speedPerMinuteFitsOneLine();
    void typedTextAfterTheEndInReadableGrey();

private:
    frmIndex &zaladuj(const QByteArray &ini = iniWlaczone);
    void wpisz(frmIndex &f, const QString &tekst);
    void klawisz(frmIndex &f, Qt::Key k, const QString &tekst = QString(), Qt::KeyboardModifiers m = Qt::NoModifier);
    QList<WpisStatystyki> wpisy() const;
    // Keys as the keyboard sends them: to the window that has the keyboard
    // (an open menu's included), through Qt's own key handling.
    void nacisnij(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier, const QString &tekst = QString());
    void pisz(const QString &tekst);
    // What a dead key or an input method hands over: a commit to the
    // control that has the focus.
    void zatwierdz(const QString &tekst);
    void lekcjaPierwsza(const QString &tekst);

    std::unique_ptr<Srodowisko> m_s;
};

void TestFrmIndex::init()
{
    m_s = std::make_unique<Srodowisko>();
    m_s->zapiszTekst(QStringLiteral("txtLekcje.txt"), lekcje);
    m_s->zapiszTekst(QStringLiteral("txtTesty.txt"), testy());
    QLocale::setDefault(QLocale::c());
}

void TestFrmIndex::cleanup()
{
    m_s.reset();
}

frmIndex &TestFrmIndex::zaladuj(const QByteArray &ini)
{
    m_s->zapisz(QStringLiteral("molvex.ini"), ini);
    frmIndex &f = frmIndex::instancja();
    f.Show();
    if (f.windowHandle())
        f.windowHandle()->requestActivate();
    // Not every test leaves the lesson window active (an owned window may be).
    (void)QTest::qWaitForWindowActive(&f, 1000);
    return f;
}

void TestFrmIndex::wpisz(frmIndex &f, const QString &tekst)
{
    for (QChar c : tekst)
        klawisz(f, c == u' ' ? Qt::Key_Space : Qt::Key_unknown, QString(c));
}

void TestFrmIndex::klawisz(frmIndex &f, Qt::Key k, const QString &tekst, Qt::KeyboardModifiers m)
{
    QKeyEvent press(QEvent::KeyPress, k, m, tekst);
    QKeyEvent release(QEvent::KeyRelease, k, m, tekst);
    QWindow *w = f.windowHandle();
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
}

void TestFrmIndex::nacisnij(Qt::Key k, Qt::KeyboardModifiers m, const QString &tekst)
{
    QWindow *w = QGuiApplication::focusWindow();
    QVERIFY(w);
    if (tekst.isNull())
        QTest::keyClick(w, k, m);
    else
        QTest::sendKeyEvent(QTest::Click, w, k, tekst, m);
}

void TestFrmIndex::pisz(const QString &tekst)
{
    for (QChar c : tekst)
        nacisnij(c == u' ' ? Qt::Key_Space : Qt::Key_unknown, Qt::NoModifier, QString(c));
}

void TestFrmIndex::zatwierdz(const QString &tekst)
{
    QInputMethodEvent e;
    e.setCommitString(tekst);
    QVERIFY(QGuiApplication::focusObject());
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &e);
}

void TestFrmIndex::lekcjaPierwsza(const QString &tekst)
{
    m_s->zapiszTekst(QStringLiteral("txtLekcje.txt"),
                     QStringLiteral("Lekcja 1\r\nPierwsza lekcja\r\n") + tekst + QStringLiteral("\r\n"));
}

QList<WpisStatystyki> TestFrmIndex::wpisy() const
{
    QList<WpisStatystyki> lista;
    const QByteArray b = m_s->czytaj(plikStatystyk);
    for (qsizetype i = 0; i + WpisStatystyki::rozmiar <= b.size(); i += WpisStatystyki::rozmiar)
        lista.append(wpisZBajtow(QByteArrayView(b).sliced(i, WpisStatystyki::rozmiar)));
    return lista;
}

void TestFrmIndex::idleStateAfterLoad()
{
    Module1::imie = QStringLiteral("  Ala ");
    frmIndex &f = zaladuj(iniWlaczone);
    QCOMPARE(f.Label1->Caption(), QStringLiteral("\r\n  Wybierz Lekcje [ Alt + L ]\r\n  lub Test [ Alt + T ]\r\n  i sprawdz się, albo zacznij naukę."));
    QCOMPARE(f.Label1->text().split(u'\n').size(), 4);
    QCOMPARE(f.Label2->Caption(), QStringLiteral("ZACZNIJ BEZBŁĘDNIE PRZEPISYWAĆ TEKST PONIŻEJ:"));
    QCOMPARE(f.lblImieShow->Caption(), QStringLiteral("  Ala "));
    QCOMPARE(f.lblprocent->Caption(), QStringLiteral("%"));
    QCOMPARE(f.lblCzas->Caption(), QStringLiteral("Czas: 00:00:0"));
    QCOMPARE(f.Label5->Caption(), QStringLiteral("Wciśnięto: "));
    QCOMPARE(f.Label7->Caption(), QStringLiteral("Następne: "));
    QCOMPARE(f.Label8->Caption(), QString());
    QCOMPARE(f.Label4->Caption(), QStringLiteral("00:00:0"));
    QCOMPARE(f.lblJakiT->Caption(), QStringLiteral("Lekcja lub Test?"));
    QCOMPARE(f.lblJileZnakow->Caption(), QStringLiteral("Ile znaków?"));
    QCOMPARE(f.Label3->Caption(), QStringLiteral("OK/NO"));
    QVERIFY(!f.labok->isVisible() && !f.labgo->isVisible() && !f.labgokrop->isVisible());
    QVERIFY(!f.Text1->isEnabled());
    QVERIFY(!f.tmrCzas->Enabled());
    QVERIFY(f.Option1->isChecked());
    QVERIFY(f.KeyPreview);
    QCOMPARE(f.windowTitle(), QStringLiteral(" MOLVEX - nauka pisania na klawiaturze v1.1"));
    QCOMPARE(f.klient()->size(), QSize(642, 525));
    QVERIFY(!f.Check1->isVisible() && !f.Check1->isEnabled());
    QCOMPARE(f.mnulekcja->text(), QStringLiteral("Lekcja [Alt+L]"));
    QCOMPARE(f.mnuzamknij->text(), QStringLiteral("Zamknij [Esc]"));
    QVERIFY(m_s->komunikaty.isEmpty());
}

void TestFrmIndex::settingsAtLoad_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("komunikaty");
    QTest::addColumn<bool>("zaznaczone");

    QTest::newRow("line 3 on, no final CR LF") << QByteArray("intro: nie\r\nstatystyki: nie\r\nbledynabierzaco: tak") << 0 << true;
    QTest::newRow("line 3 on with blanks") << QByteArray("intro: nie\r\nstatystyki: nie\r\n  bledynabierzaco: tak ") << 0 << true;
    QTest::newRow("line 3 off") << QByteArray("intro: nie\r\nstatystyki: nie\r\nbledynabierzaco: nie\r\n") << 0 << false;
    QTest::newRow("line 3 capital") << QByteArray("intro: nie\r\nstatystyki: nie\r\nBledynabierzaco: tak") << 0 << false;
    QTest::newRow("empty file") << QByteArray() << 1 << false;
    QTest::newRow("two lines") << QByteArray("intro: nie\r\nstatystyki: tak") << 1 << false;
    QTest::newRow("lone LF separators") << QByteArray("intro: nie\nstatystyki: nie\nbledynabierzaco: tak") << 1 << false;
}

void TestFrmIndex::settingsAtLoad()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, komunikaty);
    QFETCH(bool, zaznaczone);

    frmIndex &f = zaladuj(ini);
    QCOMPARE(m_s->komunikaty.size(), komunikaty);
    if (komunikaty) {
        QCOMPARE(m_s->komunikaty.first().tekst, QStringLiteral("Brak pliku konfiguracyjnego lub jest uszkodzony\nmolvex.ini"));
        QCOMPARE(m_s->komunikaty.first().tytul, QStringLiteral("Uwaga"));
        QCOMPARE(m_s->komunikaty.first().ikona, Ikona::Informacja);
    }
    QCOMPARE(f.Check1->isChecked(), zaznaczone);
    QVERIFY(f.Option1->isChecked());
    QVERIFY(!frmMOLVEXuklad::jesliIstnieje() || !frmMOLVEXuklad::jesliIstnieje()->isVisible());
    // The tick's rewrite finds line 3 already reading as the on text, with
    // its blanks too, and leaves the file as it was.
    QCOMPARE(m_s->czytaj(QStringLiteral("molvex.ini")), ini);
}

void TestFrmIndex::settingsOnDiskThatTakesNoWrite_data()
{
    QTest::addColumn<bool>("pelny"); // a full disk, else a read-only file system
    QTest::addColumn<QString>("powod");
    QTest::newRow("full disk") << true << QStringLiteral("brak miejsca na dysku");
    QTest::newRow("read-only file system") << false << QStringLiteral("system plików jest tylko do odczytu");
}

// The ticks at load find their lines as they would write them: nothing is
// written, so a disk that takes no write shows no message. A real change
// still meets the disk, and its failure is told.
void TestFrmIndex::settingsOnDiskThatTakesNoWrite()
{
    QFETCH(bool, pelny);
    QFETCH(QString, powod);
    PelnySystemPlikow dysk(m_s->sciezka(QStringLiteral("dysk")));
    if (!dysk.ok())
        QSKIP("this process may not mount a file system");
    const QByteArray ini = "intro: tak\r\nstatystyki: tak\r\nbledynabierzaco: tak\r\n";
    const QString plikIni = dysk.sciezka(QStringLiteral("molvex.ini"));
    QVERIFY(QFile::copy(QStringLiteral(MOLVEX_DATA_DIR "/txtMolvexUklad.txt"),
                        dysk.sciezka(QStringLiteral("txtMolvexUklad.txt"))));
    zapiszPlik(plikIni, ini);
    QVERIFY(QDir::setCurrent(dysk.sciezka(QString())));
    const auto powrot = qScopeGuard([this] { QDir::setCurrent(m_s->sciezka(QString())); });
    QVERIFY(pelny ? dysk.zapelnij() : dysk.tylkoDoOdczytu());

    frmIndex &f = frmIndex::instancja();
    f.Show();
    QVERIFY(m_s->komunikaty.isEmpty());
    QVERIFY(f.Check1->isChecked());
    frmMOLVEXuklad *u = frmMOLVEXuklad::jesliIstnieje();
    QVERIFY(u && u->isVisible() && u->chck->isChecked());
    QCOMPARE(czytajPlik(plikIni), ini);

    QTest::mouseClick(u->chck, Qt::LeftButton);
    QVERIFY(!u->chck->isChecked());
    QCOMPARE(m_s->komunikaty.size(), 1);
    QCOMPARE(m_s->komunikaty.at(0).tekst, QStringLiteral("Nie można zapisać ustawienia w pliku molvex.ini:\n") + powod
                                             + QStringLiteral("\nPlik pozostał bez zmian."));
    QCOMPARE(czytajPlik(plikIni), ini);
}

void TestFrmIndex::handPlacementOpensAtStart()
{
    const QByteArray ini = "intro: tak\r\nstatystyki: tak\r\nbledynabierzaco: tak\r\n";
    frmIndex &f = zaladuj(ini);
    frmMOLVEXuklad *u = frmMOLVEXuklad::jesliIstnieje();
    QVERIFY(u && u->isVisible());
    QCOMPARE(u->parentWidget(), &f);
    QVERIFY(f.Check1->isChecked());
    QCOMPARE(m_s->czytaj(QStringLiteral("molvex.ini")), ini);

    f.mnumolvexuklad->trigger();
    QCOMPARE(frmMOLVEXuklad::jesliIstnieje(), u);
}

void TestFrmIndex::nextAfterFinishedExercise()
{
    frmIndex &f = zaladuj();
    f.mnuKLasdf->trigger();
    wpisz(f, QStringLiteral("ala ma"));
    f.tmrCzas_Timer();
    wpisz(f, QStringLiteral(" kota"));
    QVERIFY(f.labok->isVisible());
    const QString czasDuzy = f.Label4->Caption();

    f.Command1->click();
    QVERIFY(!f.tmrCzas->Enabled());
    QVERIFY(!f.labgo->isVisible() && !f.labgokrop->isVisible());
    QCOMPARE(f.Text1->Text(), QString());
    QCOMPARE(f.lblprocent->Caption(), QStringLiteral("%"));
    QCOMPARE(f.lblWynik->Caption(), QStringLiteral("Znaków na sekundę:"));
    QCOMPARE(f.lblWynik60->Caption(), QStringLiteral("Znaków na minutę:"));
    QCOMPARE(f.lblCzas->Caption(), QStringLiteral("Czas: 00:00:0"));
    QCOMPARE(f.Label4->Caption(), czasDuzy);
    QCOMPARE(f.lblJakiT->Caption(), QStringLiteral("Pierwsza lekcja"));
    QCOMPARE(f.lblJileZnakow->Caption(), QStringLiteral("11 : znaków "));
    QVERIFY(f.mnulekcja->isEnabled() && f.mnutest->isEnabled());
    QVERIFY(!f.Text1->isEnabled());
}

void TestFrmIndex::resetOfFilledBoxRunsChangeHandler()
{
    frmIndex &f = zaladuj();
    f.mnuKLasdf->trigger();
    wpisz(f, QStringLiteral("al"));
    f.Resetuj();
    // Emptying the box ran the change handler: the clock and "GO!" are on.
    QVERIFY(f.tmrCzas->Enabled());
    QVERIFY(f.labgo->isVisible() && f.labgokrop->isVisible());
    QCOMPARE(f.dlugoscWpisu, qint16(0));
    QCOMPARE(f.Label5->Caption(), QStringLiteral("Wciśnięto: "));

    f.Command1->click();
    QVERIFY(!f.tmrCzas->Enabled());
    QVERIFY(!f.labgo->isVisible());

    // With an empty box nothing runs.
    f.Command1->click();
    QVERIFY(!f.tmrCzas->Enabled());
    QVERIFY(!f.labgo->isVisible());
}

void TestFrmIndex::keysOfTheWindow()
{
    frmIndex &f = zaladuj();
    f.mnuKLasdf->trigger();
    klawisz(f, Qt::Key_F1, QString(), Qt::ShiftModifier);
    QCOMPARE(m_s->komunikaty.size(), 1);
    QCOMPARE(m_s->komunikaty.at(0).tekst, QStringLiteral("F1 - Pomoc"));
    QCOMPARE(m_s->komunikaty.at(0).tytul, QStringLiteral("MOLVEX"));
    QCOMPARE(m_s->komunikaty.at(0).ikona, Ikona::Brak);
    QCOMPARE(m_s->komunikaty.at(0).przyciski, Przyciski::OK);

    wpisz(f, QStringLiteral("a"));
    QCOMPARE(m_s->zakonczenia, 0);
    klawisz(f, Qt::Key_Escape, QString(), Qt::ShiftModifier);
    QCOMPARE(m_s->zakonczenia, 1);
    QVERIFY(!f.isVisible());
    przetworzZdarzenia();
    QVERIFY(!frmIndex::jesliIstnieje());
    QVERIFY(!m_s->istnieje(plikStatystyk) || m_s->czytaj(plikStatystyk).isEmpty());
}

void TestFrmIndex::closeBoxEndsProgram()
{
    frmIndex &f = zaladuj();
    f.close();
    QCOMPARE(m_s->zakonczenia, 1);
    przetworzZdarzenia();
    QVERIFY(!frmIndex::jesliIstnieje());
}

// With the tests' hooks cleared, F1 shows a real box, and Esc quits the
// program's event loop.
void TestFrmIndex::clearedHooksRestoreDefaults()
{
    frmIndex &f = zaladuj();
    ustawOdpowiadacz({});
    QStringList pokazane;
    QTimer zamykanie;
    connect(&zamykanie, &QTimer::timeout, [&pokazane] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); box && box->isVisible()) {
            pokazane << box->text();
            box->buttons().constFirst()->click();
        }
    });
    zamykanie.start(10);
    klawisz(f, Qt::Key_F1);
    zamykanie.stop();
    QCOMPARE(pokazane, QStringList{QStringLiteral("F1 - Pomoc")});
    QVERIFY(m_s->komunikaty.isEmpty());

    Okno::ustawKoniec({});
    const auto przywroc = qScopeGuard([s = m_s.get()] { Okno::ustawKoniec([s] { ++s->zakonczenia; }); });
    QTimer::singleShot(0, &f, [this, &f] { klawisz(f, Qt::Key_Escape); });
    QTimer straz;
    straz.setSingleShot(true);
    connect(&straz, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    straz.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!frmIndex::jesliIstnieje());
    QCOMPARE(m_s->zakonczenia, 0);
}

void TestFrmIndex::modeButtonsFocusOnlyEnabledBox()
{
    frmIndex &f = zaladuj();
    f.Command1->setFocus();
    f.Option2->click();
    QVERIFY(f.Option2->isChecked());
    QVERIFY(!f.Text1->hasFocus());

    f.mnuKLasdf->trigger();
    f.Command1->setFocus();
    f.Option3->click();
    QVERIFY(f.Text1->hasFocus());
    // Clicking the selected button again also gives the focus back.
    f.Command1->setFocus();
    f.Option3->click();
    QVERIFY(f.Text1->hasFocus());
}

namespace {

class OknoProbne : public JednoOkno<OknoProbne>
{
public:
    OknoProbne()
        : JednoOkno(QStringLiteral("probne"), 3000, 2000)
    {
    }
    int aktywacje = 0;

protected:
    void Form_Activate() override { ++aktywacje; }
};

} // namespace

void TestFrmIndex::messageBoxDoesNotRepeatActivation()
{
    frmIndex &f = zaladuj();
    OknoProbne &p = OknoProbne::instancja();
    p.Show();
    QCOMPARE(p.aktywacje, 1);
    QTRY_VERIFY(p.isActiveWindow());

    // A real modal box, closed by a click; focus comes back to the window
    // that showed it without a second activation.
    ustawOdpowiadacz({});
    QTimer klikacz;
    klikacz.setInterval(20);
    connect(&klikacz, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            QCOMPARE(box->windowTitle(), QStringLiteral("MOLVEX"));
            box->buttons().first()->click();
        }
    });
    klikacz.start();
    MsgBox(&p, QStringLiteral("pytanie"));
    klikacz.stop();
    QTRY_VERIFY(p.isActiveWindow());
    QTest::qWait(50);
    QCOMPARE(p.aktywacje, 1);

    // Switching to the lesson window and back is an activation.
    f.activateWindow();
    QTRY_VERIFY(f.isActiveWindow());
    p.activateWindow();
    QTRY_COMPARE(p.aktywacje, 2);

    // Showing the window that is already active is not.
    p.Show();
    QCOMPARE(p.aktywacje, 2);
}

void TestFrmIndex::altKeysOpenMenus()
{
    frmIndex &f = zaladuj();
    klawisz(f, Qt::Key_T, QStringLiteral("t"), Qt::AltModifier);
    QVERIFY(f.lblJakiT->Caption().startsWith(QStringLiteral("Test nr ")));
    QVERIFY(f.Text1->isEnabled());

    wpisz(f, QStringLiteral("x"));
    f.tmrCzas_Timer();
    const QString tytul = f.lblJakiT->Caption();
    klawisz(f, Qt::Key_T, QStringLiteral("t"), Qt::AltModifier);
    QCOMPARE(f.lblJakiT->Caption(), tytul); // disabled while the exercise runs
    QCOMPARE(f.mnutest->text(), QStringLiteral("Test losowy [Alt+T]"));
}

void TestFrmIndex::lessonsTakeTheirLines()
{
    frmIndex &f = zaladuj();
    f.mnuKLasdfjkl->trigger();
    QCOMPARE(f.nazwaLekcji, QStringLiteral("Lekcja 3 wszystkie"));
    QCOMPARE(f.lblJakiT->Caption(), QStringLiteral("Trzecia lekcja"));
    QCOMPARE(f.tekstLekcji, QStringLiteral("ala ma"));
    QCOMPARE(f.Label1->Caption(), QStringLiteral("ala ma"));
    QCOMPARE(f.lblJileZnakow->Caption(), QStringLiteral("6 : znaków "));
    QCOMPARE(f.Label8->Caption(), QStringLiteral("a"));
    QVERIFY(f.Text1->isEnabled() && f.Text1->hasFocus());

    // Lesson 2 while lesson 3 waits: reset in between, new title and text.
    f.mnuKLjkl->trigger();
    QCOMPARE(f.lblJakiT->Caption(), QStringLiteral("Druga lekcja"));
    QCOMPARE(f.Label1->Caption(), QStringLiteral("jkl; jkl;"));
    f.mnuKLgh->trigger();
    QCOMPARE(f.tekstLekcji, QStringLiteral("ala ma "));
}

void TestFrmIndex::testsDrawSameSequenceAndStoreTitle()
{
    frmIndex &f = zaladuj();
    QList<QString> pierwsze;
    for (int i = 0; i < 5; ++i) {
        f.mnutest->trigger();
        const QString tytul = f.lblJakiT->Caption();
        QVERIFY(tytul.startsWith(QStringLiteral("Test nr ")));
        QCOMPARE(f.nazwaLekcji, tytul);
        const int nr = tytul.mid(8).toInt();
        QVERIFY(nr >= 1 && nr <= 11);
        QCOMPARE(f.tekstLekcji, QStringLiteral("test numer %1 zażółć").arg(nr));
        pierwsze.append(tytul);
    }
    // A new start of the program draws the same tests again.
    m_s.reset();
    init();
    frmIndex &g = zaladuj();
    for (int i = 0; i < 5; ++i) {
        g.mnutest->trigger();
        QCOMPARE(g.lblJakiT->Caption(), pierwsze.at(i));
    }
}

void TestFrmIndex::missingOrShortTextFileLeavesIdle_data()
{
    QTest::addColumn<QString>("plik");
    QTest::addColumn<QByteArray>("tresc");
    QTest::addColumn<bool>("test");

    QTest::newRow("lessons missing") << QStringLiteral("txtLekcje.txt") << QByteArray("-") << false;
    QTest::newRow("lessons empty") << QStringLiteral("txtLekcje.txt") << QByteArray() << false;
    QTest::newRow("lessons short") << QStringLiteral("txtLekcje.txt") << QByteArray("a\r\nb") << false;
    QTest::newRow("tests missing") << QStringLiteral("txtTesty.txt") << QByteArray("-") << true;
    QTest::newRow("tests short") << QStringLiteral("txtTesty.txt") << QByteArray("naglowek") << true;
    QTest::newRow("lessons a named pipe") << QStringLiteral("txtLekcje.txt") << QByteArray("|potok") << false;
    QTest::newRow("tests a link to /dev/zero") << QStringLiteral("txtTesty.txt") << QByteArray("|zero") << true;
    QTest::newRow("lesson text empty")
        << QStringLiteral("txtLekcje.txt") << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\nLekcja 4\r\nTytul\r\n")
        << false;
    QTest::newRow("test texts empty") << QStringLiteral("txtTesty.txt") << QByteArray("naglowek") + QByteArray("\r\n").repeated(11)
                                      << true;
}

void TestFrmIndex::missingOrShortTextFileLeavesIdle()
{
    QFETCH(QString, plik);
    QFETCH(QByteArray, tresc);
    QFETCH(bool, test);

    const bool specjalny = tresc.startsWith('|');
    if (tresc == "-" || specjalny)
        m_s->usun(plik);
    else
        m_s->zapisz(plik, tresc);
    if (specjalny)
        QVERIFY(utworzSpecjalny(m_s->sciezka(plik), tresc == "|potok" ? Specjalny::Potok : Specjalny::Zero));
    frmIndex &f = zaladuj();
    if (test)
        f.mnutest->trigger();
    else
        f.mnuKLgh->trigger();
    QCOMPARE(m_s->komunikaty.size(), 1);
    QVERIFY(m_s->komunikaty.at(0).tekst.contains(plik));
    if (specjalny)
        QVERIFY(m_s->komunikaty.at(0).tekst.contains(QStringLiteral("(to nie jest zwykły plik)")));
    QVERIFY(!f.Text1->isEnabled());
    QVERIFY(f.Label1->Caption().contains(QStringLiteral("Wybierz Lekcje")));
    QVERIFY(f.mnulekcja->isEnabled());
    // Keys start nothing and store nothing.
    wpisz(f, QStringLiteral("a "));
    QVERIFY(!f.tmrCzas->Enabled());
    QVERIFY(wpisy().isEmpty());
}

void TestFrmIndex::wholeExerciseFreeMode()
{
    Module1::imie = QStringLiteral(" Jan Kowalski");
    frmIndex &f = zaladuj();
    f.mnuKLasdf->trigger();
    wpisz(f, QStringLiteral("ala ma"));
    for (int i = 0; i < 12; ++i)
        f.tmrCzas_Timer();
    QVERIFY(!f.mnulekcja->isEnabled() && !f.mnutest->isEnabled());
    QCOMPARE(f.Label5->Caption(), QString());
    wpisz(f, QStringLiteral(" kotx"));
    QVERIFY(!f.labok->isVisible());
    wpisz(f, QStringLiteral("a"));

    QVERIFY(f.labok->isVisible());
    QVERIFY(!f.labgo->isVisible() && !f.labgokrop->isVisible());
    QVERIFY(!f.Text1->isEnabled());
    QVERIFY(!f.tmrCzas->Enabled());
    QCOMPARE(f.lblprocent->Caption(), QStringLiteral("Słów: 3\rPoprawnie: 2\rPoprawność: 67%"));
    QVERIFY(!f.mnulekcja->isEnabled() && !f.mnutest->isEnabled());
    QVERIFY(f.mnustatystyki->isEnabled());

    const QList<WpisStatystyki> lista = wpisy();
    QCOMPARE(lista.size(), 1);
    QCOMPARE(m_s->czytaj(plikStatystyk).size(), 123);
    const WpisStatystyki &w = lista.first();
    QCOMPARE(w.Data, double(QDate(1899, 12, 30).daysTo(QDate::currentDate())));
    QCOMPARE(w.tagGodziny, quint16(7));
    QVERIFY(w.Godzina >= 0 && w.Godzina < 1);
    QCOMPARE(w.Lekcja, QStringLiteral("Lekcja 1 ASDF  "));
    QCOMPARE(w.Czas, QStringLiteral("00:01:2   "));
    QCOMPARE(w.IloscZnakow, qint16(11));
    QCOMPARE(w.Procent, float(200.0 / 3.0));
    QCOMPARE(w.ZnakowNaSek, float(6.0 / 2.0));
    QCOMPARE(w.ZnakowNaMin, 180.0f);
    QCOMPARE(w.Osoba, QStringLiteral(" Jan Kowalski").leftJustified(60));

    // Finished: the box takes nothing, "Next" is the way on.
    wpisz(f, QStringLiteral("x"));
    QCOMPARE(wpisy().size(), 1);
    f.Command1->click();
    f.mnuKLasdf->trigger();
    wpisz(f, QStringLiteral("ala ma kota"));
    QCOMPARE(wpisy().size(), 2);
    QCOMPARE(f.lblprocent->Caption(), QStringLiteral("Słów: 3\rPoprawnie: 3\rPoprawność: 100%"));
}

void TestFrmIndex::runModeVerdict()
{
    frmIndex &f = zaladuj();
    f.mnuKLasdf->trigger();
    f.Option2->click();
    wpisz(f, QStringLiteral("al"));
    QCOMPARE(f.Label3->Caption(), QStringLiteral("Dobrze"));
    QCOMPARE(f.Label3->ForeColor(), QColor(0x00, 0x80, 0x00));
    QVERIFY(!f.Text1->FontBold());
    QCOMPARE(f.Text1->ForeColor(), QColor(Qt::black));
    QCOMPARE(f.Label5->Caption(), QString());

    wpisz(f, QStringLiteral("x"));
    QCOMPARE(f.Label3->Caption(), QStringLiteral("Błąd !"));
    QCOMPARE(f.Label3->ForeColor(), QColor(0xFF, 0x00, 0x00));
    QVERIFY(f.Text1->FontBold());
    QCOMPARE(f.Text1->ForeColor(), QColor(0xFF, 0x00, 0x00));

    for (int i = 0; i < 3; ++i)
        klawisz(f, Qt::Key_Backspace, QStringLiteral("\b"));
    QCOMPARE(f.Text1->Text(), QString());
    QCOMPARE(f.Label3->Caption(), QString());
    QVERIFY(f.Text1->FontBold());

    // Free mode, or the switch off: no verdict.
    f.Option1->click();
    wpisz(f, QStringLiteral("x"));
    QCOMPARE(f.Label3->Caption(), QString());
    QVERIFY(!f.Text1->FontBold());
}

void TestFrmIndex::pasteEndsAtOnceAndEnterCountsTwo()
{
    frmIndex &f = zaladuj();
    f.mnuKLasdf->trigger();
    wpisz(f, QStringLiteral("ala ma kotx"));
    klawisz(f, Qt::Key_Return, QStringLiteral("\r"));
    QCOMPARE(f.dlugoscWpisu, qint16(13));
    QCOMPARE(f.Text1->Text(), QStringLiteral("ala ma kotx\r\n"));
    QVERIFY(!f.labok->isVisible());
    // Backspace takes the whole line break away again.
    klawisz(f, Qt::Key_Backspace, QStringLiteral("\b"));
    QCOMPARE(f.dlugoscWpisu, qint16(11));
    QVERIFY(!f.labok->isVisible());
    // Exactly one character more than the expected text ends it.
    wpisz(f, QStringLiteral("a"));
    QCOMPARE(f.dlugoscWpisu, qint16(12));
    QVERIFY(f.labok->isVisible());

    f.Command1->click();
    f.mnuKLasdf->trigger();
    QApplication::clipboard()->setText(QStringLiteral("ala ma kota"));
    klawisz(f, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    QVERIFY(f.labok->isVisible());
    QCOMPARE(wpisy().size(), 2);

    f.Command1->click();
    f.mnuKLasdf->trigger();
    QApplication::clipboard()->setText(QStringLiteral("zupelnie inne slowa!"));
    klawisz(f, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    QCOMPARE(f.dlugoscWpisu, qint16(20));
    QVERIFY(!f.labok->isVisible());
}

void TestFrmIndex::clockSpeedAndMenus()
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    frmIndex &f = zaladuj();
    f.mnuKLasdf->trigger();
    wpisz(f, QStringLiteral("ala"));
    QVERIFY(f.tmrCzas->Enabled());
    QVERIFY(f.mnulekcja->isEnabled());
    f.tmrCzas_Timer();
    QCOMPARE(f.lblCzas->Caption(), QStringLiteral("Czas: 00:00:1"));
    QCOMPARE(f.Label4->Caption(), QStringLiteral("00:00:1"));
    QCOMPARE(f.lblWynik->Caption(), QStringLiteral("Znaków na sekundę: 3,00\rWszystkich znaków: 3"));
    QCOMPARE(f.lblWynik60->Caption(), QStringLiteral("Znaków na minutę: 180"));
    QVERIFY(!f.mnulekcja->isEnabled() && !f.mnutest->isEnabled());
    for (int i = 1; i < 10; ++i)
        f.tmrCzas_Timer();
    QCOMPARE(f.lblCzas->Caption(), QStringLiteral("Czas: 00:01:0"));
    QCOMPARE(f.lblWynik->Caption(), QStringLiteral("Znaków na sekundę: 1,50\rWszystkich znaków: 3"));

    // Deleting everything while the clock runs.
    for (int i = 0; i < 3; ++i)
        klawisz(f, Qt::Key_Backspace, QStringLiteral("\b"));
    f.tmrCzas_Timer();
    QCOMPARE(f.lblWynik->Caption(), QStringLiteral("Znaków na sekundę: 0,00\rWszystkich znaków: 0"));
    QCOMPARE(f.lblWynik60->Caption(), QStringLiteral("Znaków na minutę: 0"));
    QLocale::setDefault(QLocale::c());
}

// A learner typing faster than ten keys a second: every key switches the
// clock on again, and the clock must go on in its 100 ms rhythm rather than
// start its period anew at each key and never tick. It never ticks more
// often than the periods that have passed; how much less depends on the
// machine's load, so only a few ticks are asked for.
void TestFrmIndex::clockKeepsItsRhythmUnderFastKeys()
{
    lekcjaPierwsza(QString(200, u'a'));
    frmIndex &f = zaladuj();
    f.mnuKLasdf->trigger();
    QElapsedTimer zegar;
    zegar.start();
    for (int i = 0; i < 60; ++i) {
        wpisz(f, QStringLiteral("a"));
        QTest::qWait(30);
    }
    const qint64 ms = zegar.elapsed();
    QCOMPARE(f.Text1->Text(), QString(60, u'a'));

    const QStringList czas = f.lblCzas->Caption().mid(6).split(u':');
    QCOMPARE(czas.size(), 3);
    const int tykniecia = (czas.at(0).toInt() * 60 + czas.at(1).toInt()) * 10 + czas.at(2).toInt();
    const QByteArray opis = QStringLiteral("%1 after %2 ms of keys").arg(f.lblCzas->Caption()).arg(ms).toUtf8();
    QVERIFY2(tykniecia >= 5, opis.constData());
    QVERIFY2(tykniecia <= ms / 100 + 1, opis.constData());
}

void TestFrmIndex::exerciseEndingBeforeFirstTick()
{
    frmIndex &f = zaladuj();
    f.mnuKLasdf->trigger();
    QApplication::clipboard()->setText(QStringLiteral("ala ma kota"));
    klawisz(f, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    QVERIFY(f.labok->isVisible());
    const WpisStatystyki w = wpisy().last();
    QCOMPARE(w.Czas, QStringLiteral("00:00:0   "));
    // This exercise's own speed, as the first tick would have computed it.
    QCOMPARE(w.ZnakowNaSek, 11.0f);
    QCOMPARE(w.ZnakowNaMin, 660.0f);
}

void TestFrmIndex::failedAppendKeepsRecords_data()
{
    QTest::addColumn<int>("przeszkoda"); // 0 a directory, 1 a full disk, 2 a lock
    QTest::addColumn<QString>("powod");
    QTest::newRow("directory in its place") << 0 << QStringLiteral("to jest katalog, a nie plik");
    QTest::newRow("disk full") << 1 << QStringLiteral("plik przekroczyłby dopuszczalny rozmiar");
    // Given up on after a short wait, not after ten seconds.
    QTest::newRow("locked by a stopped copy")
        << 2 << QStringLiteral("plik jest w tej chwili używany przez inną kopię programu");
}

void TestFrmIndex::failedAppendKeepsRecords()
{
    QFETCH(int, przeszkoda);
    QFETCH(QString, powod);
    const bool katalog = przeszkoda == 0;
    const QByteArray stare(2 * WpisStatystyki::rozmiar, 'r');
    if (katalog)
        QDir().mkdir(m_s->sciezka(plikStatystyk));
    else
        m_s->zapisz(plikStatystyk, stare);
    std::optional<ZatrzymanaKopia> inna;
    if (przeszkoda == 2) {
        inna.emplace(m_s->sciezka(plikStatystyk));
        QVERIFY(inna->ok());
    }
    frmIndex &f = zaladuj();
    f.mnuKLasdf->trigger();
    wpisz(f, QStringLiteral("ala ma kot"));
    QElapsedTimer czas;
    czas.start();
    {
        LimitRozmiaru limit(przeszkoda == 1 ? rlim_t(stare.size() + 50) : RLIM_INFINITY);
        wpisz(f, QStringLiteral("a"));
    }
    QVERIFY2(czas.elapsed() < 8000, "waited as long as before");
    QVERIFY(f.labok->isVisible());
    QCOMPARE(m_s->komunikaty.size(), 1);
    QCOMPARE(m_s->komunikaty.at(0).tekst,
             QStringLiteral("Nie można zapisać wyniku w pliku osoby.db:\n") + powod
                 + QStringLiteral("\nWynik tego ćwiczenia nie został zapisany; wcześniej zapisane wyniki pozostały "
                                  "bez zmian."));
    if (katalog)
        QVERIFY(QFileInfo(m_s->sciezka(plikStatystyk)).isDir());
    else
        QCOMPARE(m_s->czytaj(plikStatystyk), stare);
}

void TestFrmIndex::stopModeRightAndWrongKeys()
{
    frmIndex &f = zaladuj();
    f.mnuKLasdfjkl->trigger(); // "ala ma"
    f.Option3->click();
    QCOMPARE(f.Label8->FontSize(), 39.75);

    wpisz(f, QStringLiteral("a"));
    QCOMPARE(f.Label5->Caption(), QStringLiteral("Wciśnięto: a"));
    QCOMPARE(f.Label7->Caption(), QStringLiteral("Następne: l"));
    QCOMPARE(f.Label8->Caption(), QStringLiteral("l"));
    QCOMPARE(f.Label8->ForeColor(), QColor(0x00, 0x80, 0x00));
    QCOMPARE(f.Label8->FontSize(), 40.0);
    QCOMPARE(f.Text1->Text(), QStringLiteral("a"));

    wpisz(f, QStringLiteral("l"));
    klawisz(f, Qt::Key_A, QStringLiteral("A"), Qt::ShiftModifier);
    QCOMPARE(f.Label5->Caption(), QStringLiteral("Wciśnięto: A"));
    QCOMPARE(f.Label7->Caption(), QStringLiteral("Następne: a"));
    QCOMPARE(f.Label8->ForeColor(), QColor(0xFF, 0x00, 0x00));
    QCOMPARE(f.Label8->FontSize(), 45.0);
    QVERIFY(f.Text1->Locked());
    QCOMPARE(f.Text1->Text(), QStringLiteral("al"));

    f.tmrCzas_Timer();
    QVERIFY(!f.Text1->Locked());
    wpisz(f, QStringLiteral("a"));
    QCOMPARE(f.Label7->Caption(), QStringLiteral("Następne: _"));
    QCOMPARE(f.Label8->Caption(), QStringLiteral("_"));

    // Backspace and Enter are keys like any other, and wrong.
    klawisz(f, Qt::Key_Backspace, QStringLiteral("\b"));
    QCOMPARE(f.Label5->Caption(), QStringLiteral("Wciśnięto: \b"));
    QCOMPARE(f.Text1->Text(), QStringLiteral("ala"));
    f.tmrCzas_Timer();
    klawisz(f, Qt::Key_Return, QStringLiteral("\r"));
    QCOMPARE(f.Label5->Caption(), QStringLiteral("Wciśnięto: \r"));
    QCOMPARE(f.Text1->Text(), QStringLiteral("ala"));
    QCOMPARE(f.Label7->Caption(), QStringLiteral("Następne: _"));

    // Colour and size stay across exercises and modes.
    f.Command1->click();
    f.Option1->click();
    f.mnuKLasdf->trigger();
    QCOMPARE(f.Label8->FontSize(), 45.0);
    QCOMPARE(f.Label8->ForeColor(), QColor(0xFF, 0x00, 0x00));
    QTRY_VERIFY_WITH_TIMEOUT(!f.Text1->Locked(), 1000);
    wpisz(f, QStringLiteral("a"));
    QCOMPARE(f.Label7->Caption(), QString());
}

void TestFrmIndex::stopModeLockLiftedWithoutClock()
{
    frmIndex &f = zaladuj();
    f.mnuKLasdf->trigger();
    f.Option3->click();
    wpisz(f, QStringLiteral("x"));
    QVERIFY(f.Text1->Locked());
    QVERIFY(!f.tmrCzas->Enabled());
    QTRY_VERIFY_WITH_TIMEOUT(!f.Text1->Locked(), 1000);
    QVERIFY(!f.tmrCzas->Enabled());
    QCOMPARE(f.lblCzas->Caption(), QStringLiteral("Czas: 00:00:0"));

    // A wrong key, then "Next" at once: the next exercise is not locked.
    wpisz(f, QStringLiteral("x"));
    f.Command1->click();
    f.mnuKLasdf->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!f.Text1->Locked(), 1000);
    wpisz(f, QStringLiteral("a"));
    QCOMPARE(f.Text1->Text(), QStringLiteral("a"));
}

// A slip locks the box against wrong keys only: the right key typed at once
// after it, before any tick, is entered as its labels say. A fast typist
// slipping before every character still ends the lesson at 100 %.
void TestFrmIndex::stopModeRightKeyAfterSlipEntered()
{
    frmIndex &f = zaladuj();
    f.mnuKLasdf->trigger(); // "ala ma kota"
    f.Option3->click();

    wpisz(f, QStringLiteral("qa"));
    QCOMPARE(f.Label7->Caption(), QStringLiteral("Następne: l"));
    QCOMPARE(f.Label8->ForeColor(), QColor(0x00, 0x80, 0x00));
    QCOMPARE(f.Text1->Text(), QStringLiteral("a"));
    QVERIFY(!f.Text1->Locked());
    // Two slips in a row are both refused; the lock still ends at the
    // right key.
    wpisz(f, QStringLiteral("qq"));
    QVERIFY(f.Text1->Locked());
    QCOMPARE(f.Text1->Text(), QStringLiteral("a"));

    for (QChar c : QStringLiteral("la ma kota"))
        wpisz(f, QStringLiteral("q") + c);

    QVERIFY(f.labok->isVisible());
    QCOMPARE(f.Text1->Text(), QStringLiteral("ala ma kota"));
    QCOMPARE(f.lblprocent->Caption(), QStringLiteral("Słów: 3\rPoprawnie: 3\rPoprawność: 100%"));
    const QList<WpisStatystyki> lista = wpisy();
    QCOMPARE(lista.size(), 1);
    QCOMPARE(lista.first().Procent, 100.0f);
    QCOMPARE(lista.first().IloscZnakow, qint16(11));
}

void TestFrmIndex::stopModePastTheEnd()
{
    frmIndex &f = zaladuj();
    f.mnuKLgh->trigger(); // "ala ma " ends in a blank
    f.Option3->click();
    wpisz(f, QStringLiteral("ala ma "));
    QVERIFY(!f.labok->isVisible());
    QCOMPARE(f.Label7->Caption(), QStringLiteral("Następne: "));
    f.tmrCzas_Timer();
    wpisz(f, QStringLiteral("x"));
    QCOMPARE(f.Label7->Caption(), QStringLiteral("Następne: "));
    QCOMPARE(f.Label8->Caption(), QString());
    QCOMPARE(f.Label8->ForeColor(), QColor(0xFF, 0x00, 0x00));
    QCOMPARE(f.Text1->Text(), QStringLiteral("ala ma "));
    // In Free mode the next character ends it.
    f.tmrCzas_Timer();
    f.Option1->click();
    wpisz(f, QStringLiteral("x"));
    QVERIFY(f.labok->isVisible());

    // A text already too long from another mode.
    f.Command1->click();
    f.mnuKLasdf->trigger();
    wpisz(f, QStringLiteral("xxxxxxxxxxx"));
    QVERIFY(!f.labok->isVisible());
    f.Option3->click();
    wpisz(f, QStringLiteral("a"));
    QCOMPARE(f.Label7->Caption(), QStringLiteral("Następne: "));
    QVERIFY(f.Text1->Locked());
}

void TestFrmIndex::stopModeLastCharacterEnds()
{
    frmIndex &f = zaladuj();
    f.mnuKLasdfjkl->trigger();
    f.Option3->click();
    wpisz(f, QStringLiteral("ala m"));
    wpisz(f, QStringLiteral("a"));
    QVERIFY(f.labok->isVisible());
    QCOMPARE(f.Label7->Caption(), QStringLiteral("Następne: "));
    QCOMPARE(f.Label8->Caption(), QString());
    QCOMPARE(f.Label8->ForeColor(), QColor(0x00, 0x80, 0x00));
}

namespace {

// Opens the input box's context menu and picks the entry of that caption,
// if any; gives the menu's captions (without their shortcuts; a separator
// as an empty one).
QStringList zMenu(frmIndex &f, const QString &pozycja = {})
{
    QStringList napisy;
    QTimer::singleShot(50, [pozycja, &napisy] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            for (QAction *a : popup->actions()) {
                napisy.append(a->text().section(u'\t', 0, 0));
                if (napisy.constLast() == pozycja && a->isVisible())
                    a->trigger();
            }
            popup->close();
        }
    });
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), f.Text1->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(f.Text1->viewport(), &menu);
    return napisy;
}

} // namespace

void TestFrmIndex::stopModePasteAndDeletionRefused()
{
    frmIndex &f = zaladuj();
    f.mnuKLasdf->trigger();
    f.Option3->click();
    QApplication::clipboard()->setText(QStringLiteral("a"));
    klawisz(f, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    QCOMPARE(f.Text1->Text(), QString());
    QVERIFY(f.Text1->Locked());
    f.tmrCzas_Timer();

    // A paste that does not come from a key (the context menu) is judged
    // as the same key.
    f.Text1->paste();
    QCOMPARE(f.Text1->Text(), QString());
    f.tmrCzas_Timer();

    wpisz(f, QStringLiteral("al"));
    f.Text1->moveCursor(QTextCursor::Start);
    klawisz(f, Qt::Key_Delete);
    QCOMPARE(f.Text1->Text(), QStringLiteral("al"));
    f.tmrCzas_Timer();

    // Cutting from the context menu is judged as Ctrl+X.
    f.Text1->selectAll();
    zMenu(f, QStringLiteral("W&ytnij"));
    QCOMPARE(f.Label5->Caption(), QStringLiteral("Wciśnięto: ") + QChar(24));
    QCOMPARE(f.Text1->Text(), QStringLiteral("al"));
    // The locked box still copies.
    QVERIFY(f.Text1->Locked());
    QApplication::clipboard()->clear();
    zMenu(f, QStringLiteral("S&kopiuj"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("al"));

    // In Free mode the same menu edits as usual.
    f.tmrCzas_Timer();
    f.Option1->click();
    f.Text1->selectAll();
    zMenu(f, QStringLiteral("W&ytnij"));
    QCOMPARE(f.Text1->Text(), QString());
}

void TestFrmIndex::contextMenuEditsJudgedAsKeys_data()
{
    QTest::addColumn<QString>("pozycja");
    QTest::addColumn<int>("kod");
    QTest::addColumn<bool>("cofniete"); // a step undone first, so that there is one to redo

    QTest::newRow("undo") << QStringLiteral("&Cofnij") << 26 << false;
    QTest::newRow("redo") << QStringLiteral("&Przywróć") << 25 << true;
    QTest::newRow("cut") << QStringLiteral("W&ytnij") << 24 << false;
    QTest::newRow("paste") << QStringLiteral("&Wklej") << 22 << false;
    QTest::newRow("delete") << QStringLiteral("Usuń") << 127 << false;
}

// Each edit of the input box's context menu is judged as the key that does
// the same: refused in Stop mode, done in Free mode.
void TestFrmIndex::contextMenuEditsJudgedAsKeys()
{
    QFETCH(QString, pozycja);
    QFETCH(int, kod);
    QFETCH(bool, cofniete);
    frmIndex &f = zaladuj();
    f.mnuKLasdf->trigger();
    f.Option3->click();
    QApplication::clipboard()->setText(QStringLiteral("x"));
    wpisz(f, QStringLiteral("al"));
    if (cofniete)
        f.Text1->undo();
    const QString przed = f.Text1->Text();

    f.Text1->selectAll();
    zMenu(f, pozycja);
    QCOMPARE(f.Label5->Caption(), QStringLiteral("Wciśnięto: ") + QChar(kod));
    QCOMPARE(f.Text1->Text(), przed);
    QVERIFY(f.Text1->Locked());

    f.tmrCzas_Timer();
    f.Option1->click();
    f.Text1->selectAll();
    zMenu(f, pozycja);
    QVERIFY(f.Text1->Text() != przed);
}

// The input box's menu reads as Qt's own menu does in Polish; a locked box
// offers only what leaves its text as it is.
void TestFrmIndex::contextMenuInPolish()
{
    frmIndex &f = zaladuj();
    f.mnuKLasdf->trigger();
    f.Option3->click();
    QCOMPARE(zMenu(f), QStringList({"&Cofnij", "&Przywróć", "", "W&ytnij", "S&kopiuj", "&Wklej", "Usuń", "",
                                    "Zaznacz wszystko"}));
    wpisz(f, QStringLiteral("x"));
    QVERIFY(f.Text1->Locked());
    QCOMPARE(zMenu(f), QStringList({"S&kopiuj", "", "Zaznacz wszystko"}));
}

void TestFrmIndex::countsBeyondSixteenBits()
{
    frmIndex &f = zaladuj();
    f.mnuKLasdf->trigger();
    QApplication::clipboard()->setText(QString(40000, u'x'));
    klawisz(f, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    QCOMPARE(f.dlugoscWpisu, qint16(32767));
    f.tmrCzas_Timer();
    QCOMPARE(f.lblWynik->Caption(), QStringLiteral("Znaków na sekundę: 32767.00\rWszystkich znaków: 32767"));

    f.Option3->click();
    wpisz(f, QStringLiteral("x"));
    QCOMPARE(f.pozycja, qint16(32767));
    QCOMPARE(f.Label7->Caption(), QStringLiteral("Następne: "));
    QVERIFY(f.Text1->Locked());
    QVERIFY(!f.labok->isVisible());
}

// The exercise ends while the learner types on: the next keys (a space, as
// a touch typist types after a word) press no button and leave the result.
void TestFrmIndex::resultStaysAfterTheEnd()
{
    frmIndex &f = zaladuj();
    f.mnuKLasdfjkl->trigger(); // "ala ma"
    pisz(QStringLiteral("ala ma"));
    QVERIFY(f.labok->isVisible());
    const QString wynik = f.lblprocent->Caption();
    const QString czas = f.lblCzas->Caption();

    pisz(QStringLiteral(" x"));
    nacisnij(Qt::Key_Return);
    QCOMPARE(f.lblprocent->Caption(), wynik);
    QCOMPARE(f.lblCzas->Caption(), czas);
    QCOMPARE(f.Text1->Text(), QStringLiteral("ala ma"));
    QVERIFY(f.labok->isVisible());
    QCOMPARE(wpisy().size(), 1);
    QWidget *fokus = QApplication::focusWidget();
    QVERIFY(fokus && fokus->window() == &f);
    QVERIFY(!qobject_cast<QAbstractButton *>(fokus));

    // Tab leads to "Next", and Enter presses it.
    nacisnij(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.Command1);
    nacisnij(Qt::Key_Return);
    QCOMPARE(f.lblprocent->Caption(), QStringLiteral("%"));
    QVERIFY(!f.labok->isVisible());
    QVERIFY(f.mnulekcja->isEnabled());
}

void TestFrmIndex::modeButtonsGiveFocusToBox_data()
{
    // Keys typed from the first mode button; 0 is a click of the mouse on
    // the third.
    QTest::addColumn<QList<int>>("klawisze");
    QTest::addColumn<int>("tryb"); // the button selected afterwards, 1 to 3

    QTest::newRow("Right arrow") << QList<int>{Qt::Key_Right} << 2;
    QTest::newRow("Right, back to the group, Left")
        << QList<int>{Qt::Key_Right, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Left} << 1;
    QTest::newRow("Space") << QList<int>{Qt::Key_Space} << 1;
    QTest::newRow("mouse") << QList<int>{0} << 3;
}

// However a mode is chosen, the learner types on into the input box.
void TestFrmIndex::modeButtonsGiveFocusToBox()
{
    QFETCH(QList<int>, klawisze);
    QFETCH(int, tryb);
    frmIndex &f = zaladuj();
    f.mnuKLasdf->trigger();
    QCOMPARE(QApplication::focusWidget(), f.Text1);
    nacisnij(Qt::Key_Tab);
    nacisnij(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.Option1);

    for (int klawisz : klawisze) {
        if (klawisz == 0)
            QTest::mouseClick(f.Option3, Qt::LeftButton);
        else
            nacisnij(Qt::Key(klawisz));
    }
    QVERIFY(QList<QRadioButton *>({f.Option1, f.Option2, f.Option3}).at(tryb - 1)->isChecked());
    QCOMPARE(QApplication::focusWidget(), f.Text1);
    pisz(QStringLiteral("a"));
    QCOMPARE(f.Text1->Text(), QStringLiteral("a"));
}

// Alt and the caption's letter open a menu with its first item highlighted.
void TestFrmIndex::menusFromKeyboard()
{
    frmIndex &f = zaladuj();
    QMenu *lekcje = f.mnulekcja->menu();
    nacisnij(Qt::Key_L, Qt::AltModifier);
    QVERIFY(lekcje->isVisible());
    QCOMPARE(lekcje->activeAction(), f.mnuKLasdf);
    nacisnij(Qt::Key_Return);
    QVERIFY(!lekcje->isVisible());
    QCOMPARE(f.lblJakiT->Caption(), QStringLiteral("Pierwsza lekcja"));
    QTRY_COMPARE(QApplication::focusWidget(), f.Text1);

    nacisnij(Qt::Key_L, Qt::AltModifier);
    nacisnij(Qt::Key_Down);
    nacisnij(Qt::Key_Return);
    QCOMPARE(f.lblJakiT->Caption(), QStringLiteral("Druga lekcja"));

    nacisnij(Qt::Key_I, Qt::AltModifier);
    QCOMPARE(f.mnuinfo->menu()->activeAction(), f.mnumolvex);
    nacisnij(Qt::Key_Return);
    QVERIFY(frmMOLVEX::jesliIstnieje() && frmMOLVEX::jesliIstnieje()->isVisible());
}

// Esc in an open menu leaves the menu bar holding the keyboard, drawn so;
// the next Esc leaves the bar and only the one after that ends the program.
void TestFrmIndex::escLeavesMenuBarFirst()
{
    frmIndex &f = zaladuj();
    f.mnuKLasdf->trigger();
    pisz(QStringLiteral("a"));
    f.Text1->setText(QString());
    QMenuBar *pasek = f.menuBar();
    const QImage spoczynek = pasek->grab().toImage();

    nacisnij(Qt::Key_I, Qt::AltModifier);
    nacisnij(Qt::Key_Escape);
    QVERIFY(!f.mnuinfo->menu()->isVisible());
    QCOMPARE(QApplication::focusWidget(), pasek);
    QCOMPARE(pasek->activeAction(), f.mnuinfo);
    QVERIFY(pasek->grab().toImage() != spoczynek);
    QCOMPARE(m_s->zakonczenia, 0);

    nacisnij(Qt::Key_Escape);
    QCOMPARE(m_s->zakonczenia, 0);
    QCOMPARE(QApplication::focusWidget(), f.Text1);
    QCOMPARE(pasek->grab().toImage(), spoczynek);
    pisz(QStringLiteral("a"));
    QCOMPARE(f.Text1->Text(), QStringLiteral("a"));

    nacisnij(Qt::Key_Escape);
    QCOMPARE(m_s->zakonczenia, 1);
}

void TestFrmIndex::altLetterEntersNothing()
{
    frmIndex &f = zaladuj();
    f.mnuKLasdf->trigger();
    // No menu caption begins with K.
    nacisnij(Qt::Key_K, Qt::AltModifier);
    nacisnij(Qt::Key_K, Qt::AltModifier | Qt::ShiftModifier, QStringLiteral("K"));
    QCOMPARE(f.Text1->Text(), QString());
    QVERIFY(!f.tmrCzas->Enabled());
    QVERIFY(!f.labgo->isVisible());

    f.Option3->click();
    nacisnij(Qt::Key_K, Qt::AltModifier);
    QCOMPARE(f.Label5->Caption(), QStringLiteral("Wciśnięto: "));
    QVERIFY(!f.Text1->Locked());
    pisz(QStringLiteral("a"));
    QCOMPARE(f.Text1->Text(), QStringLiteral("a"));
}

// Composed characters and input-method commits pass the Stop-mode check as
// typed keys do, and a character without a Windows-1250 code is itself.
void TestFrmIndex::stopModeChecksComposedText()
{
    lekcjaPierwsza(QStringLiteral("é?abc"));
    frmIndex &f = zaladuj();
    f.mnuKLasdf->trigger();
    f.Option3->click();

    zatwierdz(QStringLiteral("é"));
    QCOMPARE(f.Label5->Caption(), QStringLiteral("Wciśnięto: é"));
    QCOMPARE(f.Label7->Caption(), QStringLiteral("Następne: ?"));
    QCOMPARE(f.Text1->Text(), QStringLiteral("é"));

    // A composed wrong character is refused.
    zatwierdz(QStringLiteral("e"));
    QCOMPARE(f.Label5->Caption(), QStringLiteral("Wciśnięto: e"));
    QVERIFY(f.Text1->Locked());
    QCOMPARE(f.Text1->Text(), QStringLiteral("é"));
    f.tmrCzas_Timer();

    // Characters the code page lacks are not "?".
    for (const QString &obcy : {QStringLiteral("π"), QStringLiteral("æ"), QStringLiteral("œ"), QStringLiteral("→")}) {
        nacisnij(Qt::Key_unknown, Qt::NoModifier, obcy);
        QCOMPARE(f.Label5->Caption(), QStringLiteral("Wciśnięto: ") + obcy);
        QCOMPARE(f.Label7->Caption(), QStringLiteral("Następne: ?"));
        QCOMPARE(f.Label8->ForeColor(), QColor(0xFF, 0x00, 0x00));
        QCOMPARE(f.Text1->Text(), QStringLiteral("é"));
        f.tmrCzas_Timer();
        zatwierdz(obcy);
        QCOMPARE(f.Text1->Text(), QStringLiteral("é"));
        f.tmrCzas_Timer();
    }

    // A commit of several characters is judged character by character: the
    // wrong one is refused, a right one after it entered, and a wrong one
    // last leaves the box locked.
    zatwierdz(QStringLiteral("?xa"));
    QCOMPARE(f.Text1->Text(), QStringLiteral("é?a"));
    QCOMPARE(f.Label5->Caption(), QStringLiteral("Wciśnięto: a"));
    QCOMPARE(f.Label7->Caption(), QStringLiteral("Następne: b"));
    QVERIFY(!f.Text1->Locked());
    zatwierdz(QStringLiteral("yz"));
    QCOMPARE(f.Text1->Text(), QStringLiteral("é?a"));
    QCOMPARE(f.Label7->Caption(), QStringLiteral("Następne: b"));
    QVERIFY(f.Text1->Locked());

    // In Free mode they are entered as they come.
    f.tmrCzas_Timer();
    f.Option1->click();
    zatwierdz(QStringLiteral("π→"));
    QCOMPARE(f.Text1->Text(), QStringLiteral("é?aπ→"));
}

// Tab moves the focus on; Ctrl+Tab types the tab a text may hold.
void TestFrmIndex::ctrlTabEntersTab()
{
    lekcjaPierwsza(QStringLiteral("a\tb"));
    frmIndex &f = zaladuj();
    f.mnuKLasdf->trigger();
    f.Option3->click();
    pisz(QStringLiteral("a"));
    nacisnij(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f.Label5->Caption(), QStringLiteral("Wciśnięto: \t"));
    QCOMPARE(f.Label7->Caption(), QStringLiteral("Następne: b"));
    QCOMPARE(f.Text1->Text(), QStringLiteral("a\t"));
    pisz(QStringLiteral("b"));
    QVERIFY(f.labok->isVisible());

    f.Command1->click();
    f.mnuKLasdf->trigger();
    nacisnij(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.Command1);
    QCOMPARE(f.Text1->Text(), QString());
}

namespace {

// Whether a wrapping label shows its whole text in one line, measured with
// the label's own layout, font and rectangle.
bool jednaLinia(const Etykieta *e)
{
    return e->heightForWidth(e->width()) - 2 * e->frameWidth() < 2 * e->fontMetrics().lineSpacing();
}

} // namespace

void TestFrmIndex::shippedTitlesFitOneLine()
{
    m_s->kopiujDane(QStringLiteral("txtLekcje.txt"));
    frmIndex &f = zaladuj();
    for (QAction *a : {f.mnuKLasdf, f.mnuKLjkl, f.mnuKLasdfjkl, f.mnuKLgh}) {
        a->trigger();
        QVERIFY2(jednaLinia(f.lblJakiT), qPrintable(f.lblJakiT->Caption()));
    }
}

// A name wider than the label shows its first line only, cut at the right
// edge, with nothing of a second line below it.
void TestFrmIndex::longNameCutAtTheEdge()
{
    Module1::imie = QStringLiteral("Aleksandra Wojciechowska-Kowalska");
    frmIndex &f = zaladuj();
    QCOMPARE(f.lblImieShow->Caption(), Module1::imie);
    f.lblImieShow->setBackColor(Qt::white);
    const QImage obraz = f.lblImieShow->grab().toImage();
    const int dolLinii = f.lblImieShow->fontMetrics().height();
    QVERIFY(dolLinii < obraz.height());
    for (int y = 0; y < obraz.height(); ++y) {
        bool tusz = false;
        for (int x = 0; x < obraz.width(); ++x)
            tusz = tusz || qGray(obraz.pixel(x, y)) < 160;
        if (y >= dolLinii)
            QVERIFY2(!tusz, qPrintable(QStringLiteral("ink in pixel row %1").arg(y)));
    }
    // The first line reaches the right edge: the name is cut, not wrapped.
    bool naKrawedzi = false;
    for (int y = 0; y < dolLinii; ++y)
        naKrawedzi = naKrawedzi || qGray(obraz.pixel(obraz.width() - 2, y)) < 160;
    QVERIFY(naKrawedzi);
}

void TestFrmIndex::speedPerMinuteFitsOneLine()
{
    frmIndex &f = zaladuj();
    // The widest text the label gets where the decimal separator is ".".
    f.lblWynik60->setCaption(QStringLiteral("Znaków na minutę: 139.2857"));
    QVERIFY(jednaLinia(f.lblWynik60));
    f.lblWynik->setCaption(QStringLiteral("Znaków na sekundę: 139.29\rWszystkich znaków: 32767"));
    QVERIFY(f.lblWynik->heightForWidth(f.lblWynik->width()) - 2 * f.lblWynik->frameWidth()
            < 3 * f.lblWynik->fontMetrics().lineSpacing());
}

void TestFrmIndex::typedTextAfterTheEndInReadableGrey()
{
    frmIndex &f = zaladuj();
    f.mnuKLasdf->trigger();
    wpisz(f, QStringLiteral("ala ma kota"));
    QVERIFY(!f.Text1->isEnabled());
    QCOMPARE(f.Text1->palette().color(QPalette::Disabled, QPalette::Text), QColor(0x6D, 0x6D, 0x6D));
    QCOMPARE(f.Text1->BackColor(), QApplication::palette().color(QPalette::Button));
    const QImage obraz = f.Text1->viewport()->grab().toImage();
    int najciemniejszy = 255;
    for (int y = 0; y < obraz.height(); ++y) {
        for (int x = 0; x < obraz.width(); ++x)
            najciemniejszy = qMin(najciemniejszy, qGray(obraz.pixel(x, y)));
    }
    QVERIFY2(najciemniejszy <= 0x70, qPrintable(QString::number(najciemniejszy)));
}

QTEST_MAIN(TestFrmIndex)
#include "tst_frmindex.moc"
