// The statistics window driven offscreen: its design, the grid each
// activation builds (row r is record n + 1 - r), the settings check box,
// Esc, deletion armed by the button and done by a mouse click on a row or
// from the keyboard, also while another copy of the program, a process of
// its own, appends, deletes or holds the lock, and the window shown at the
// end of an exercise; headers and dates readable in their cells.
#include "czasomierz.h"
#include "etykieta.h"
#include "frmindex.h"
#include "frmstatystyki.h"
#include "geometria.h"
#include "module1.h"
#include "pelnydysk.h"
#include "plikspecjalny.h"
#include "plikwpisow.h"
#include "poletekstowe.h"
#include "siatka.h"
#include "srodowisko.h"
#include "tabelastatystyk.h"
#include "usuwaniewpisu.h"
#include "wartoscdaty.h"
#include "wpis.h"
#include "zatrzymanakopia.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMenuBar>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <sys/wait.h>
#include <unistd.h>

namespace {

const QByteArray iniTak("intro: nie\r\nstatystyki: tak\r\nbledynabierzaco: nie");
const QByteArray iniNie("intro: nie\r\nstatystyki: nie\r\nbledynabierzaco: nie");
const QString pytanie = QStringLiteral("Czy na pewno chcesz usunąć wpis z: ");

WpisStatystyki rekord(int i)
{
    WpisStatystyki w;
    w.Data = 45000 + i;
    w.tagGodziny = WpisStatystyki::tagDaty;
    w.Godzina = (8 * 3600 + i % 3600) / 86400.0;
    w.Lekcja = dopasuj(QStringLiteral("Lekcja %1").arg(i), 15);
    w.Czas = dopasuj(QStringLiteral("00:%1:5").arg(i % 60, 2, 10, QChar(u'0')), 10);
    w.IloscZnakow = qint16(i);
    w.Procent = 100.0f / 3.0f * float(i % 4);
    w.ZnakowNaSek = 1.125f * float(i % 100);
    w.ZnakowNaMin = 67.5f * float(i % 100);
    w.Osoba = dopasuj(QStringLiteral("Osoba %1 żółć").arg(i % 3), 60);
    return w;
}

QByteArray rekordy(int od, int ile)
{
    QByteArray b;
    b.reserve(qsizetype(ile) * WpisStatystyki::rozmiar);
    for (int i = od; i < od + ile; ++i)
        b += bajtyWpisu(rekord(i));
    return b;
}

QList<QStringList> wiersze(const Siatka *g)
{
    QList<QStringList> lista;
    for (int r = 0; r < g->Rows(); ++r) {
        QStringList w;
        for (int c = 0; c < g->Cols(); ++c)
            w << g->TextMatrix(r, c);
        lista << w;
    }
    return lista;
}

// Real message boxes, found while they are open and answered with the
// button of the given text.
class PrawdziweKomunikaty
{
public:
    explicit PrawdziweKomunikaty(QString przycisk = QStringLiteral("Tak"))
        : m_przycisk(std::move(przycisk))
    {
        ustawOdpowiadacz({});
        QObject::connect(&m_zegar, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            teksty << box->text();
            for (QAbstractButton *b : box->buttons()) {
                if (b->text() == m_przycisk || box->buttons().size() == 1) {
                    b->click();
                    return;
                }
            }
        });
        m_zegar.start(10);
    }

    QStringList teksty;

private:
    QString m_przycisk;
    QTimer m_zegar;
};

} // namespace

class TestFrmStatystyki : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void design();
    void gridAfterActivation_data();
    void gridAfterActivation();
    void lookOfTheGrid();
    void placeKeptUntilRecordsChange();
    void emptyAndShortFiles_data();
    void emptyAndShortFiles();
    void settingsLine2_data();
    void settingsLine2();
    void learnerTogglesTheBox();
    void settingOnFullDiskKeepsFile();
    void paddedLineOnDiskThatTakesNoWrite_data();
    void paddedLineOnDiskThatTakesNoWrite();
    void recordFileThatIsNoFile();
    void escHides_data();
    void escHides();
    void menuHidesAndKeepsState();

    void deleteRow_data();
    void deleteRow();
    void noKeepsEverythingArmed();
    void clickWithoutArmingDoesNothing();
    void deleteFromKeyboard_data();
    void deleteFromKeyboard();
    void deletingTheLastRecord();
    void failedDeletionKeepsFile();
    void deleteAfterAnotherCopysAppend_data();
    void deleteAfterAnotherCopysAppend();
    void fileChangedMeanwhile_data();
    void fileChangedMeanwhile();
    void noRowWithoutRecordAfterAnotherCopysDeletion();
    void twoCopiesDeleteOnlyWhatWasChosen();
    void deletionWhileAnotherCopyHoldsTheLock();
    void realBoxesDoNotRepeatActivation();
    void moreRecordsThanTheGridHolds();
    void secondDeletionAfterOwnRewrite();
    void bigFileMessageOncePerLoad();
    void headerTextsWrapInTheirRow();
    void datesFitTheirColumn_data();
    void datesFitTheirColumn();
    void rowsShowTheFileOfTheLastActivation();
    void cellsDrawAsQtDrawsThem();

    void shownAfterExerciseWithNewRecordFirst();
    void showingDuringExerciseChangesNothing();

private:
    frmStatystyki &pokaz();
    void kliknij(frmStatystyki &f, int wiersz);
    void uzbroj(frmStatystyki &f);

    std::unique_ptr<Srodowisko> m_s;
};

void TestFrmStatystyki::init()
{
    m_s = std::make_unique<Srodowisko>();
    QLocale::setDefault(QLocale::c());
}

void TestFrmStatystyki::cleanup()
{
    m_s.reset();
    QLocale::setDefault(QLocale::c());
}

frmStatystyki &TestFrmStatystyki::pokaz()
{
    frmStatystyki &f = frmStatystyki::instancja();
    f.Show();
    return f;
}

void TestFrmStatystyki::kliknij(frmStatystyki &f, int wiersz)
{
    const QModelIndex i = f.grds->model()->index(wiersz - 1, 0);
    f.grds->scrollTo(i);
    QTest::mouseClick(f.grds->viewport(), Qt::LeftButton, {}, f.grds->visualRect(i).center());
}

void TestFrmStatystyki::uzbroj(frmStatystyki &f)
{
    QTest::mouseClick(f.Command1, Qt::LeftButton);
}

void TestFrmStatystyki::design()
{
    m_s->zapisz(QStringLiteral("molvex.ini"), iniNie);
    frmStatystyki &f = pokaz();

    QCOMPARE(f.windowTitle(), QStringLiteral(" MOLVEX - statystyki"));
    QCOMPARE(f.klient()->size(), QSize(597, 535));
    QCOMPARE(f.menuBar()->actions().size(), 1);
    QCOMPARE(f.mnuEsc->text(), QStringLiteral("Esc (zamknij okno)"));
    QVERIFY(!f.mnuEsc->menu());
    QCOMPARE(f.grds->geometry(), twipy(240, 240, 8295, 6615));
    QCOMPARE(f.Command1->text(), QStringLiteral("Usuń  wpis"));
    QCOMPARE(f.Command1->geometry(), twipy(6720, 7440, 1215, 495));
    QVERIFY(!f.Command1->isDefault() && !f.Command1->autoDefault());
    QCOMPARE(f.chckStat->text(), QStringLiteral("Pokazuj statystyki po zakończeniu pisania"));
    QCOMPARE(f.chckStat->geometry(), twipy(240, 7440, 3375, 375));
    QCOMPARE(f.chckStat->checkState(), Qt::Unchecked);
    QVERIFY(f.KeyPreview);
    QCOMPARE(f.grds->horizontalHeader()->height(), px(500));
    QCOMPARE(f.grds->AllowUserResizing(), 3);
    QCOMPARE(f.grds->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);

    // Tab order: grid, button, check box.
    QTRY_COMPARE(QApplication::focusWidget(), f.grds);
    QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.Command1);
    QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.chckStat);
    QVERIFY(m_s->komunikaty.isEmpty());
}

void TestFrmStatystyki::gridAfterActivation_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("wiersz1");
    QTest::newRow("Polish") << QLocale(QLocale::Polish)
                            << QStringList{"18.03.2023", "08:00:03", "Lekcja 3       ", "00:03:5   ", "3", "100%",
                                           "3,38", "203"};
    // The short date "18 Mar 2023" is wider than its column.
    QTest::newRow("C") << QLocale::c()
                       << QStringList{"18 03 2023", "08:00:03", "Lekcja 3       ", "00:03:5   ", "3", "100%", "3.38",
                                      "203"};
}

void TestFrmStatystyki::gridAfterActivation()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, wiersz1);
    QLocale::setDefault(locale);
    m_s->zapisz(plikStatystyk, rekordy(1, 3));
    m_s->zapisz(QStringLiteral("molvex.ini"), iniNie);
    // Everyone's records are listed, not only the current learner's.
    Module1::imie = QStringLiteral("Osoba 1 żółć");

    frmStatystyki &f = pokaz();
    const Siatka *g = f.grds;

    QCOMPARE(g->Rows(), 4);
    QCOMPARE(g->Cols(), 9);
    QCOMPARE(g->FormatString().size(), 100);
    const QStringList naglowki{" Data ", " Godzina ", " Lekcja ", " Czas (min:sek)", " Ilość znaków ", " % ",
                               " Znaków na sek ", " Znaków na min ", " Osoba "};
    const QList<int> szerokosci{950, 750, 850, 750, 700, 480, 700, 700, 2000};
    for (int c = 0; c < 9; ++c) {
        QCOMPARE(g->TextMatrix(0, c), naglowki.at(c));
        QCOMPARE(g->columnWidth(c), px(szerokosci.at(c)));
    }
    // The nine widths leave a band of the grid's ground at the right.
    QVERIFY(g->horizontalHeader()->length() < g->viewport()->width());

    for (int c = 0; c < 8; ++c)
        QCOMPARE(g->TextMatrix(1, c), wiersz1.at(c));
    QCOMPARE(g->TextMatrix(1, 8), QStringLiteral("Osoba 0 żółć") + QString(48, u' '));
    for (int r = 1; r <= 3; ++r)
        QCOMPARE(g->TextMatrix(r, 2), dopasuj(QStringLiteral("Lekcja %1").arg(4 - r), 15));
    // Building the grid only reads the file.
    QCOMPARE(m_s->czytaj(plikStatystyk), rekordy(1, 3));
    QVERIFY(m_s->komunikaty.isEmpty());
}

void TestFrmStatystyki::lookOfTheGrid()
{
    m_s->zapisz(plikStatystyk, rekordy(1, 2));
    m_s->zapisz(QStringLiteral("molvex.ini"), iniNie);
    frmStatystyki &f = pokaz();
    f.grds->clearSelection();
    const QImage obraz = f.grds->viewport()->grab().toImage();
    const int prawo = f.grds->horizontalHeader()->length();
    const int dol = f.grds->rowHeight(0) * 2;

    QCOMPARE(QColor(obraz.pixel(prawo + 10, 5)), QColor(0xE0, 0xE0, 0xE0));
    QCOMPARE(QColor(obraz.pixel(5, dol + 10)), QColor(0xE0, 0xE0, 0xE0));
    QCOMPARE(QColor(obraz.pixel(2, f.grds->rowHeight(0) - 1)), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(QColor(obraz.pixel(f.grds->columnWidth(0) - 1, 3)), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(QColor(obraz.pixel(f.grds->columnWidth(0) - 3, 2)), QApplication::palette().color(QPalette::Base));

    const QImage naglowek = f.grds->horizontalHeader()->viewport()->grab().toImage();
    QCOMPARE(QColor(naglowek.pixel(f.grds->columnWidth(0) - 1, 5)), QColor(Qt::black));
    QCOMPARE(QColor(naglowek.pixel(prawo + 10, 5)), QColor(0xE0, 0xE0, 0xE0));
}

void TestFrmStatystyki::placeKeptUntilRecordsChange()
{
    m_s->zapisz(plikStatystyk, rekordy(1, 100));
    m_s->zapisz(QStringLiteral("molvex.ini"), iniNie);
    frmStatystyki &f = pokaz();
    QScrollBar *pasek = f.grds->verticalScrollBar();
    f.grds->scrollToBottom();
    QVERIFY(pasek->value() > 0);
    const int miejsce = pasek->value();

    f.Hide();
    f.Show();
    QCOMPARE(pasek->value(), miejsce);

    // The record an exercise adds shows in row 1, in sight.
    f.Hide();
    QVERIFY(DopiszWpis(rekord(101)));
    f.Show();
    QCOMPARE(pasek->value(), 0);
    QCOMPARE(f.grds->TextMatrix(1, 2), rekord(101).Lekcja);
}

void TestFrmStatystyki::emptyAndShortFiles_data()
{
    QTest::addColumn<bool>("istnieje");
    QTest::addColumn<int>("bajtow");
    QTest::addColumn<int>("wierszy");
    QTest::addColumn<bool>("dalej"); // steps after the grid ran

    QTest::newRow("missing") << false << 0 << 1 << false;
    QTest::newRow("0 bytes") << true << 0 << 1 << false;
    QTest::newRow("1 byte") << true << 1 << 1 << true;
    QTest::newRow("61 bytes") << true << 61 << 1 << true;
    QTest::newRow("62 bytes") << true << 62 << 2 << true;
}

void TestFrmStatystyki::emptyAndShortFiles()
{
    QFETCH(bool, istnieje);
    QFETCH(int, bajtow);
    QFETCH(int, wierszy);
    QFETCH(bool, dalej);
    if (istnieje)
        m_s->zapisz(plikStatystyk, bajtyWpisu(rekord(1)).left(bajtow));
    m_s->zapisz(QStringLiteral("molvex.ini"), iniTak);
    frmStatystyki::instancja().trybUsuwania = true;

    frmStatystyki &f = pokaz();

    QCOMPARE(f.grds->Rows(), wierszy);
    QCOMPARE(f.grds->TextMatrix(0, 2), QStringLiteral(" Lekcja "));
    QVERIFY(m_s->istnieje(plikStatystyk));
    QCOMPARE(m_s->czytaj(plikStatystyk).size(), bajtow);
    QCOMPARE(f.trybUsuwania, !dalej);
    QCOMPARE(f.chckStat->checkState(), dalej ? Qt::Checked : Qt::Unchecked);
    QCOMPARE(m_s->czytaj(QStringLiteral("molvex.ini")), iniTak);
    QVERIFY(m_s->komunikaty.isEmpty());
}

void TestFrmStatystyki::settingsLine2_data()
{
    QTest::addColumn<bool>("jest");
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("zaznaczonePrzed");
    QTest::addColumn<bool>("zaznaczonePo");
    QTest::addColumn<QByteArray>("iniPo");
    QTest::addColumn<int>("komunikatow");

    const QByteArray zBlankami("intro: nie\r\n   statystyki: tak  \r\nbledynabierzaco: nie\r\n");
    QTest::newRow("blanks tick and stay") << true << zBlankami << false << true << zBlankami << 0;
    QTest::newRow("nie never unticks") << true << iniNie << true << true << iniNie << 0;
    QTest::newRow("capital leaves unticked") << true << QByteArray("intro: nie\r\nStatystyki: tak") << false << false
                                             << QByteArray("intro: nie\r\nStatystyki: tak") << 0;
    QTest::newRow("missing file") << false << QByteArray() << true << true << QByteArray() << 1;
    QTest::newRow("empty file") << true << QByteArray() << false << false << QByteArray() << 1;
    QTest::newRow("one line") << true << QByteArray("intro: tak") << false << false << QByteArray("intro: tak") << 1;
}

void TestFrmStatystyki::settingsLine2()
{
    QFETCH(bool, jest);
    QFETCH(QByteArray, ini);
    QFETCH(bool, zaznaczonePrzed);
    QFETCH(bool, zaznaczonePo);
    QFETCH(QByteArray, iniPo);
    QFETCH(int, komunikatow);
    m_s->zapisz(plikStatystyk, rekordy(1, 1));
    frmStatystyki &f = frmStatystyki::instancja();
    if (zaznaczonePrzed) {
        m_s->zapisz(QStringLiteral("molvex.ini"), iniTak);
        f.Show();
        QCOMPARE(f.chckStat->checkState(), Qt::Checked);
        f.Hide();
    }
    m_s->usun(QStringLiteral("molvex.ini"));
    if (jest)
        m_s->zapisz(QStringLiteral("molvex.ini"), ini);

    f.Show();

    QCOMPARE(f.chckStat->checkState(), zaznaczonePo ? Qt::Checked : Qt::Unchecked);
    QCOMPARE(m_s->istnieje(QStringLiteral("molvex.ini")), jest);
    QCOMPARE(m_s->czytaj(QStringLiteral("molvex.ini")), iniPo);
    QCOMPARE(m_s->komunikaty.size(), komunikatow);
    for (const Komunikat &k : std::as_const(m_s->komunikaty)) {
        QCOMPARE(k.tekst, QStringLiteral("Brak pliku konfiguracyjnego lub jest uszkodzony\nmolvex.ini"));
        QCOMPARE(k.tytul, QStringLiteral("Uwaga"));
        QCOMPARE(k.ikona, Ikona::Informacja);
    }
}

void TestFrmStatystyki::learnerTogglesTheBox()
{
    m_s->zapisz(QStringLiteral("molvex.ini"), iniTak + "\r\n");
    frmStatystyki &f = pokaz(); // empty statistics: the box stays unticked
    QCOMPARE(f.chckStat->checkState(), Qt::Unchecked);
    QTest::mouseClick(f.chckStat, Qt::LeftButton);
    QCOMPARE(f.chckStat->checkState(), Qt::Checked);
    QCOMPARE(m_s->czytaj(QStringLiteral("molvex.ini")), iniTak + "\r\n");
    QTest::mouseClick(f.chckStat, Qt::LeftButton);
    QCOMPARE(m_s->czytaj(QStringLiteral("molvex.ini")), iniNie + "\r\n");
}

void TestFrmStatystyki::settingOnFullDiskKeepsFile()
{
    m_s->zapisz(plikStatystyk, rekordy(1, 2));
    m_s->zapisz(QStringLiteral("molvex.ini"), iniNie);
    frmStatystyki &f = pokaz();
    f.chckStat->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), f.chckStat);
    {
        LimitRozmiaru limit(10);
        QTest::keyClick(f.windowHandle(), Qt::Key_Space);
    }
    QCOMPARE(f.chckStat->checkState(), Qt::Checked);
    QCOMPARE(m_s->komunikaty.size(), 1);
    QCOMPARE(m_s->komunikaty.at(0).tekst,
             QStringLiteral("Nie można zapisać ustawienia w pliku molvex.ini:\n"
                            "plik przekroczyłby dopuszczalny rozmiar\nPlik pozostał bez zmian."));
    QCOMPARE(m_s->czytaj(QStringLiteral("molvex.ini")), iniNie);
    QCOMPARE(QDir(m_s->sciezka(QString())).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"molvex.ini", "osoby.db"}));
}

void TestFrmStatystyki::paddedLineOnDiskThatTakesNoWrite_data()
{
    QTest::addColumn<bool>("pelny"); // a full disk, else a read-only file system
    QTest::newRow("full disk") << true;
    QTest::newRow("read-only file system") << false;
}

// Line 2 reads as on with a blank after it; the activation ticks the box,
// whose rewrite finds the line already reading so: nothing is written, so
// the disk's refusal is never met and the learner is told nothing.
void TestFrmStatystyki::paddedLineOnDiskThatTakesNoWrite()
{
    QFETCH(bool, pelny);
    PelnySystemPlikow dysk(m_s->sciezka(QStringLiteral("dysk")));
    if (!dysk.ok())
        QSKIP("this process may not mount a file system");
    const QByteArray ini("intro: nie\r\nstatystyki: tak \r\nbledynabierzaco: nie\r\n");
    const QString plikIni = dysk.sciezka(QStringLiteral("molvex.ini"));
    for (const auto &[nazwa, bajty] :
         {std::pair{plikIni, ini}, std::pair{dysk.sciezka(plikStatystyk), rekordy(1, 2)}}) {
        QFile f(nazwa);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bajty) == bajty.size());
    }
    QVERIFY(QDir::setCurrent(dysk.sciezka(QString())));
    const auto powrot = qScopeGuard([this] { QDir::setCurrent(m_s->sciezka(QString())); });
    QVERIFY(pelny ? dysk.zapelnij() : dysk.tylkoDoOdczytu());

    frmStatystyki &f = pokaz();

    QCOMPARE(f.grds->Rows(), 3);
    QCOMPARE(f.chckStat->checkState(), Qt::Checked);
    QVERIFY(m_s->komunikaty.isEmpty());
    QFile plik(plikIni);
    QVERIFY(plik.open(QIODevice::ReadOnly));
    QCOMPARE(plik.readAll(), ini);
}

void TestFrmStatystyki::recordFileThatIsNoFile()
{
    QVERIFY(utworzSpecjalny(m_s->sciezka(plikStatystyk), Specjalny::Potok));
    m_s->zapisz(QStringLiteral("molvex.ini"), iniNie);
    frmStatystyki &f = pokaz();
    QCOMPARE(m_s->komunikaty.size(), 1);
    QCOMPARE(m_s->komunikaty.at(0).tekst,
             QStringLiteral("Nie można odczytać pliku osoby.db:\nto nie jest zwykły plik"));
    QCOMPARE(f.grds->Rows(), 1);
    QVERIFY(f.isVisible());
}

void TestFrmStatystyki::escHides_data()
{
    QTest::addColumn<int>("kontrolka");
    QTest::addColumn<Qt::KeyboardModifiers>("mod");
    QTest::newRow("grid") << 0 << Qt::KeyboardModifiers();
    QTest::newRow("grid, shift") << 0 << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("button, ctrl+alt") << 1 << (Qt::ControlModifier | Qt::AltModifier);
    QTest::newRow("check box, shift") << 2 << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void TestFrmStatystyki::escHides()
{
    QFETCH(int, kontrolka);
    QFETCH(Qt::KeyboardModifiers, mod);
    m_s->zapisz(plikStatystyk, rekordy(1, 2));
    m_s->zapisz(QStringLiteral("molvex.ini"), iniNie);
    frmStatystyki &f = pokaz();
    QWidget *cel = QList<QWidget *>{f.grds, f.Command1, f.chckStat}.at(kontrolka);
    cel->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), cel);

    QTest::keyClick(f.windowHandle(), Qt::Key_Escape, mod);

    QVERIFY(!f.isVisible());
    QCOMPARE(frmStatystyki::jesliIstnieje(), &f);
}

void TestFrmStatystyki::menuHidesAndKeepsState()
{
    m_s->zapisz(plikStatystyk, rekordy(1, 2));
    m_s->zapisz(QStringLiteral("molvex.ini"), iniTak);
    frmStatystyki &f = pokaz();
    uzbroj(f);
    f.mnuEsc->trigger();
    QVERIFY(!f.isVisible());
    QVERIFY(f.trybUsuwania);
    QCOMPARE(f.grds->Rows(), 3);
    QCOMPARE(f.chckStat->checkState(), Qt::Checked);

    // Showing it again rebuilds the grid and disarms deletion.
    m_s->zapisz(plikStatystyk, rekordy(1, 4));
    f.Show();
    QCOMPARE(f.grds->Rows(), 5);
    QVERIFY(!f.trybUsuwania);
}

void TestFrmStatystyki::deleteRow_data()
{
    QTest::addColumn<int>("wiersz");
    QTest::addColumn<int>("numer");
    QTest::newRow("row 1, the newest") << 1 << 5;
    QTest::newRow("row 2") << 2 << 4;
    QTest::newRow("row 5, the oldest") << 5 << 1;
}

void TestFrmStatystyki::deleteRow()
{
    QFETCH(int, wiersz);
    QFETCH(int, numer);
    QLocale::setDefault(QLocale(QLocale::Polish));
    m_s->zapisz(plikStatystyk, rekordy(1, 5));
    m_s->zapisz(QStringLiteral("molvex.ini"), iniNie);
    // A temp.tmp left from before, longer than the new file.
    m_s->zapisz(plikTymczasowy, rekordy(20, 8));
    frmStatystyki &f = pokaz();

    uzbroj(f);
    kliknij(f, wiersz);

    QCOMPARE(m_s->komunikaty.size(), 2);
    const Komunikat &uzbrojenie = m_s->komunikaty.at(0);
    QCOMPARE(uzbrojenie.tekst, QStringLiteral("Wybierz rekord do usunięcia"));
    QCOMPARE(uzbrojenie.tytul, QStringLiteral("Który rekord usunąć?"));
    QCOMPARE(uzbrojenie.przyciski, Przyciski::OK);
    QCOMPARE(uzbrojenie.ikona, Ikona::Brak);
    const Komunikat &p = m_s->komunikaty.at(1);
    const WpisStatystyki w = rekord(numer);
    const QLocale pl(QLocale::Polish);
    QCOMPARE(p.tekst, pytanie + u'\n' + tabela::tekstKomorki(w, 0, pl) + QStringLiteral(" - ")
                          + tabela::tekstKomorki(w, 1, pl) + QStringLiteral(" - ") + w.Lekcja);
    QVERIFY(p.tekst.endsWith(QStringLiteral(" - Lekcja %1       ").arg(numer)));
    QCOMPARE(p.tytul, QStringLiteral("Usunąć?"));
    QCOMPARE(p.przyciski, Przyciski::TakNie);
    QCOMPARE(p.ikona, Ikona::Brak);

    QByteArray zostaje;
    for (int i = 1; i <= 5; ++i) {
        if (i != numer)
            zostaje += bajtyWpisu(rekord(i));
    }
    QCOMPARE(m_s->czytaj(plikStatystyk), zostaje);
    QVERIFY(!m_s->istnieje(plikTymczasowy));
    QVERIFY(f.trybUsuwania);

    // The grid without the row equals a grid built from the shortened file.
    const QList<QStringList> poUsunieciu = wiersze(f.grds);
    QCOMPARE(poUsunieciu.size(), 5);
    f.Form_Activate();
    QCOMPARE(wiersze(f.grds), poUsunieciu);
}

void TestFrmStatystyki::noKeepsEverythingArmed()
{
    m_s->zapisz(plikStatystyk, rekordy(1, 5));
    m_s->zapisz(QStringLiteral("molvex.ini"), iniNie);
    frmStatystyki &f = pokaz();
    const QList<QStringList> przed = wiersze(f.grds);
    uzbroj(f);

    m_s->odpowiedz = [](const Komunikat &) { return Odpowiedz::Nie; };
    kliknij(f, 2);
    QCOMPARE(m_s->komunikaty.size(), 2);
    QCOMPARE(f.odpowiedzUsun, Odpowiedz::Nie);
    QCOMPARE(m_s->czytaj(plikStatystyk), rekordy(1, 5));
    QCOMPARE(wiersze(f.grds), przed);
    QVERIFY(f.trybUsuwania);

    // Asked again; after a Yes, the next click asks again without the button.
    m_s->odpowiedz = {};
    kliknij(f, 2);
    QCOMPARE(m_s->komunikaty.size(), 3);
    QCOMPARE(m_s->czytaj(plikStatystyk), rekordy(1, 3) + rekordy(5, 1));
    kliknij(f, 1);
    QCOMPARE(m_s->komunikaty.size(), 4);
    QVERIFY(m_s->komunikaty.last().tekst.endsWith(QStringLiteral("Lekcja 5       ")));
    QCOMPARE(m_s->czytaj(plikStatystyk), rekordy(1, 3));
    QCOMPARE(f.grds->Rows(), 4);
}

void TestFrmStatystyki::clickWithoutArmingDoesNothing()
{
    m_s->zapisz(plikStatystyk, rekordy(1, 3));
    m_s->zapisz(QStringLiteral("molvex.ini"), iniNie);
    frmStatystyki &f = pokaz();
    kliknij(f, 1);
    QCOMPARE(f.grds->Row(), 1);
    QVERIFY(m_s->komunikaty.isEmpty());

    // Armed, then the window is activated again: disarmed.
    uzbroj(f);
    frmIndex &lekcje = frmIndex::instancja();
    lekcje.Show();
    lekcje.windowHandle()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&lekcje));
    f.windowHandle()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QVERIFY(!f.trybUsuwania);
    const qsizetype komunikatow = m_s->komunikaty.size();
    kliknij(f, 2);
    QCOMPARE(m_s->komunikaty.size(), komunikatow);
    QCOMPARE(m_s->czytaj(plikStatystyk), rekordy(1, 3));
    QCOMPARE(f.grds->Rows(), 4);
}

void TestFrmStatystyki::deleteFromKeyboard_data()
{
    QTest::addColumn<int>("klawisz");
    QTest::addColumn<Qt::KeyboardModifiers>("mod");
    QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
}

// Without a mouse: Tab to "Usuń  wpis" and Enter arm deletion; back in the
// grid, the key on the current row asks for it as a click on the row does.
void TestFrmStatystyki::deleteFromKeyboard()
{
    QFETCH(int, klawisz);
    QFETCH(Qt::KeyboardModifiers, mod);
    m_s->zapisz(plikStatystyk, rekordy(1, 5));
    m_s->zapisz(QStringLiteral("molvex.ini"), iniNie);
    frmStatystyki &f = pokaz();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QWindow *w = f.windowHandle();
    QCOMPARE(QApplication::focusWidget(), f.grds);

    // Not armed: the key asks nothing.
    QTest::keyClick(w, Qt::Key(klawisz), mod);
    QVERIFY(m_s->komunikaty.isEmpty());

    QTest::keyClick(w, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.Command1);
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(m_s->komunikaty.size(), 1);
    QCOMPARE(m_s->komunikaty.at(0).tekst, QStringLiteral("Wybierz rekord do usunięcia"));
    QVERIFY(f.trybUsuwania);

    QTest::keyClick(w, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f.grds);
    QTest::keyClick(w, Qt::Key_Down);
    QCOMPARE(f.grds->Row(), 2);
    QTest::keyClick(w, Qt::Key(klawisz), mod);

    QCOMPARE(m_s->komunikaty.size(), 2);
    const Komunikat &p = m_s->komunikaty.at(1);
    QCOMPARE(p.tytul, QStringLiteral("Usunąć?"));
    QCOMPARE(p.przyciski, Przyciski::TakNie);
    QVERIFY(p.tekst.startsWith(pytanie + u'\n'));
    QVERIFY(p.tekst.endsWith(QStringLiteral(" - Lekcja 4       ")));
    QCOMPARE(m_s->czytaj(plikStatystyk), rekordy(1, 3) + rekordy(5, 1));
    QCOMPARE(f.grds->Rows(), 5);
    QVERIFY(f.trybUsuwania);
}

void TestFrmStatystyki::deletingTheLastRecord()
{
    m_s->zapisz(plikStatystyk, rekordy(1, 1));
    m_s->zapisz(QStringLiteral("molvex.ini"), iniNie);
    frmStatystyki &f = pokaz();
    uzbroj(f);
    kliknij(f, 1);

    QCOMPARE(f.grds->Rows(), 1);
    QCOMPARE(f.grds->TextMatrix(0, 0), QStringLiteral(" Data "));
    QVERIFY(m_s->istnieje(plikStatystyk));
    QCOMPARE(m_s->czytaj(plikStatystyk).size(), 0);
    QCOMPARE(m_s->komunikaty.size(), 2);

    // A click on the empty grid asks nothing; an activation on the empty
    // file leaves deletion armed.
    QTest::mouseClick(f.grds->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(m_s->komunikaty.size(), 2);
    f.Hide();
    f.Show();
    QVERIFY(f.trybUsuwania);
}

void TestFrmStatystyki::failedDeletionKeepsFile()
{
    m_s->zapisz(plikStatystyk, rekordy(1, 3));
    m_s->zapisz(QStringLiteral("molvex.ini"), iniNie);
    QVERIFY(QDir().mkpath(plikTymczasowy + QStringLiteral("/zajety")));
    frmStatystyki &f = pokaz();
    const QList<QStringList> przed = wiersze(f.grds);
    uzbroj(f);
    kliknij(f, 2);

    QCOMPARE(m_s->komunikaty.size(), 3);
    const Komunikat &k = m_s->komunikaty.last();
    QVERIFY2(k.tekst.startsWith(QStringLiteral("Nie można usunąć wpisu z pliku osoby.db:\n")), qPrintable(k.tekst));
    QVERIFY(k.tekst.endsWith(QStringLiteral("\nWpis nie został usunięty; zapisane wyniki pozostały bez zmian.")));
    QCOMPARE(m_s->czytaj(plikStatystyk), rekordy(1, 3));
    QCOMPARE(wiersze(f.grds), przed);
    QVERIFY(f.trybUsuwania);
}

namespace {

// Another copy of the program, a process of its own, does to osoby.db what
// zmiana does while this one shows its window.
bool innaKopia(const std::function<bool()> &zmiana)
{
    const pid_t inna = fork();
    if (inna == 0)
        _exit(zmiana() ? 0 : 1);
    int stan = 0;
    return inna > 0 && waitpid(inna, &stan, 0) == inna && WIFEXITED(stan) && WEXITSTATUS(stan) == 0;
}

} // namespace

void TestFrmStatystyki::deleteAfterAnotherCopysAppend_data()
{
    QTest::addColumn<int>("wiersz");
    QTest::addColumn<int>("numer");
    QTest::newRow("row 1, the newest shown") << 1 << 3;
    QTest::newRow("row 2") << 2 << 2;
    QTest::newRow("row 3, the oldest") << 3 << 1;
}

// A record appended meanwhile comes after every record shown: the row
// clicked is deleted, the new record kept and shown, and the rows go on
// deleting the records they show.
void TestFrmStatystyki::deleteAfterAnotherCopysAppend()
{
    QFETCH(int, wiersz);
    QFETCH(int, numer);
    m_s->zapisz(plikStatystyk, rekordy(1, 3));
    m_s->zapisz(QStringLiteral("molvex.ini"), iniNie);
    frmStatystyki &f = pokaz();
    uzbroj(f);
    QVERIFY(innaKopia([] { return DopiszWpis(rekord(9)); }));

    kliknij(f, wiersz);

    QCOMPARE(m_s->komunikaty.size(), 2);
    QVERIFY(m_s->komunikaty.at(1).tekst.endsWith(QStringLiteral(" - Lekcja %1       ").arg(numer)));
    QList<int> zostaja{1, 2, 3};
    zostaja.removeOne(numer);
    QByteArray oczekiwane;
    for (int i : zostaja)
        oczekiwane += bajtyWpisu(rekord(i));
    QCOMPARE(m_s->czytaj(plikStatystyk), oczekiwane + bajtyWpisu(rekord(9)));
    // The grid shows the file as the deletion left it.
    QCOMPARE(f.grds->Rows(), 4);
    QCOMPARE(f.grds->TextMatrix(1, 2), rekord(9).Lekcja);

    // The rows of the records shown before still delete those records,
    // also after a further append.
    QVERIFY(innaKopia([] { return DopiszWpis(rekord(10)); }));
    for (int i = 0; i < 2; ++i) {
        const int ostatni = f.grds->Rows() - 1;
        QCOMPARE(f.grds->TextMatrix(ostatni, 2), rekord(zostaja.at(i)).Lekcja);
        kliknij(f, ostatni);
    }
    for (const Komunikat &k : std::as_const(m_s->komunikaty))
        QVERIFY2(!k.tekst.contains(QStringLiteral("zmienił")), qPrintable(k.tekst));
    QCOMPARE(m_s->czytaj(plikStatystyk), bajtyWpisu(rekord(9)) + bajtyWpisu(rekord(10)));
    QCOMPARE(f.grds->Rows(), 3);
    QCOMPARE(f.grds->TextMatrix(1, 2), rekord(10).Lekcja);

    // The next activation shows the same.
    f.Hide();
    f.Show();
    QCOMPARE(f.grds->Rows(), 3);
    QCOMPARE(f.grds->TextMatrix(1, 2), rekord(10).Lekcja);
}

void TestFrmStatystyki::fileChangedMeanwhile_data()
{
    QTest::addColumn<int>("wiersz");
    QTest::addColumn<QByteArray>("plik"); // osoby.db as the other copy leaves it
    QTest::newRow("the oldest deleted elsewhere, the newest asked for") << 1 << rekordy(2, 2);
    QTest::newRow("the newest deleted elsewhere, and asked for") << 1 << rekordy(1, 2);
    QTest::newRow("the record asked for rewritten") << 2 << rekordy(1, 1) + rekordy(7, 1) + rekordy(3, 1);
}

// A record that is not where the grid found it, or no longer holds what
// the row shows, is not deleted: the learner is told and the grid shows
// the file as it now is.
void TestFrmStatystyki::fileChangedMeanwhile()
{
    QFETCH(int, wiersz);
    QFETCH(QByteArray, plik);
    m_s->zapisz(plikStatystyk, rekordy(1, 3));
    m_s->zapisz(QStringLiteral("molvex.ini"), iniNie);
    frmStatystyki &f = pokaz();
    uzbroj(f);
    m_s->zapisz(plikStatystyk, plik);

    kliknij(f, wiersz);

    QCOMPARE(m_s->komunikaty.size(), 3);
    QVERIFY(m_s->komunikaty.last().tekst.contains(QStringLiteral("Nic nie usunięto")));
    QCOMPARE(m_s->czytaj(plikStatystyk), plik);
    QCOMPARE(f.grds->Rows(), int(plik.size() / WpisStatystyki::rozmiar) + 1);
    QCOMPARE(f.grds->TextMatrix(1, 2), wpisZBajtow(QByteArrayView(plik).last(WpisStatystyki::rozmiar)).Lekcja);
}

// Two copies on one osoby.db of three records: this window (A) shows them,
// another copy (B) deletes its newest, A deletes the oldest, B appends a
// record after an exercise, and A deletes the top row it shows. A's grid
// never holds a row that no record backs, and B's new record, which A never
// showed, stays.
void TestFrmStatystyki::noRowWithoutRecordAfterAnotherCopysDeletion()
{
    m_s->zapisz(plikStatystyk, rekordy(1, 3));
    m_s->zapisz(QStringLiteral("molvex.ini"), iniNie);
    frmStatystyki &f = pokaz();
    uzbroj(f);
    QVERIFY(innaKopia([] { return UsunWpis(3, bajtyWpisu(rekord(3))).stan == WynikUsuniecia::Stan::Usunieto; }));

    kliknij(f, 3);
    QVERIFY(m_s->komunikaty.last().tekst.endsWith(QStringLiteral(" - Lekcja 1       ")));
    QCOMPARE(m_s->czytaj(plikStatystyk), rekordy(2, 1));
    QCOMPARE(f.grds->Rows(), 2);
    QCOMPARE(f.grds->TextMatrix(1, 2), rekord(2).Lekcja);

    QVERIFY(innaKopia([] { return DopiszWpis(rekord(4)); }));
    kliknij(f, 1);
    QVERIFY(m_s->komunikaty.last().tekst.endsWith(QStringLiteral(" - Lekcja 2       ")));
    QCOMPARE(m_s->czytaj(plikStatystyk), rekordy(4, 1));
    QCOMPARE(f.grds->Rows(), 2);
    QCOMPARE(f.grds->TextMatrix(1, 2), rekord(4).Lekcja);
}

// Both copies append and delete in a random order (seeded, so every run is
// the same): this window deletes rows it shows, now and then after the
// learner switched back to it, and the other copy, a process of its own,
// deletes records of the file as it reads it. No row is ever left without
// a record behind it, and in the end the file holds every record appended
// and not chosen for deletion, each once.
void TestFrmStatystyki::twoCopiesDeleteOnlyWhatWasChosen()
{
    QRandomGenerator los(24);
    int nastepny = 1;
    QList<int> zostaja;
    for (; nastepny <= 6; ++nastepny)
        zostaja << nastepny;
    m_s->zapisz(plikStatystyk, rekordy(1, 6));
    m_s->zapisz(QStringLiteral("molvex.ini"), iniNie);
    frmStatystyki &f = pokaz();
    uzbroj(f);
    const auto numerRekordu = [](const QString &lekcja) {
        const QString t = lekcja.trimmed();
        return t.startsWith(QStringLiteral("Lekcja ")) ? t.mid(7).toInt() : -1;
    };

    for (int krok = 0; krok < 200; ++krok) {
        switch (los.bounded(7)) {
        case 0:
        case 1: { // the other copy's exercise ends
            const int i = nastepny++;
            QVERIFY(innaKopia([i] { return DopiszWpis(rekord(i)); }));
            zostaja << i;
            break;
        }
        case 2: { // an exercise of this copy ends, the grid left as it is
            const int i = nastepny++;
            QVERIFY(DopiszWpis(rekord(i)));
            zostaja << i;
            break;
        }
        case 3: { // the other copy deletes a record it shows
            const QByteArray b = m_s->czytaj(plikStatystyk);
            const qint64 n = b.size() / WpisStatystyki::rozmiar;
            if (n == 0)
                break;
            // A learner most often deletes the newest record.
            const qint64 t = los.bounded(2) ? n : 1 + los.bounded(n);
            const QByteArray r = b.sliced((t - 1) * WpisStatystyki::rozmiar, WpisStatystyki::rozmiar);
            QVERIFY(innaKopia([t, r] { return UsunWpis(t, r).stan == WynikUsuniecia::Stan::Usunieto; }));
            zostaja.removeOne(numerRekordu(wpisZBajtow(r).Lekcja));
            break;
        }
        case 4: // the learner comes back to this window: a fresh grid
            f.Hide();
            f.Show();
            uzbroj(f);
            break;
        default: { // this window deletes a row it shows
            if (f.grds->Rows() < 2)
                break;
            const int w = los.bounded(2) ? 1 : 1 + int(los.bounded(f.grds->Rows() - 1));
            const int wybrany = numerRekordu(f.grds->TextMatrix(w, 2));
            kliknij(f, w);
            // Unless the file changed under the row, the record shown is
            // gone.
            if (!m_s->komunikaty.last().tekst.contains(QStringLiteral("Nic nie usunięto")))
                zostaja.removeOne(wybrany);
            // Every row left shows a record of the file.
            for (int r = 1; r < f.grds->Rows(); ++r)
                QVERIFY2(numerRekordu(f.grds->TextMatrix(r, 2)) > 0, qPrintable(QStringLiteral("row %1").arg(r)));
            break;
        }
        }
    }

    const QByteArray b = m_s->czytaj(plikStatystyk);
    QList<int> sa;
    for (qsizetype p = 0; p < b.size(); p += WpisStatystyki::rozmiar)
        sa << numerRekordu(wpisZBajtow(QByteArrayView(b).sliced(p, WpisStatystyki::rozmiar)).Lekcja);
    std::sort(sa.begin(), sa.end());
    std::sort(zostaja.begin(), zostaja.end());
    QCOMPARE(sa, zostaja);
    QCOMPARE(b.size() % WpisStatystyki::rozmiar, 0);
}

// Another copy took the lock and was stopped: after a short wait the
// learner is told that the file is in use and that the record was not
// deleted; the file and the grid stay as they were.
void TestFrmStatystyki::deletionWhileAnotherCopyHoldsTheLock()
{
    m_s->zapisz(plikStatystyk, rekordy(1, 3));
    m_s->zapisz(QStringLiteral("molvex.ini"), iniNie);
    frmStatystyki &f = pokaz();
    const QList<QStringList> przed = wiersze(f.grds);
    uzbroj(f);
    ZatrzymanaKopia inna(m_s->sciezka(plikStatystyk));
    QVERIFY(inna.ok());

    QElapsedTimer czas;
    czas.start();
    kliknij(f, 2);
    QVERIFY2(czas.elapsed() < 8000, "waited as long as before");

    QCOMPARE(m_s->komunikaty.size(), 3);
    QCOMPARE(m_s->komunikaty.last().tekst,
             QStringLiteral("Nie można usunąć wpisu z pliku osoby.db:\n"
                            "plik jest w tej chwili używany przez inną kopię programu\n"
                            "Wpis nie został usunięty; zapisane wyniki pozostały bez zmian."));
    QCOMPARE(m_s->czytaj(plikStatystyk), rekordy(1, 3));
    QVERIFY(!m_s->istnieje(plikTymczasowy));
    QCOMPARE(wiersze(f.grds), przed);
    QVERIFY(f.trybUsuwania);
}

void TestFrmStatystyki::realBoxesDoNotRepeatActivation()
{
    // No settings file: every activation shows the settings message, so a
    // second one would show that closing a box ran the activation again,
    // and so would a disarmed deletion.
    m_s->zapisz(plikStatystyk, rekordy(1, 3));
    PrawdziweKomunikaty boxy;
    frmStatystyki &f = pokaz();
    QTRY_COMPARE(boxy.teksty.size(), 1);
    QVERIFY(boxy.teksty.at(0).startsWith(QStringLiteral("Brak pliku konfiguracyjnego")));

    uzbroj(f);
    QCOMPARE(boxy.teksty.size(), 2);
    QCOMPARE(boxy.teksty.at(1), QStringLiteral("Wybierz rekord do usunięcia"));
    QTest::qWait(50);
    QVERIFY(f.trybUsuwania);

    kliknij(f, 3);
    QCOMPARE(boxy.teksty.size(), 3);
    QVERIFY(boxy.teksty.at(2).startsWith(pytanie + u'\n'));
    QCOMPARE(m_s->czytaj(plikStatystyk), rekordy(2, 2));
    QTest::qWait(50);
    QCOMPARE(boxy.teksty.size(), 3);
    QVERIFY(f.trybUsuwania);
}

void TestFrmStatystyki::moreRecordsThanTheGridHolds()
{
    const int n = 32770;
    m_s->zapisz(plikStatystyk, rekordy(1, n));
    m_s->zapisz(QStringLiteral("molvex.ini"), iniNie);
    frmStatystyki &f = pokaz();

    QCOMPARE(f.grds->Rows(), 32767);
    QCOMPARE(f.grds->TextMatrix(1, 2), rekord(n).Lekcja);
    QCOMPARE(f.grds->TextMatrix(32766, 2), rekord(5).Lekcja);
    QCOMPARE(m_s->komunikaty.size(), 1);
    QVERIFY(m_s->komunikaty.at(0).tekst.contains(QStringLiteral("32770")));
    QVERIFY(m_s->komunikaty.at(0).tekst.contains(QStringLiteral("32766")));

    // Told once, not at every switch to the window.
    f.Hide();
    f.Show();
    QCOMPARE(m_s->komunikaty.size(), 1);

    // Row r is still record n + 1 - r for deletion.
    uzbroj(f);
    kliknij(f, 2);
    const QByteArray b = m_s->czytaj(plikStatystyk);
    QCOMPARE(b.size(), (n - 1) * WpisStatystyki::rozmiar);
    QCOMPARE(QByteArrayView(b).last(WpisStatystyki::rozmiar), bajtyWpisu(rekord(n)));
    QCOMPARE(QByteArrayView(b).sliced((n - 2) * WpisStatystyki::rozmiar - WpisStatystyki::rozmiar,
                                      WpisStatystyki::rozmiar),
             bajtyWpisu(rekord(n - 2)));
    // Still the newest records the grid holds.
    QCOMPARE(f.grds->Rows(), 32767);
    QCOMPARE(f.grds->TextMatrix(1, 2), rekord(n).Lekcja);
    QCOMPARE(f.grds->TextMatrix(2, 2), rekord(n - 2).Lekcja);
    QCOMPARE(f.grds->TextMatrix(32766, 2), rekord(4).Lekcja);
}

// Records as other writers leave them: filler bytes that are not zero, a
// time-of-day tag other than 7, and a last record the file holds only in
// part. The first deletion writes all kept records in the program's form;
// the second must not take that rewrite for a change by someone else.
void TestFrmStatystyki::secondDeletionAfterOwnRewrite()
{
    QByteArray r1 = bajtyWpisu(rekord(1)), r2 = bajtyWpisu(rekord(2)), r3 = bajtyWpisu(rekord(3));
    for (QByteArray *r : {&r1, &r2})
        r->replace(117, 6, QByteArray(6, '\xAB'));
    r3[8] = 0;
    const QByteArray r4 = bajtyWpisu(rekord(4)).left(100);
    m_s->zapisz(plikStatystyk, r1 + r2 + r3 + r4);
    m_s->zapisz(QStringLiteral("molvex.ini"), iniNie);
    frmStatystyki &f = pokaz();
    QCOMPARE(f.grds->Rows(), 5);
    // The missing end of the partial record's name shows as blanks.
    QCOMPARE(f.grds->TextMatrix(1, 8), rekord(4).Osoba.left(43) + QString(17, u' '));

    uzbroj(f);
    kliknij(f, 2);
    QCOMPARE(m_s->czytaj(plikStatystyk), kopiaRekordu(r1) + kopiaRekordu(r2) + kopiaRekordu(r4));
    kliknij(f, 1);
    kliknij(f, 1);

    for (const Komunikat &k : std::as_const(m_s->komunikaty))
        QVERIFY2(!k.tekst.contains(QStringLiteral("zmienił")), qPrintable(k.tekst));
    QCOMPARE(m_s->komunikaty.size(), 4);
    QCOMPARE(m_s->czytaj(plikStatystyk), kopiaRekordu(r1));
    QCOMPARE(f.grds->Rows(), 2);
    QCOMPARE(f.grds->TextMatrix(1, 2), rekord(1).Lekcja);
}

// Told once while the window stays loaded, whoever changes the count
// meanwhile; loaded again, the window tells it again.
void TestFrmStatystyki::bigFileMessageOncePerLoad()
{
    const int n = 32800;
    m_s->zapisz(plikStatystyk, rekordy(1, n));
    m_s->zapisz(QStringLiteral("molvex.ini"), iniNie);
    const auto ileOstrzezen = [this] {
        return std::count_if(m_s->komunikaty.cbegin(), m_s->komunikaty.cend(),
                             [](const Komunikat &k) { return k.tekst.contains(QStringLiteral("wpisów")); });
    };
    frmStatystyki &f = pokaz();
    QCOMPARE(ileOstrzezen(), 1);

    // This window's own deletion, this program's exercise and another
    // writer's record.
    uzbroj(f);
    kliknij(f, 1);
    QCOMPARE(m_s->czytaj(plikStatystyk).size(), (n - 1) * WpisStatystyki::rozmiar);
    f.Hide();
    f.Show();
    QVERIFY(DopiszWpis(rekord(n + 1)));
    f.Hide();
    f.Show();
    QFile plik(m_s->sciezka(plikStatystyk));
    QVERIFY(plik.open(QIODevice::Append));
    plik.write(bajtyWpisu(rekord(n + 2)));
    plik.close();
    f.Hide();
    f.Show();
    QCOMPARE(f.grds->TextMatrix(1, 2), rekord(n + 2).Lekcja);
    QCOMPARE(ileOstrzezen(), 1);

    f.close();
    przetworzZdarzenia();
    frmStatystyki &g = pokaz();
    QCOMPARE(ileOstrzezen(), 2);
    g.Hide();
    g.Show();
    QCOMPARE(ileOstrzezen(), 2);
}

// Every row of a long grid reads right, and a file rewritten with as many
// records shows its new records at the next activation.
void TestFrmStatystyki::rowsShowTheFileOfTheLastActivation()
{
    const int n = 5000;
    m_s->zapisz(plikStatystyk, rekordy(1, n));
    m_s->zapisz(QStringLiteral("molvex.ini"), iniNie);
    frmStatystyki &f = pokaz();
    for (int r = 1; r <= n; ++r) {
        const WpisStatystyki w = rekord(n + 1 - r);
        if (f.grds->TextMatrix(r, 2) != w.Lekcja || f.grds->TextMatrix(r, 8) != w.Osoba)
            QFAIL(qPrintable(QStringLiteral("row %1").arg(r)));
    }

    f.Hide();
    m_s->zapisz(plikStatystyk, rekordy(20001, n));
    f.Show();
    QCOMPARE(f.grds->TextMatrix(1, 2), rekord(20000 + n).Lekcja);
    QCOMPARE(f.grds->TextMatrix(1, 4), QString::number(qint16(20000 + n)));
    QCOMPARE(f.grds->TextMatrix(n, 2), rekord(20001).Lekcja);
}

namespace {

// Pixel rows of a header section that hold text.
QList<int> wierszeZTekstem(const QImage &obraz, int lewy, int szerokosc)
{
    QList<int> wiersze;
    for (int y = 1; y < obraz.height() - 1; ++y) {
        for (int x = lewy + 1; x < lewy + szerokosc - 2; ++x) {
            if (qGray(obraz.pixel(x, y)) < 128) {
                wiersze << y;
                break;
            }
        }
    }
    return wiersze;
}

} // namespace

// The header row has room for two lines; a header wider than its column
// wraps there, so the two speed columns can be told apart.
void TestFrmStatystyki::headerTextsWrapInTheirRow()
{
    m_s->zapisz(QStringLiteral("molvex.ini"), iniNie);
    frmStatystyki &f = pokaz();
    QHeaderView *h = f.grds->horizontalHeader();
    const QImage obraz = h->viewport()->grab().toImage();
    const auto sekcja = [&](int c) { return obraz.copy(h->sectionViewportPosition(c), 0, h->sectionSize(c), h->height()); };
    QVERIFY(sekcja(6) != sekcja(7));

    const QFontMetrics fm(h->font());
    for (int c : {3, 4, 6, 7}) {
        const QList<int> wiersze = wierszeZTekstem(obraz, h->sectionViewportPosition(c), h->sectionSize(c));
        QVERIFY(!wiersze.isEmpty());
        // Two lines of text, one above the other.
        QVERIFY2(wiersze.last() - wiersze.first() > fm.height(), qPrintable(f.grds->TextMatrix(0, c)));
        // Each word fits its column.
        for (const QString &slowo : f.grds->TextMatrix(0, c).split(u' ', Qt::SkipEmptyParts))
            QVERIFY2(fm.horizontalAdvance(slowo) <= h->sectionSize(c) - 4, qPrintable(slowo));
    }
}

void TestFrmStatystyki::datesFitTheirColumn_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("Polish") << QLocale(QLocale::Polish);
    QTest::newRow("US") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("German") << QLocale(QLocale::German);
    QTest::newRow("British") << QLocale(QLocale::English, QLocale::UnitedKingdom);
}

void TestFrmStatystyki::datesFitTheirColumn()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    QByteArray b;
    for (int m = 1; m <= 12; ++m) {
        WpisStatystyki w = rekord(m);
        w.Data = wartoscDaty(QDate(2026, m, 28));
        w.Godzina = wartoscGodziny(QTime(18, 48, 38));
        b += bajtyWpisu(w);
    }
    m_s->zapisz(plikStatystyk, b);
    m_s->zapisz(QStringLiteral("molvex.ini"), iniNie);
    frmStatystyki &f = pokaz();
    const QFontMetrics fm(f.grds->font());
    for (int r = 1; r <= 12; ++r) {
        const QString t = f.grds->TextMatrix(r, 0);
        QVERIFY2(fm.horizontalAdvance(t) <= f.grds->szerokoscTekstu(0), qPrintable(t));
        QVERIFY(t.contains(u'8'));
    }
}

namespace {

// Qt's own style, with the grid's line colour.
class StylWzorcowy : public QProxyStyle
{
public:
    int styleHint(StyleHint co, const QStyleOption *o, const QWidget *w, QStyleHintReturn *z) const override
    {
        if (co == SH_Table_GridLineColor)
            return int(QColor(0xC0, 0xC0, 0xC0).rgba());
        return QProxyStyle::styleHint(co, o, w, z);
    }
};

} // namespace

// The grid's cells draw exactly as Qt's own delegate and style draw them: names
// with blanks before and inside them, control characters and bytes the code
// page leaves undefined, a selected row and the current cell.
// This guards against custom painting of the cells coming back.
void TestFrmStatystyki::cellsDrawAsQtDrawsThem()
{
    QByteArray b = rekordy(1, 6);
    const QByteArray dziwne("\x01\x09\x7f\x81\x83\x98\xad", 7);
    b.replace(57 + 3, dziwne.size(), dziwne);
    b.replace(WpisStatystyki::rozmiar + 57, 3, QByteArray("\x1f\x90\x88", 3));
    b.replace(2 * WpisStatystyki::rozmiar + 57, 9, QByteArray("   Ala  B"));
    m_s->zapisz(plikStatystyk, b);
    m_s->zapisz(QStringLiteral("molvex.ini"), iniNie);
    frmStatystyki &f = pokaz();
    f.grds->setColWidth(8, 4000);
    f.grds->setRow(2);
    const QImage nasz = f.grds->viewport()->grab().toImage();

    f.grds->setItemDelegate(new QStyledItemDelegate(f.grds));
    auto *styl = new StylWzorcowy;
    styl->setParent(f.grds);
    f.grds->setStyle(styl);
    QCOMPARE(f.grds->viewport()->grab().toImage(), nasz);
}

namespace {

const QString lekcje = QStringLiteral("Lekcja1\r\nTytuł 1\r\nasdf jkl\r\n"
                                      "Lekcja2\r\nTytuł 2\r\njkl\r\n"
                                      "Lekcja3\r\nTytuł 3\r\nasdfjkl\r\n"
                                      "Lekcja4\r\nTytuł 4\r\ngh");

} // namespace

void TestFrmStatystyki::shownAfterExerciseWithNewRecordFirst()
{
    m_s->zapisz(QStringLiteral("molvex.ini"), iniTak);
    m_s->zapiszTekst(QStringLiteral("txtLekcje.txt"), lekcje);
    m_s->zapisz(plikStatystyk, rekordy(1, 2));
    Module1::imie = QStringLiteral("Ela");
    frmIndex &l = frmIndex::instancja();
    l.Show();
    l.mnuKLasdf_Click();

    QTest::keyClicks(l.Text1, QStringLiteral("asdf jkl"));

    frmStatystyki *f = frmStatystyki::jesliIstnieje();
    QVERIFY(f && f->isVisible());
    QCOMPARE(f->grds->Rows(), 4);
    QCOMPARE(f->grds->TextMatrix(1, 2), QStringLiteral("Lekcja1        "));
    QCOMPARE(f->grds->TextMatrix(1, 4), QStringLiteral("8"));
    QCOMPARE(f->grds->TextMatrix(1, 5), QStringLiteral("100%"));
    QCOMPARE(f->grds->TextMatrix(1, 8), dopasuj(QStringLiteral("Ela"), 60));
    QCOMPARE(f->grds->TextMatrix(2, 2), rekord(2).Lekcja);
    QCOMPARE(f->chckStat->checkState(), Qt::Checked);
    QVERIFY(m_s->komunikaty.isEmpty());
}

void TestFrmStatystyki::showingDuringExerciseChangesNothing()
{
    m_s->zapisz(QStringLiteral("molvex.ini"), iniNie);
    m_s->zapiszTekst(QStringLiteral("txtLekcje.txt"), lekcje);
    m_s->zapisz(plikStatystyk, rekordy(1, 3));
    frmIndex &l = frmIndex::instancja();
    l.Show();
    l.mnuKLasdf_Click();
    QTest::keyClicks(l.Text1, QStringLiteral("asdf j"));
    QVERIFY(l.tmrCzas->Enabled());

    const auto stan = [&] {
        return std::make_tuple(l.tekstLekcji, l.ileZnakow, l.dlugoscWpisu, l.zegar.minuty, l.zegar.sekundy,
                               l.zegar.dziesiate, l.zegar.sekundyOdStartu, l.znakowNaSek, l.poprawneSlowa,
                               Module1::imie, l.Text1->Text(), l.tmrCzas->Enabled(), l.lblCzas->Caption(),
                               l.nazwaLekcji);
    };
    const auto przed = stan();
    l.mnustatystyki->trigger();
    QVERIFY(frmStatystyki::instancja().isVisible());
    QCOMPARE(frmStatystyki::instancja().grds->Rows(), 4);
    QVERIFY(stan() == przed);

    l.windowHandle()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&l));
    l.Text1->setFocus();
    QTest::keyClicks(l.Text1, QStringLiteral("kl"));
    QCOMPARE(l.poprawneSlowa, 2);
    QCOMPARE(m_s->czytaj(plikStatystyk).size(), 4 * WpisStatystyki::rozmiar);
}

QTEST_MAIN(TestFrmStatystyki)
#include "tst_frmstatystyki.moc"
