// The author window driven offscreen: its texts, the hover underlines and
// pointer as real pointer moves reach the labels, and the addresses the
// links hand to the desktop (caught here in place of the desktop's handlers).
#include "etykietalacza.h"
#include "frmautor.h"
#include "geometria.h"
#include "kontrolki.h"
#include "kursor.h"
#include "srodowisko.h"

#include <QDesktopServices>
#include <QTest>
#include <QWindow>

class TestFrmAutor : public QObject
{
    Q_OBJECT

public slots:
    void otwarto(const QUrl &adres) { m_otwarte.append(adres); }

private slots:
    void init();
    void cleanup();

    void textsAfterLoad();
    void hoverSequence();
    void linkAreas_data();
    void linkAreas();
    void linksOpenTheirAddress_data();
    void linksOpenTheirAddress();
    void onlyAWholeClickOpens();
    void helpPointer();
    void versionInReadableGrey();

private:
    frmAutor &pokaz();
    // A pointer move through the window, at a point given in client pixels.
    void przesun(frmAutor &a, QPoint punkt);
    QList<bool> podkreslenia(const frmAutor &a) const;

    std::unique_ptr<Srodowisko> m_s;
    QList<QUrl> m_otwarte;
};

void TestFrmAutor::init()
{
    m_s = std::make_unique<Srodowisko>();
    m_otwarte.clear();
    for (const char *schemat : {"mailto", "http", "https"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(schemat), this, "otwarto");
}

void TestFrmAutor::cleanup()
{
    m_s.reset();
    for (const char *schemat : {"mailto", "http", "https"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(schemat));
}

frmAutor &TestFrmAutor::pokaz()
{
    frmAutor &a = frmAutor::instancja();
    a.Show();
    [&] { QVERIFY(QTest::qWaitForWindowExposed(&a)); }();
    return a;
}

void TestFrmAutor::przesun(frmAutor &a, QPoint punkt)
{
    QTest::mouseMove(a.windowHandle(), a.klient()->mapTo(&a, punkt));
}

QList<bool> TestFrmAutor::podkreslenia(const frmAutor &a) const
{
    return {a.Label6->font().underline(), a.Label7->font().underline(), a.Label8->font().underline()};
}

void TestFrmAutor::textsAfterLoad()
{
    frmAutor &a = pokaz();
    QCOMPARE(a.windowTitle(), QStringLiteral(" MOLVEX - autor"));
    QCOMPARE(a.klient()->size(), QSize(481, 283));
    QCOMPARE(a.opisAutora, QStringLiteral("ZESPÓŁ MOLVEX \r\nPracownia Programów Edukacyjnych "));
    QCOMPARE(a.Label1->Caption(), a.opisAutora);
    QCOMPARE(a.Label1->text().count(u'\n'), 1);
    QCOMPARE(a.Label5->Caption(), QStringLiteral("pasion version ;)"));
    QVERIFY(!a.Label5->isEnabled());
    QCOMPARE(a.Label7->Caption(), QStringLiteral("www.example.org/pracownia"));
    QCOMPARE(a.Label8->Caption(), QStringLiteral("http://molvex.example.org"));
    QCOMPARE(a.Label6->Caption(), QStringLiteral("molvex@example.org"));
    QCOMPARE(podkreslenia(a), QList<bool>({false, false, false}));
    QCOMPARE(a.MousePointer(), 1);
}

// Link to link without a move over bare window keeps both underlined;
// Label1 and Label4 change nothing; the disabled Label5 counts as bare
// window.
void TestFrmAutor::hoverSequence()
{
    frmAutor &a = pokaz();
    const auto nad = [](const Etykieta *e) { return e->geometry().center(); };

    przesun(a, nad(a.Label8));
    QCOMPARE(podkreslenia(a), QList<bool>({false, false, true}));
    QCOMPARE(a.MousePointer(), 14);
    // An arrow with a question mark, not the theme's bare question mark.
    QCOMPARE(a.cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(a.cursor().pixmap().toImage(), kursorPomocy().pixmap().toImage());

    przesun(a, nad(a.Label6));
    QCOMPARE(podkreslenia(a), QList<bool>({true, false, true}));

    przesun(a, nad(a.Label4));
    przesun(a, QPoint(nad(a.Label1).x(), a.Label1->y() + 2));
    QCOMPARE(podkreslenia(a), QList<bool>({true, false, true}));
    QCOMPARE(a.MousePointer(), 14);

    przesun(a, nad(a.Label5));
    QCOMPARE(podkreslenia(a), QList<bool>({false, false, false}));
    QCOMPARE(a.MousePointer(), 1);
    QCOMPARE(a.cursor().shape(), Qt::ArrowCursor);

    przesun(a, nad(a.Label7));
    QCOMPARE(podkreslenia(a), QList<bool>({false, true, false}));
    // The gap between the department's link and the city.
    przesun(a, QPoint(nad(a.Label7).x(), a.Label4->y() - 3));
    QCOMPARE(podkreslenia(a), QList<bool>({false, false, false}));
    QCOMPARE(a.MousePointer(), 1);
}

void TestFrmAutor::linkAreas_data()
{
    QTest::addColumn<int>("link"); // index into Label6, Label7, Label8
    QTest::addColumn<QPoint>("punkt");
    // Far from the centred text, near the labels' left ends.
    QTest::newRow("Label6 left end") << 0 << QPoint(18, px(3840) + 5);
    QTest::newRow("Label8 left end") << 2 << QPoint(18, px(3360) + 5);
    // Where Label1 (down to 855 twips) overlaps Label7 (from 720).
    QTest::newRow("Label7 over Label1") << 1 << QPoint(240, px(800));
}

void TestFrmAutor::linkAreas()
{
    QFETCH(int, link);
    QFETCH(QPoint, punkt);
    frmAutor &a = pokaz();
    przesun(a, punkt);
    QList<bool> oczekiwane{false, false, false};
    oczekiwane[link] = true;
    QCOMPARE(podkreslenia(a), oczekiwane);
    QCOMPARE(a.MousePointer(), 14);
}

void TestFrmAutor::linksOpenTheirAddress_data()
{
    QTest::addColumn<int>("link");
    QTest::addColumn<QString>("adres");
    QTest::newRow("e-mail") << 0 << QStringLiteral("mailto:molvex@example.org");
    QTest::newRow("department") << 1 << QStringLiteral("http://www.example.org/pracownia");
    QTest::newRow("home page") << 2 << QStringLiteral("http://molvex.example.org");
}

void TestFrmAutor::linksOpenTheirAddress()
{
    QFETCH(int, link);
    QFETCH(QString, adres);
    frmAutor &a = pokaz();
    const Etykieta *e = QList<Etykieta *>{a.Label6, a.Label7, a.Label8}[link];
    const QPoint punkt = a.klient()->mapTo(&a, e->geometry().center());

    QTest::mouseMove(a.windowHandle(), punkt);
    const QList<bool> przed = podkreslenia(a);
    QTest::mouseClick(a.windowHandle(), Qt::LeftButton, Qt::NoModifier, punkt);
    QCOMPARE(m_otwarte, QList<QUrl>({QUrl(adres)}));
    QCOMPARE(m_otwarte.constFirst().toString(), adres);
    QCOMPARE(podkreslenia(a), przed);
    QCOMPARE(a.MousePointer(), 14);

    // A click on bare window opens nothing.
    m_otwarte.clear();
    QTest::mouseClick(a.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      a.klient()->mapTo(&a, QPoint(240, a.Label4->y() - 3)));
    QVERIFY(m_otwarte.isEmpty());
}

// A click is a left press and release on the same link; a double click
// opens the address once.
void TestFrmAutor::onlyAWholeClickOpens()
{
    frmAutor &a = pokaz();
    QWindow *w = a.windowHandle();
    const QPoint mail = a.klient()->mapTo(&a, a.Label6->geometry().center());
    const QPoint strona = a.klient()->mapTo(&a, a.Label8->geometry().center());

    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, mail);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, strona);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, a.klient()->mapTo(&a, QPoint(240, a.Label6->y() - 3)));
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, mail);
    QTest::mouseClick(w, Qt::RightButton, Qt::NoModifier, mail);
    QVERIFY(m_otwarte.isEmpty());

    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, mail);
    QCOMPARE(m_otwarte, QList<QUrl>({QUrl(QStringLiteral("mailto:molvex@example.org"))}));
}

// An arrow with a question mark: the hot spot at the arrow's tip in the
// upper left, the question mark to its right.
void TestFrmAutor::helpPointer()
{
    const QCursor k = kursorPomocy();
    QCOMPARE(k.shape(), Qt::BitmapCursor);
    QCOMPARE(k.hotSpot(), QPoint(0, 0));
    const QImage obraz = k.pixmap().toImage();
    QCOMPARE(qAlpha(obraz.pixel(1, 1)), 255);
    int zPrawej = 0;
    for (int y = 0; y < obraz.height(); ++y) {
        for (int x = 14; x < obraz.width(); ++x)
            zPrawej += qGray(obraz.pixel(x, y)) < 64 && qAlpha(obraz.pixel(x, y)) == 255;
    }
    QVERIFY(zPrawej > 10);
}

// Disabled text is drawn in the platform's grey-text colour, readable on
// the button face, not in the pale grey of the toolkit's default.
void TestFrmAutor::versionInReadableGrey()
{
    frmAutor &a = pokaz();
    QVERIFY(!a.Label5->isEnabled());
    QCOMPARE(a.Label5->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(0x6D, 0x6D, 0x6D));
    const QImage obraz = a.Label5->grab().toImage();
    int najciemniejszy = 255;
    for (int y = 0; y < obraz.height(); ++y) {
        for (int x = 0; x < obraz.width(); ++x)
            najciemniejszy = qMin(najciemniejszy, qGray(obraz.pixel(x, y)));
    }
    QVERIFY2(najciemniejszy <= 0x70, qPrintable(QString::number(najciemniejszy)));
}

QTEST_MAIN(TestFrmAutor)
#include "tst_frmautor.moc"
