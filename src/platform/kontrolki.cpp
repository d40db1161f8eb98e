/*
 * Colour helpers for controls: a background fill, the system button colours, and a fixed grey for
 * disabled text set program-wide.
 */
#include "kontrolki.h"

#include <QApplication>
#include <QPalette>

void ustawTloKontrolki(QWidget *w, const QColor &tlo)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, tlo);
    // Buttons paint their face from Button and other widgets from Window, so both roles get the
    // colour.
    p.setColor(QPalette::Button, tlo);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QColor kolorPrzycisku()
{
    return QApplication::palette().color(QPalette::Button);
}

QColor kolorTekstuPrzycisku()
{
    return QApplication::palette().color(QPalette::ButtonText);
}

QColor kolorSzaregoTekstu()
{
    return QColor(0x6D, 0x6D, 0x6D);
}

void ustawSzaryTekst()
{
    QPalette p = QApplication::palette();
    // When the grey is already set, this returns before touching the application palette, so
    // repeated calls change nothing.
    if (p.color(QPalette::Disabled, QPalette::Text) == kolorSzaregoTekstu())
        return;
    for (QPalette::ColorRole rola : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rola, kolorSzaregoTekstu());
    QApplication::setPalette(p);
}
