// Number texts in the program's formats. Separators follow the locale given
// (the system's in the windows); rounding is halves away from zero.
#pragma once

#include <QLocale>
#include <QString>

// "00": at least two digits.
QString format00(int liczba);
// "###0": a whole number, no grouping.
QString formatCalkowity(double wartosc, const QLocale &locale);
// "###0.00": two decimals, no grouping.
QString formatDwaMiejsca(double wartosc, const QLocale &locale);

// A 32-bit float as the system writes one: at most 7 significant digits, no
// trailing zeros; a 64-bit double likewise with 15.
QString tekstFloat(float wartosc, const QLocale &locale);
QString tekstDouble(double wartosc, const QLocale &locale);

// A number read from the start of a text, "." being the only decimal
// separator; reading stops at the first character that cannot continue it.
double wartoscTekstu(QStringView tekst);

// 16-bit counts saturate instead of wrapping.
qint16 nasyc16(qint64 wartosc);
