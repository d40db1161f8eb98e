// Long texts in the lesson window's controls draw exactly as Qt's own
// label and text box draw them: a caption of tens of thousands of
// characters with its line breaks, and a long typed text in the input box.
#include "cp1250.h"
#include "etykieta.h"
#include "geometria.h"
#include "poletekstowe.h"
#include "teksty.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// Words of varying length, lines of a lesson file joined into one.
QString slowa(int dlugosc)
{
    const QStringList s{"ala", "ma", "kota", "zażółć", "gęślą", "jaźń", "asdf", "jkl;", "gh", "ŻÓŁW", "x"};
    QString t;
    for (int i = 0; t.size() < dlugosc; ++i)
        t += s.at((i * 7) % s.size()) + u' ';
    t.truncate(dlugosc);
    return t;
}

// Every character of the code page but the control characters and the
// five undefined bytes.
QString drukowalne1250()
{
    QByteArray b;
    for (int i = 0x20; i < 0x100; ++i) {
        if (i != 0x7F && i != 0x81 && i != 0x83 && i != 0x88 && i != 0x90 && i != 0x98)
            b.append(char(i));
    }
    return cp1250::odkoduj(b);
}

QImage obraz(QWidget *w)
{
    return w->grab().toImage();
}

// A plain QLabel set up as the label is, on a parent of its own.
std::unique_ptr<QLabel> wzorzec(const Etykieta &e, QWidget *rodzic)
{
    auto l = std::make_unique<QLabel>(rodzic);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(e.wordWrap());
    l->setAlignment(e.alignment());
    l->setFrameStyle(e.frameStyle());
    l->setLineWidth(e.lineWidth());
    l->setIndent(e.indent());
    l->setFont(e.font());
    l->setPalette(e.palette());
    l->setAutoFillBackground(e.autoFillBackground());
    l->setGeometry(e.geometry());
    l->setText(naLinieQt(e.Caption()));
    return l;
}

} // namespace

class TestDlugieTeksty : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { zainstalujZamiennikiCzcionek(); }

    void longCaptionDrawsAsWhole_data();
    void longCaptionDrawsAsWhole();
    void textBoxDrawsAsPlainTextBox_data();
    void textBoxDrawsAsPlainTextBox();
};

void TestDlugieTeksty::longCaptionDrawsAsWhole_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("ramka");

    const QString dlugie = slowa(32700);
    QTest::newRow("lesson text, framed and filled") << dlugie << true;
    QTest::newRow("lesson text, transparent") << dlugie << false;
    QTest::newRow("words longer than a line")
        << QString(300, u'w') + u' ' + slowa(5000) + QString(2000, u'q') + u' ' + slowa(5000) << true;
    QTest::newRow("short lines") << QStringLiteral("linia\r\n").repeated(3000) << true;
    QTest::newRow("lone CR and LF") << QStringLiteral("a b c\rd e\n").repeated(1000) + dlugie << false;
}

// The lesson text label at its place, then smaller, larger and with
// another font size: each time the pixels of a QLabel holding the whole
// caption. This guards against custom painting of the label coming back.
void TestDlugieTeksty::longCaptionDrawsAsWhole()
{
    QFETCH(QString, caption);
    QFETCH(bool, ramka);

    QWidget okno, okno2;
    okno.resize(700, 400);
    okno2.resize(700, 400);
    Etykieta e(&okno, QString(), twipy(1440, 1320, 7215, 2415), courierNew, 9.75);
    if (ramka) {
        e.setBackColor(QColor(0xE0, 0xE0, 0xE0));
        e.setRamka(true);
    }
    e.setCaption(caption);
    QCOMPARE(e.Caption(), caption);
    QCOMPARE(obraz(&e), obraz(wzorzec(e, &okno2).get()));

    e.resize(200, 60);
    QCOMPARE(obraz(&e), obraz(wzorzec(e, &okno2).get()));
    e.resize(650, 380);
    QCOMPARE(obraz(&e), obraz(wzorzec(e, &okno2).get()));
    e.setFontSize(8.25);
    QCOMPARE(obraz(&e), obraz(wzorzec(e, &okno2).get()));
    e.setFontBold(true);
    QCOMPARE(obraz(&e), obraz(wzorzec(e, &okno2).get()));
    QCOMPARE(e.Caption(), caption);
}

void TestDlugieTeksty::textBoxDrawsAsPlainTextBox_data()
{
    QTest::addColumn<bool>("pogrubione");

    QTest::newRow("regular") << false;
    QTest::newRow("bold") << true;
}

// The input box against a QPlainTextEdit with the same font and text: the
// whole code page, a long typed text and one more character typed, text
// with control characters and characters outside the code page, and the
// code page once more. This guards against custom painting of the box
// coming back.
void TestDlugieTeksty::textBoxDrawsAsPlainTextBox()
{
    QFETCH(bool, pogrubione);

    const QRect miejsce = twipy(1440, 4320, 7215, 2295);
    PoleTekstowe pole(nullptr);
    QPlainTextEdit wzor;
    for (QPlainTextEdit *p : {static_cast<QPlainTextEdit *>(&pole), &wzor}) {
        p->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        p->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        p->setFont(czcionka(courierNew, 9.75, pogrubione));
        p->resize(miejsce.size());
    }
    const auto jednakowe = [&] {
        return pole.viewport()->grab().toImage() == wzor.viewport()->grab().toImage();
    };
    const auto ustaw = [&](const QString &tekst) {
        pole.setText(tekst);
        wzor.setPlainText(naLinieQt(tekst));
        wzor.moveCursor(QTextCursor::End);
    };

    ustaw(drukowalne1250().repeated(3) + QStringLiteral("\r\n\r\nkoniec"));
    QVERIFY(jednakowe());
    ustaw(slowa(32000));
    QVERIFY(jednakowe());
    pole.textCursor().insertText(QStringLiteral("ż"));
    wzor.textCursor().insertText(QStringLiteral("ż"));
    QCOMPARE(pole.Text(), wzor.toPlainText());
    QVERIFY(jednakowe());

    ustaw(QStringLiteral("a\x7f b\u0081 c\u0098 Привет e\u0301 ✓ ") + slowa(200));
    QVERIFY(jednakowe());
    ustaw(slowa(300));
    QVERIFY(jednakowe());
}

QTEST_MAIN(TestDlugieTeksty)
#include "tst_dlugieteksty.moc"
