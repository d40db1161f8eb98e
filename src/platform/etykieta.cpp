/*
 * Keeps the caption apart from the shown text, so the text can be rebuilt when bracket joining
 * changes. Colours go through the palette, and sizes go through the points-to-pixels helper.
 */
#include "etykieta.h"

#include "geometria.h"
#include "teksty.h"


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
    // Skips an unchanged caption only once something has been shown; a null text() means nothing
    // was set yet, so a first empty caption still goes through.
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
    // Inside brackets each space becomes a no-break space (U+00A0), so "[ Shift + Tab ]" wraps as
    // one word. Brackets do not nest: the first ] ends the span.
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
    setText(tekstDoPokazania());
}

void Etykieta::setForeColor(const QColor &kolor)
{
    m_kolorTekstu = kolor;
    QPalette p = palette();
    // Both the active and inactive groups get the colour, so the text keeps it when the window
    // loses focus; the disabled group keeps the palette's grey.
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
