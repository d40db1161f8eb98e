#include "etykieta.h"

#include "geometria.h"
#include "teksty.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QTextLayout>

#include <cmath>

namespace {

// Captions up to this length are handed over whole; none of the program's
// short texts is ever measured.
constexpr qsizetype najdluzszyCaly = 2000;

// The beginning of text that holds every line a label of this size can
// show, and two more. Lines are found as drawn text wraps them, but at the
// label's whole width (at least the width the text gets) and counted at the
// smallest line pitch the font allows: a wider measure never ends a line
// earlier, so the lines kept cover at least as much text as the visible
// ones, and every visible line is followed by a whole line of its text.
QString widocznyPoczatek(const QString &tekst, const QFont &font, QSize rozmiar, bool zawijanie)
{
    if (tekst.size() <= najdluzszyCaly || rozmiar.isEmpty())
        return tekst;
    const QFontMetricsF fm(font);
    const qreal skok = qMax<qreal>(1.0, fm.height() + qMin<qreal>(0.0, fm.leading()));
    const int linie = int(std::ceil(rozmiar.height() / skok)) + 2;

    QString t = tekst;
    t.replace(u'\n', QChar::LineSeparator);
    QTextLayout uklad(t, font);
    QTextOption opcja;
    opcja.setWrapMode(zawijanie ? QTextOption::WordWrap : QTextOption::ManualWrap);
    uklad.setTextOption(opcja);
    uklad.beginLayout();
    qsizetype koniec = 0;
    for (int i = 0; i < linie; ++i) {
        QTextLine linia = uklad.createLine();
        if (!linia.isValid())
            break;
        linia.setLineWidth(rozmiar.width());
        koniec = linia.textStart() + linia.textLength();
    }
    uklad.endLayout();
    return koniec >= tekst.size() ? tekst : tekst.left(koniec);
}

} // namespace

Etykieta::Etykieta(QWidget *rodzic, const QString &caption, const QRect &miejsce, const QString &rodzina,
                   double punkty, bool pogrubiona, Qt::Alignment wyrownanie)
    : QLabel(rodzic)
    , m_punkty(punkty)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(wyrownanie | Qt::AlignTop);
    setGeometry(miejsce);
    setFont(czcionka(rodzina, punkty, pogrubiona));
    setForeColor(Qt::black);
    setCaption(caption);
}

void Etykieta::setCaption(const QString &caption)
{
    if (caption == m_caption && !text().isNull())
        return;
    m_caption = caption;
    pokazCaption();
}

void Etykieta::setNawiasyRazem(bool razem)
{
    m_nawiasyRazem = razem;
    pokazCaption();
}

QString Etykieta::tekstDoPokazania() const
{
    QString t = naLinieQt(m_caption);
    if (!m_nawiasyRazem)
        return t;
    bool wNawiasie = false;
    for (QChar &c : t) {
        if (c == u'[')
            wNawiasie = true;
        else if (c == u']')
            wNawiasie = false;
        else if (wNawiasie && c == u' ')
            c = QChar(0x00A0);
    }
    return t;
}

void Etykieta::pokazCaption()
{
    // Text hung from the top shows its first lines whatever follows them.
    if (alignment() & Qt::AlignTop)
        setText(widocznyPoczatek(tekstDoPokazania(), font(), size(), wordWrap()));
    else
        setText(tekstDoPokazania());
}

void Etykieta::changeEvent(QEvent *e)
{
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange && m_caption.size() > najdluzszyCaly)
        pokazCaption();
}

void Etykieta::resizeEvent(QResizeEvent *e)
{
    QLabel::resizeEvent(e);
    if (m_caption.size() > najdluzszyCaly)
        pokazCaption();
}

void Etykieta::setForeColor(const QColor &kolor)
{
    m_kolorTekstu = kolor;
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::WindowText, kolor);
    p.setColor(QPalette::Inactive, QPalette::WindowText, kolor);
    setPalette(p);
}

void Etykieta::setBackColor(const QColor &kolor)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, kolor);
    setPalette(p);
    setAutoFillBackground(true);
}

void Etykieta::setRamka(bool ramka)
{
    setFrameStyle(ramka ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    setLineWidth(1);
    // Qt would indent a framed label's text by half an "x"; the texts were
    // laid out for one that starts right inside its border.
    setIndent(ramka ? 1 : -1);
}

void Etykieta::setFontSize(double punkty)
{
    m_punkty = punkty;
    setFont(zRozmiarem(font(), punkty));
}

void Etykieta::setFontBold(bool pogrubiona)
{
    QFont f = font();
    f.setBold(pogrubiona);
    setFont(f);
}

void Etykieta::setFontUnderline(bool podkreslona)
{
    QFont f = font();
    f.setUnderline(podkreslona);
    setFont(f);
}
