// A label as the windows use it: a caption that breaks lines at CR LF, a
// lone CR or a lone LF, wraps at the label's width and is cut off where it
// does not fit; transparent or opaque, with or without a single-line border.
// A bordered label starts its text a pixel inside the border.
#pragma once

#include <QLabel>

class Etykieta : public QLabel
{
    Q_OBJECT

public:
    Etykieta(QWidget *rodzic, const QString &caption, const QRect &miejsce, const QString &rodzina,
             double punkty, bool pogrubiona = false, Qt::Alignment wyrownanie = Qt::AlignLeft);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);

    QColor ForeColor() const { return m_kolorTekstu; }
    void setForeColor(const QColor &kolor);
    // An opaque label fills its rectangle with the colour.
    void setBackColor(const QColor &kolor);
    void setRamka(bool ramka);
    // Key hints in square brackets ("[ Shift + Tab ]") stay on one line.
    void setNawiasyRazem(bool razem);

    double FontSize() const { return m_punkty; }
    void setFontSize(double punkty);
    void setFontBold(bool pogrubiona);
    void setFontUnderline(bool podkreslona);

private:
    QString tekstDoPokazania() const;
    void pokazCaption();

    QString m_caption;
    bool m_nawiasyRazem = false;
    QColor m_kolorTekstu = Qt::black;
    double m_punkty = 0;
};
