// The history window driven offscreen: the file's whole text in the label,
// read at each load and only then.
#include "etykieta.h"
#include "frmindex.h"
#include "frmmolvex.h"
#include "srodowisko.h"

#include <QAction>
#include <QTest>

namespace {

// Opened by bare name, so it resolves in the working directory that Srodowisko provides.
const QString plik = QStringLiteral("txtMolvex.txt");

} // namespace

class TestFrmMOLVEX : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_s = std::make_unique<Srodowisko>(); }
    void cleanup() { m_s.reset(); }

    void wholeTextWithLineBreaks();
    void readAnewOnlyAfterClosing();
    void missingOrEmptyFile_data();
    void missingOrEmptyFile();

private:
    std::unique_ptr<Srodowisko> m_s;
};

void TestFrmMOLVEX::wholeTextWithLineBreaks()
{
    // CR LF pairs, a blank line, leading blanks and Polish letters: Caption keeps the text
    // exactly, while the shown text has LF only.
    const QString t = QStringLiteral("Historia programu\r\n\r\n   Wcięty wiersz z ąęłńóśźż.\r\nOstatni\r\n");
    m_s->zapiszTekst(plik, t);
    frmMOLVEX &h = frmMOLVEX::instancja();
    h.Show();
    QVERIFY(h.isVisible());
    QCOMPARE(h.windowTitle(), QStringLiteral(" MOLVEX - historia"));
    QCOMPARE(h.klient()->size(), QSize(534, 453));
    QCOMPARE(h.Label1->Caption(), t);
    QCOMPARE(h.Label1->text(), QStringLiteral("Historia programu\n\n   Wcięty wiersz z ąęłńóśźż.\nOstatni\n"));
    QVERIFY(h.Label1->wordWrap());
    QCOMPARE(h.Label1->geometry(), QRect(16, 16, 497, 417));
    QVERIFY(m_s->komunikaty.isEmpty());
}

// The window is a single instance: triggering the menu while it is open returns the same window
// without reading the file again. Only closing it and letting its deletion run makes the next
// trigger build a new one that reads "Drugi".
void TestFrmMOLVEX::readAnewOnlyAfterClosing()
{
    m_s->zapiszTekst(plik, QStringLiteral("Pierwszy"));
    frmIndex::instancja().Show();
    frmIndex::instancja().mnumolvex->trigger();
    frmMOLVEX &h = frmMOLVEX::instancja();
    QVERIFY(h.isVisible());
    QVERIFY(!h.parentWidget());
    QCOMPARE(h.Label1->Caption(), QStringLiteral("Pierwszy"));

    m_s->zapiszTekst(plik, QStringLiteral("Drugi"));
    frmIndex::instancja().mnumolvex->trigger();
    QCOMPARE(&frmMOLVEX::instancja(), &h);
    QCOMPARE(h.Label1->Caption(), QStringLiteral("Pierwszy"));

    h.close();
    // Without this the deferred delete has not run yet and instancja() would still return the old
    // window.
    przetworzZdarzenia();
    frmIndex::instancja().mnumolvex->trigger();
    QCOMPARE(frmMOLVEX::instancja().Label1->Caption(), QStringLiteral("Drugi"));
}

void TestFrmMOLVEX::missingOrEmptyFile_data()
{
    QTest::addColumn<bool>("istnieje");
    QTest::addColumn<bool>("pusty");
    QTest::newRow("empty") << true << true;
    // An empty file gives an empty caption; a missing file gives a caption naming the file;
    // neither shows a message box.
    QTest::newRow("missing") << false << false;
}

void TestFrmMOLVEX::missingOrEmptyFile()
{
    QFETCH(bool, istnieje);
    QFETCH(bool, pusty);
    if (istnieje)
        m_s->zapisz(plik, QByteArray());
    frmMOLVEX &h = frmMOLVEX::instancja();
    h.Show();
    QVERIFY(h.isVisible());
    if (pusty)
        QCOMPARE(h.Label1->Caption(), QString());
    else
        QVERIFY(h.Label1->Caption().contains(plik));
    QVERIFY(m_s->komunikaty.isEmpty());
}

QTEST_MAIN(TestFrmMOLVEX)
#include "tst_frmmolvex.moc"
