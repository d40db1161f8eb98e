#include "kontrolki.h"

#include <QApplication>
#include <QPalette>

void ustawTloKontrolki(QWidget *w, const QColor &tlo)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, tlo);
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
