// The hand-placement picture: every key of the key list shows its zone's
// colour at its centre, and the main-block keys lie in the zones of touch
// typing.
#include <QFile>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QTest>

namespace {

// One row of the key list: the key's name, the pixel at its centre and the zone the list gives it.
struct Klawisz
{
    QString nazwa;
    QPoint srodek;
    QString strefa;
};

// Main-block keys by finger; the key list's names.
QHash<QString, QString> strefyBlokuGlownego()
{
    QHash<QString, QString> s;
    const auto dodaj = [&s](const QString &strefa, const QStringList &klawisze) {
        for (const QString &k : klawisze)
            s.insert(k, strefa);
    };
    // insert overwrites, so a key listed under two zones keeps the zone of the later call.
    dodaj(QStringLiteral("little"),
          {"1", "2", "Q", "A", "Z", "Minus", "Equals", "Backspace", "P", "LBracket", "RBracket", "Enter",
           "Semicolon", "Quote", "Slash", "RShift", "Backslash"});
    dodaj(QStringLiteral("ring"), {"3", "W", "S", "X", "0", "O", "L", "Period"});
    dodaj(QStringLiteral("middle"), {"4", "E", "D", "C", "9", "I", "K", "Comma"});
    dodaj(QStringLiteral("index"),
          {"5", "6", "R", "T", "F", "G", "V", "B", "7", "8", "Y", "U", "H", "J", "N", "M"});
    dodaj(QStringLiteral("none"),
          {"Grave", "Tab", "Caps", "LShift", "LCtrl", "LWin", "LAlt", "Space", "RAlt", "RWin", "Menu", "RCtrl"});
    return s;
}

} // namespace

class TestObrazUklad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void zonesOfTheMainBlock();
    void keyColours();
    void whiteGround();

private:
    // Loaded once in initTestCase, which QTest runs before the other slots; every slot reads these
    // two members.
    QImage m_obraz;
    QList<Klawisz> m_klawisze;
};

void TestObrazUklad::initTestCase()
{
    QVERIFY(m_obraz.load(QStringLiteral(MOLVEX_RESOURCES_DIR "/uklad.png")));
    // whiteGround samples the corners (578, 251), so the picture must be exactly this size.
    QCOMPARE(m_obraz.size(), QSize(579, 252));

    QFile csv(QStringLiteral(MOLVEX_RESOURCES_DIR "/uklad_klawisze.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly | QIODevice::Text));
    // The header must match exactly after trimming; a missing or renamed column fails here before
    // any row is read.
    QCOMPARE(csv.readLine().trimmed(), QByteArray("key,x,y,zone"));
    while (!csv.atEnd()) {
        const QByteArray wiersz = csv.readLine().trimmed();
        // Blank lines, such as a trailing one, are skipped rather than failing the four-field
        // check.
        if (wiersz.isEmpty())
            continue;
        const QList<QByteArray> pola = wiersz.split(',');
        QVERIFY2(pola.size() == 4, wiersz.constData());
        bool okX = false, okY = false;
        Klawisz k{QString::fromLatin1(pola[0]), QPoint(pola[1].toInt(&okX), pola[2].toInt(&okY)),
                  QString::fromLatin1(pola[3])};
        // Both numbers must parse and lie inside the picture, so keyColours can call pixel() on
        // every centre without going out of range.
        QVERIFY2(okX && okY && m_obraz.rect().contains(k.srodek), wiersz.constData());
        m_klawisze.append(k);
    }
}

void TestObrazUklad::zonesOfTheMainBlock()
{
    const QHash<QString, QString> strefy = strefyBlokuGlownego();
    QSet<QString> znalezione;
    for (const Klawisz &k : std::as_const(m_klawisze)) {
        // Everything outside the main block is grey.
        const QString oczekiwana = strefy.value(k.nazwa, QStringLiteral("none"));
        QVERIFY2(k.strefa == oczekiwana, qPrintable(k.nazwa + u' ' + k.strefa));
        znalezione.insert(k.nazwa);
    }
    // The reverse check: every main-block key must appear in the list; repeated rows pass as long
    // as each has the right zone.
    for (auto it = strefy.cbegin(); it != strefy.cend(); ++it)
        QVERIFY2(znalezione.contains(it.key()), qPrintable(QStringLiteral("missing key ") + it.key()));
}

void TestObrazUklad::keyColours()
{
    const QHash<QString, QRgb> kolory{
        {QStringLiteral("little"), qRgb(0xEE, 0x95, 0x96)}, {QStringLiteral("ring"), qRgb(0xF3, 0xF0, 0x99)},
        {QStringLiteral("middle"), qRgb(0x98, 0xEC, 0x93)}, {QStringLiteral("index"), qRgb(0x93, 0xA0, 0xEC)},
        {QStringLiteral("none"), qRgb(0xE0, 0xE0, 0xE0)}};
    for (const Klawisz &k : std::as_const(m_klawisze)) {
        // An unknown zone fails here, before value() would fall back to a default colour and give
        // a misleading mismatch.
        QVERIFY2(kolory.contains(k.strefa), qPrintable(k.nazwa + QStringLiteral(": unknown zone ") + k.strefa));
        // OR-ing in full alpha makes the comparison independent of the picture's alpha channel,
        // since qRgb always yields opaque values.
        const QRgb piksel = m_obraz.pixel(k.srodek) | 0xFF000000u;
        QVERIFY2(piksel == kolory.value(k.strefa),
                 qPrintable(k.nazwa + QStringLiteral(" is ") + QColor(piksel).name()));
    }
}

void TestObrazUklad::whiteGround()
{
    // Outside the keyboard body (columns 100 to 528, rows 50 to 201).
    for (const QPoint p : {QPoint(0, 0), QPoint(578, 0), QPoint(0, 251), QPoint(578, 251), QPoint(50, 125),
                           QPoint(300, 20), QPoint(300, 230)})
        QCOMPARE(QColor(m_obraz.pixel(p)).name(), QStringLiteral("#ffffff"));
}

QTEST_GUILESS_MAIN(TestObrazUklad)
#include "tst_obrazuklad.moc"
