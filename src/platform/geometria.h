// Sizes and places of the design tables are in twips; the screen works in
// pixels at 96 dpi, 15 twips a pixel. Fonts are given in points and drawn at
// the pixel size 96 dpi gives them, with installed families standing in for
// the ones the layouts were made with.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

constexpr int px(int twipy)
{
    return (twipy + 7) / 15;
}

constexpr QRect twipy(int lewy, int gorny, int szerokosc, int wysokosc)
{
    return QRect(px(lewy), px(gorny), px(szerokosc), px(wysokosc));
}

inline const QString msSansSerif = QStringLiteral("MS Sans Serif");
inline const QString courierNew = QStringLiteral("Courier New");
inline const QString arial = QStringLiteral("Arial");
inline const QString arialBlack = QStringLiteral("Arial Black");

// Registers the stand-in families; called once at start.
void zainstalujZamiennikiCzcionek();

QFont czcionka(const QString &rodzina, double punkty, bool pogrubiona = false);

QFont zRozmiarem(QFont font, double punkty);
