// The start window driven offscreen over crafted statistics files: the
// person list and its count, the state of OK, the keyboard path to OK, the
// name handed to the lesson window, and files that cannot be read.
#include "etykieta.h"
#include "frmindex.h"
#include "frmstart.h"
#include "module1.h"
#include "plikspecjalny.h"
#include "srodowisko.h"
#include "wpis.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QWindow>

#include <unistd.h>

namespace {

// Builds the bytes of one statistics record in which only the person varies. The date, time,
// lesson, time taken and character count are fixed, so the records of a file differ only in the
// name.
QByteArray rekord(const QString &osoba)
{
    WpisStatystyki w;
    w.Data = 45356;
    w.Godzina = 0.5;
    w.Lekcja = QStringLiteral("Lekcja 1");
    w.Czas = QStringLiteral("00:12:3");
    w.IloscZnakow = 40;
    w.Osoba = osoba;
    return bajtyWpisu(w);
}

// Joins the records in list order; an empty list gives an empty file. The order matters because
// the person list keeps names in the order they first appear.
QByteArray plikOsob(const QStringList &osoby)
{
    QByteArray b;
    for (const QString &o : osoby)
        b += rekord(o);
    return b;
}

// Reads the combo's item texts by index, so a comparison also checks order and any entries that
// look alike.
QStringList pozycje(const QComboBox *c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l.append(c->itemText(i));
    return l;
}

} // namespace

// Each test gets a new Srodowisko from init and loses it in cleanup. The start window is reached
// only through its single instance, and the test writes osoby.db, if it wants one, before calling
// pokaz.
class TestFrmStart : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A fresh environment per test keeps files, messages and end counts from one test out of
        // the next.
        m_s = std::make_unique<Srodowisko>();
        // The settings file exists before any window is shown, so no test meets a message about a
        // missing or broken settings file.
        m_s->zapisz(QStringLiteral("molvex.ini"), "intro: nie\r\nstatystyki: nie\r\nbledynabierzaco: nie");
    }
    // Resetting the pointer destroys the environment after every test, pass or fail.
    void cleanup() { m_s.reset(); }

    void design();
    void noFile();
    void personList_data();
    void personList();
    void recordsBeyondThe250th();
    void clearedBoxHandsOnEmptyName();
    void keyboardPathToOk_data();
    void keyboardPathToOk();
    void enterInNameBoxDoesNotPressOk();
    void altLetterTypesNothing();
    void nameBoxMenuInPolish();
    void unreadableFile_data();
    void unreadableFile();
    void closingBeforeOkEndsProgram();
    void keyHintsWrapWhole();
    void paintedBeforeTheFileIsRead();
    void closeWhileLoadingWaitsForTheLoad();

private:
    // Show reads osoby.db before it returns, as the paint test proves, so the list, the count and
    // OK can be checked right after this call.
    frmStart &pokaz()
    {
        frmStart &f = frmStart::instancja();
        f.Show();
        return f;
    }

    // Owned here and replaced for every test.
    std::unique_ptr<Srodowisko> m_s;
};

void TestFrmStart::design()
{
    frmStart &f = pokaz();
    QCOMPARE(f.windowTitle(), QStringLiteral(" MOLVEX - nauka pisania na klawiaturze v1.1"));
    QCOMPARE(f.geometry(), QRect(353, 211, 461, 471));
    QCOMPARE(f.lblstart->Caption(),
             QStringLiteral("Wszyscy wiemy ile czasu zajmuje nam wprowadzenie tekstu do komputera. Stanowczo za dużo. "
                            "O ile efektywniej wyglądałaby nasza praca, gdybyśmy kartkę z tekstem wpisywali w ciągu 20 "
                            "minut, a nie przez 2 godziny. Taką wydajność można uzyskać tylko poprzez naukę i ćwiczenia."));
    QCOMPARE(f.Label1->Caption(), QStringLiteral("Wpisz imie i nazwisko, lub wybierz z listy"));
    QCOMPARE(f.Label2->Caption(), QStringLiteral("po czym [ Tab ] i [ Enter ]"));
    QCOMPARE(f.Label3->Caption(), QStringLiteral("powrót do pola edycji [ Shift + Tab ]"));
    QCOMPARE(f.Command1->text(), QStringLiteral("OK"));
    // With OK neither default nor auto-default, Enter typed in the name box cannot press it, which
    // enterInNameBoxDoesNotPressOk relies on.
    QVERIFY(!f.Command1->isDefault());
    QVERIFY(!f.Command1->autoDefault());
    QVERIFY(f.Combo1->isEditable());
    // Tab from OK wraps round to the name box, so Tab and Shift+Tab move between just these two.
    QCOMPARE(f.Command1->nextInFocusChain(), static_cast<QWidget *>(f.Combo1));
}

void TestFrmStart::noFile()
{
    frmStart &f = pokaz();
    // A missing osoby.db is created empty by Show, and no message is shown about it.
    QVERIFY(m_s->istnieje(QStringLiteral("osoby.db")));
    QCOMPARE(m_s->czytaj(QStringLiteral("osoby.db")).size(), 0);
    QVERIFY(!f.lblosob->isEnabled());
    QCOMPARE(f.lblosob->Caption(), QString());
    QCOMPARE(f.Combo1->count(), 0);
    QVERIFY(!f.Command1->isEnabled());
    QVERIFY(m_s->komunikaty.isEmpty());

    // Blanks alone leave OK disabled; a single visible character enables it. Typing never adds an
    // item to the list.
    QTest::keyClicks(f.Combo1, QStringLiteral("   "));
    QVERIFY(!f.Command1->isEnabled());
    QTest::keyClicks(f.Combo1, QStringLiteral("x"));
    QVERIFY(f.Command1->isEnabled());
    QCOMPARE(f.Combo1->count(), 0);
}

void TestFrmStart::personList_data()
{
    // Each row gives the file, the expected list in order, and the text the name box shows. That
    // text is always the last listed name, not the person of the last record.
    QTest::addColumn<QByteArray>("plik");
    QTest::addColumn<QStringList>("lista");
    QTest::addColumn<QString>("pole");

    const QString a = QStringLiteral("Ala Kot");
    // 11 characters plus 59 gives 70, and the name field holds 60, so the listed name is cut to
    // 60.
    const QString dlugie = QStringLiteral("Bartłomiej ") + QString(59, u'x');
    QTest::newRow("A B A C") << plikOsob({a, "Bob", a, "Cezary"}) << QStringList{a, "Bob", "Cezary"}
                             << QStringLiteral("Cezary");
    QTest::newRow("A B A") << plikOsob({a, "Bob", a}) << QStringList{a, "Bob"} << QStringLiteral("Bob");
    // Trailing blanks are ignored when names are compared, so "Ala Kot  " is the same person and
    // is not listed again.
    QTest::newRow("trailing blank is the same person") << plikOsob({a, a + "  "}) << QStringList{a} << a;
    QTest::newRow("letter case makes another person")
        << plikOsob({a, "ala kot"}) << QStringList{a, "ala kot"} << QStringLiteral("ala kot");
    // A leading blank counts as a different name, yet the entry is shown without it, so two
    // entries read the same.
    QTest::newRow("leading blank makes another person, listed alike")
        << plikOsob({a, " " + a}) << QStringList{a, a} << a;
    QTest::newRow("blank record neither listed nor counted")
        << plikOsob({a, "     ", "Żaneta Łódź"}) << QStringList{a, "Żaneta Łódź"} << QStringLiteral("Żaneta Łódź");
    QTest::newRow("70 characters cut to 60") << plikOsob({dlugie}) << QStringList{dlugie.left(60)} << dlugie.left(60);
    // A whole record of zero bytes after the real ones adds nobody to the list.
    QTest::newRow("zero-filled record is no person")
        << plikOsob({a}) + QByteArray(WpisStatystyki::rozmiar, '\0') << QStringList{a} << a;
    // 62 bytes of a last record count as one; its name is cut where the file ends.
    QTest::newRow("counted partial last record")
        << plikOsob({a}) + rekord(QStringLiteral("Dorota")).left(62) << QStringList{a, "Dorot"}
        << QStringLiteral("Dorot");
    // At 61 bytes only 4 letters would remain, and the partial record is dropped altogether.
    QTest::newRow("ignored partial last record")
        << plikOsob({a}) + rekord(QStringLiteral("Dorota")).left(61) << QStringList{a} << a;
}

void TestFrmStart::personList()
{
    QFETCH(QByteArray, plik);
    QFETCH(QStringList, lista);
    QFETCH(QString, pole);

    m_s->zapisz(QStringLiteral("osoby.db"), plik);
    frmStart &f = pokaz();
    QCOMPARE(pozycje(f.Combo1), lista);
    QCOMPARE(f.Combo1->currentText(), pole);
    // An index of -1 means the text was put into the edit field without selecting an item.
    QCOMPARE(f.Combo1->currentIndex(), -1);
    QVERIFY(f.lblosob->isEnabled());
    // The count is the number of list entries, including entries that look alike.
    QCOMPARE(f.lblosob->Caption(), QStringLiteral("Osób wpisanych: ") + QString::number(lista.size()));
    QVERIFY(f.Command1->isEnabled());
    // Loading only reads the file; its bytes stay as written.
    QCOMPARE(m_s->czytaj(QStringLiteral("osoby.db")), plik);
    QVERIFY(m_s->komunikaty.isEmpty());
}

void TestFrmStart::recordsBeyondThe250th()
{
    // 250 distinct persons, each of them again, then newcomers who first
    // appear only after record 500.
    QStringList osoby;
    for (int i = 1; i <= 250; ++i)
        osoby.append(QStringLiteral("Osoba %1").arg(i));
    QStringList plik = osoby + osoby;
    for (int i = 251; i <= 260; ++i) {
        plik.append(QStringLiteral("Osoba %1").arg(i));
        osoby.append(QStringLiteral("Osoba %1").arg(i));
    }
    // The last record repeats an earlier person. The box still shows the last listed name, "Osoba
    // 260", which proves it does not take the last record's name.
    plik.append(QStringLiteral("Osoba 7"));
    m_s->zapisz(QStringLiteral("osoby.db"), plikOsob(plik));

    frmStart &f = pokaz();
    // All 260 names appear, in the order they first appear, including those first seen after
    // record 500.
    QCOMPARE(pozycje(f.Combo1), osoby);
    QCOMPARE(f.lblosob->Caption(), QStringLiteral("Osób wpisanych: 260"));
    QCOMPARE(f.Combo1->currentText(), QStringLiteral("Osoba 260"));
}

void TestFrmStart::clearedBoxHandsOnEmptyName()
{
    m_s->zapisz(QStringLiteral("osoby.db"), plikOsob({"Ala"}));
    frmStart &f = pokaz();
    QVERIFY(f.Command1->isEnabled());
    // Clearing a name that came from the file leaves OK enabled, unlike the empty start in noFile.
    f.Combo1->lineEdit()->selectAll();
    QTest::keyClick(f.Combo1, Qt::Key_Backspace);
    QCOMPARE(f.Combo1->currentText(), QString());
    QVERIFY(f.Command1->isEnabled());

    // A previous value is set first, so the comparison below shows that OK overwrote it with the
    // empty name.
    Module1::imie = QStringLiteral("poprzednie");
    QTest::mouseClick(f.Command1, Qt::LeftButton);
    QCOMPARE(Module1::imie, QString());
    QVERIFY(frmIndex::jesliIstnieje());
    QCOMPARE(frmIndex::instancja().lblImieShow->Caption(), QString());
}

void TestFrmStart::keyboardPathToOk_data()
{
    QTest::addColumn<int>("klawisz");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestFrmStart::keyboardPathToOk()
{
    QFETCH(int, klawisz);
    frmStart &f = pokaz();
    // Key events sent to the window handle reach the focus widget only while the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QWindow *w = f.windowHandle();
    QVERIFY(f.Combo1->hasFocus());

    // The blanks before and after the name survive all the way to Module1::imie and the lesson
    // window's label.
    QTest::keyClicks(f.Combo1, QStringLiteral("  Ala "));
    QTest::keyClick(w, Qt::Key_Tab);
    QVERIFY(f.Command1->hasFocus());
    QTest::keyClick(w, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(f.Combo1->hasFocus());
    QTest::keyClick(w, Qt::Key_Tab);
    QVERIFY(f.Command1->hasFocus());
    QVERIFY(!frmIndex::jesliIstnieje());

    // Keypad Enter needs KeypadModifier to arrive as the keypad key rather than as a plain Enter.
    QTest::keyClick(w, Qt::Key(klawisz), klawisz == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(Module1::imie, QStringLiteral("  Ala "));
    QVERIFY(!f.isVisible());
    QVERIFY(frmIndex::jesliIstnieje());
    frmIndex &lekcja = frmIndex::instancja();
    QVERIFY(lekcja.isVisible());
    QCOMPARE(lekcja.lblImieShow->Caption(), QStringLiteral("  Ala "));
    // OK only hides the start window and does not end the program; the instance remains.
    QVERIFY(frmStart::jesliIstnieje());
    QCOMPARE(m_s->zakonczenia, 0);
}

void TestFrmStart::enterInNameBoxDoesNotPressOk()
{
    m_s->zapisz(QStringLiteral("osoby.db"), plikOsob({"Ala"}));
    frmStart &f = pokaz();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QTest::keyClicks(f.Combo1, QStringLiteral("Nowy"));
    // Neither Enter adds "Nowy" to the list, which an editable QComboBox could otherwise do on
    // Enter.
    QTest::keyClick(f.windowHandle(), Qt::Key_Return);
    QTest::keyClick(f.windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(f.isVisible());
    QVERIFY(!frmIndex::jesliIstnieje());
    QCOMPARE(pozycje(f.Combo1), QStringList{"Ala"});
    QCOMPARE(f.Combo1->currentText(), QStringLiteral("Nowy"));
    QCOMPARE(Module1::imie, QString());
}

// The name box's context menu reads in Polish, and a paste from it is a
// change of the name like a typed one.
void TestFrmStart::nameBoxMenuInPolish()
{
    frmStart &f = pokaz();
    QVERIFY(!f.Command1->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("Ola"));
    QLineEdit *pole = f.Combo1->lineEdit();
    // The event is sent straight to the line edit, which opens its menu as the active popup.
    QContextMenuEvent zdarzenie(QContextMenuEvent::Mouse, QPoint(5, 5), pole->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(pole, &zdarzenie);
    QWidget *menu = QApplication::activePopupWidget();
    QVERIFY(menu);
    QStringList napisy;
    QAction *wklej = nullptr;
    for (QAction *a : menu->actions()) {
        // Anything after a tab is shortcut text and is dropped, so only the captions are compared.
        napisy.append(a->text().section(u'\t', 0, 0));
        if (napisy.constLast() == QStringLiteral("&Wklej"))
            wklej = a;
    }
    QCOMPARE(napisy, QStringList({"&Cofnij", "&Przywróć", "", "W&ytnij", "S&kopiuj", "&Wklej", "Usuń", "",
                                  "Zaznacz wszystko"}));
    QVERIFY(wklej);
    wklej->trigger();
    // The popup is closed so that it cannot stay open into the next test.
    menu->close();
    QCOMPARE(f.Combo1->currentText(), QStringLiteral("Ola"));
    QVERIFY(f.Command1->isEnabled());
}

// Alt with a letter is no typed character, in a window without menus too.
void TestFrmStart::altLetterTypesNothing()
{
    frmStart &f = pokaz();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QWindow *w = f.windowHandle();
    // Plain A and L type "al"; the two Alt combinations in between type nothing.
    QTest::keyClick(w, Qt::Key_A);
    QTest::keyClick(w, Qt::Key_S, Qt::AltModifier);
    QTest::keyClick(w, Qt::Key_L, Qt::AltModifier | Qt::ShiftModifier);
    QTest::keyClick(w, Qt::Key_L);
    QCOMPARE(f.Combo1->currentText(), QStringLiteral("al"));
    QVERIFY(f.isVisible());
}

void TestFrmStart::unreadableFile_data()
{
    // Tests may run as root, which reads a file whatever its mode; these
    // cannot be read as a statistics file by anyone.
    QTest::addColumn<Specjalny>("rodzaj");
    QTest::addColumn<QString>("powod");
    QTest::newRow("directory") << Specjalny::Katalog << QStringLiteral("to jest katalog, a nie plik");
    QTest::newRow("named pipe") << Specjalny::Potok << QStringLiteral("to nie jest zwykły plik");
    QTest::newRow("link to /dev/zero") << Specjalny::Zero << QStringLiteral("to nie jest zwykły plik");
    // Told at once, not after a whole exercise that could not be stored.
    QTest::newRow("link leading nowhere")
        << Specjalny::ZerwaneDowiazanie
        << QStringLiteral("brak pliku, a nie można go utworzyć: dowiązanie o tej nazwie wskazuje nieistniejący plik");
    QTest::newRow("loop of links") << Specjalny::Petla
                                   << QStringLiteral("dowiązania symboliczne tworzą pętlę albo jest ich zbyt wiele "
                                                     "po drodze");
}

void TestFrmStart::unreadableFile()
{
    QFETCH(Specjalny, rodzaj);
    QFETCH(QString, powod);
    // The special object takes the exact path that osoby.db would have.
    QVERIFY(utworzSpecjalny(m_s->sciezka(QStringLiteral("osoby.db")), rodzaj));
    frmStart &f = pokaz();
    QCOMPARE(m_s->komunikaty.size(), 1);
    // Only the start of the message is fixed: the prefix, the reason and a newline. Any text after
    // that is not checked.
    QVERIFY2(m_s->komunikaty.at(0).tekst.startsWith(QStringLiteral("Nie można odczytać pliku osoby.db:\n") + powod
                                                     + u'\n'),
             qPrintable(m_s->komunikaty.at(0).tekst));
    QVERIFY(f.isVisible());
    QCOMPARE(f.Combo1->count(), 0);
    QVERIFY(!f.lblosob->isEnabled());
    QVERIFY(!f.Command1->isEnabled());
    // The object is not replaced by a regular file.
    QVERIFY(!QFileInfo(m_s->sciezka(QStringLiteral("osoby.db"))).isFile());
    // Nothing is created where a link leads.
    QVERIFY(!m_s->istnieje(QStringLiteral("cel-dowiazania")));

    // Even without a list, a typed name still enables OK and is handed on.
    QTest::keyClicks(f.Combo1, QStringLiteral("Ala"));
    QTest::mouseClick(f.Command1, Qt::LeftButton);
    QCOMPARE(Module1::imie, QStringLiteral("Ala"));
}

void TestFrmStart::closingBeforeOkEndsProgram()
{
    frmStart &f = pokaz();
    f.close();
    QVERIFY(!f.isVisible());
    // Processing events lets the close finish: the program ends exactly once and both windows are
    // gone.
    przetworzZdarzenia();
    QCOMPARE(m_s->zakonczenia, 1);
    QVERIFY(!frmStart::jesliIstnieje());
    QVERIFY(!frmIndex::jesliIstnieje());
    // No record is written to osoby.db.
    QCOMPARE(m_s->czytaj(QStringLiteral("osoby.db")), QByteArray());
}

// The hints break between words; a key in brackets stays whole, so "]"
// never stands alone on a line.
void TestFrmStart::keyHintsWrapWhole()
{
    frmStart &f = pokaz();
    for (const Etykieta *e : {f.Label2, f.Label3}) {
        // Each label's text is laid out with word wrap at the label's content width, line by line.
        QTextLayout uklad(e->text(), e->font());
        QTextOption opcje;
        opcje.setWrapMode(QTextOption::WordWrap);
        uklad.setTextOption(opcje);
        QStringList linie;
        uklad.beginLayout();
        for (QTextLine l = uklad.createLine(); l.isValid(); l = uklad.createLine()) {
            l.setLineWidth(e->contentsRect().width());
            linie << e->text().mid(l.textStart(), l.textLength()).trimmed();
        }
        uklad.endLayout();
        // All the wrapped lines must fit within the label's height.
        QVERIFY(linie.size() * e->fontMetrics().lineSpacing() <= e->height());
        for (const QString &l : std::as_const(linie))
            QVERIFY2(l.count(u'[') == l.count(u']'), qPrintable(linie.join(u'|')));
    }
    QCOMPARE(f.Label3->Caption(), QStringLiteral("powrót do pola edycji [ Shift + Tab ]"));
}

namespace {

// What the start window showed when it was first painted.
class PierwszyObraz : public QObject
{
public:
    // Set at the first paint only; the fields below hold what the window showed then, with pozycji
    // at -1 until it is painted.
    bool jest = false;
    int pozycji = -1;
    QString start, osob;

protected:
    // Installed on the whole application, so it sees the Paint event of any widget whose window is
    // the start window.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // This may be null before the instance exists, and events for other widgets also pass
        // through here.
        frmStart *f = frmStart::jesliIstnieje();
        if (!jest && f && e->type() == QEvent::Paint && o->isWidgetType()
            && static_cast<QWidget *>(o)->window() == f) {
            jest = true;
            pozycji = f->Combo1->count();
            start = f->lblstart->Caption();
            osob = f->lblosob->Caption();
        }
        // Returning false lets every event, painting included, go on as usual.
        return false;
    }
};

} // namespace

// The window shows its design state on the screen before the statistics
// file is read; the load then fills it.
void TestFrmStart::paintedBeforeTheFileIsRead()
{
    m_s->zapisz(QStringLiteral("osoby.db"), plikOsob({"Ala", "Bob", "Cezary"}));
    PierwszyObraz obraz;
    // The filter is installed before Show and removed right after it, so it catches the first
    // paint made during Show.
    qApp->installEventFilter(&obraz);
    frmStart &f = pokaz();
    qApp->removeEventFilter(&obraz);

    QVERIFY(obraz.jest);
    // At the first paint the list and both labels were still empty, so the window appeared before
    // the file was read.
    QCOMPARE(obraz.pozycji, 0);
    QCOMPARE(obraz.start, QString());
    QCOMPARE(obraz.osob, QString());
    QCOMPARE(pozycje(f.Combo1), (QStringList{"Ala", "Bob", "Cezary"}));
    QCOMPARE(f.lblosob->Caption(), QStringLiteral("Osób wpisanych: 3"));
}

// A close arriving while the window waits to be painted ends the program
// only once the event loop runs, after the load.
void TestFrmStart::closeWhileLoadingWaitsForTheLoad()
{
    m_s->zapisz(QStringLiteral("osoby.db"), plikOsob({"Ala"}));
    frmStart &f = frmStart::instancja();
    // The close is only queued; Show runs the load without processing it.
    QCoreApplication::postEvent(&f, new QCloseEvent);
    f.Show();
    QCOMPARE(m_s->zakonczenia, 0);
    QCOMPARE(pozycje(f.Combo1), QStringList{"Ala"});

    // The queued close runs here, ending the program once and destroying the instance.
    przetworzZdarzenia();
    QCOMPARE(m_s->zakonczenia, 1);
    QVERIFY(!frmStart::jesliIstnieje());
}

// Creates the application and runs every private slot as a test, with init before each and cleanup
// after each.
QTEST_MAIN(TestFrmStart)
#include "tst_frmstart.moc"
