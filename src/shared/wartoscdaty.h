// Date values as the statistics record stores them: days since 30 December
// 1899 as a double, the fraction being the time of day.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

double wartoscDaty(QDate data);
// Whole seconds of the time of day as a fraction of a day.
double wartoscGodziny(QTime czas);

// Invalid for a value whose day lies beyond any date (or is no number).
QDate dataZWartosci(double wartosc);
QTime godzinaZWartosci(double wartosc);

// Text of a date value by the general rule: day part zero gives the time
// alone, a whole day the date alone, anything else both; in the locale's
// short date and time formats, or in the date format given. Empty for a
// value with no date or no number.
QString tekstDaty(double wartosc, const QLocale &locale, const QString &formatDaty = QString());

// The locale's short date format with the month as a number and without
// the name of the day ("d MMM yyyy" becomes "d MM yyyy").
QString liczbowyFormatDaty(const QLocale &locale);
