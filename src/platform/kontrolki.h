// Small helpers for the controls of the design tables: placing a control in
// twips with its font, and the 0/1/2 value of a check box. Values set from
// code raise the same change signal as the learner's click, at once and only
// when the value changes, so handlers connect to those signals.
#pragma once

#include "geometria.h"

#include <QCheckBox>
#include <QColor>

template <class W>
W *umiesc(W *w, const QRect &miejsce, const QFont &font)
{
    w->setGeometry(miejsce);
    w->setFont(font);
    return w;
}

inline int wartosc(const QCheckBox *c)
{
    switch (c->checkState()) {
    case Qt::Unchecked: return 0;
    case Qt::PartiallyChecked: return 2;
    case Qt::Checked: return 1;
    }
    return 0;
}

inline void ustawWartosc(QCheckBox *c, int w)
{
    c->setCheckState(w == 0 ? Qt::Unchecked : (w == 2 ? Qt::PartiallyChecked : Qt::Checked));
}

void ustawTloKontrolki(QWidget *w, const QColor &tlo);

// The system's button-face colour, and the colour of text on it.
QColor kolorPrzycisku();
QColor kolorTekstuPrzycisku();

// Disabled text in the platform's grey-text colour, which stays readable on
// the button face; set once for the whole program.
QColor kolorSzaregoTekstu();
void ustawSzaryTekst();
