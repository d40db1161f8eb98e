// What the statistics grid shows of a record: the header row, the column
// widths and the text of each of the nine cells. The window asks for a cell
// only when the view paints it, so these stay cheap and widget-free.
#pragma once

#include "wpis.h"

#include <QByteArrayView>
#include <QLocale>
#include <QString>

#include <array>

namespace tabela {

// Nine header texts separated by "|": 100 characters exactly.
inline const QString naglowek = QStringLiteral(
    " Data | Godzina | Lekcja | Czas (min:sek)| Ilość znaków | % | Znaków na sek | Znaków na min | Osoba ");

inline constexpr int kolumny = 9;
inline constexpr std::array<int, kolumny> szerokosci = {950, 750, 850, 750, 700, 480, 700, 700, 2000};
inline constexpr int wysokoscNaglowka = 500;

// Record rows the window shows at most: the row count, header included,
// must stay a 16-bit signed number.
inline constexpr qint64 najwiecejWierszy = 32766;

// The text of one cell: 0 date, 1 time of day, 2 lesson, 3 time taken,
// 4 characters, 5 percentage, 6 characters a second, 7 characters a minute,
// 8 learner. Numbers and dates follow the locale given; the date takes the
// format given, the locale's short date without one. A zero byte of a text
// field, as a record cut short at the end of the file has, shows as a blank.
QString tekstKomorki(const WpisStatystyki &wpis, int kolumna, const QLocale &locale,
                     const QString &formatDaty = QString());

// Record numer (from 1) of a file's bytes; a record cut short at the end of
// the file reads its missing bytes as zero.
QByteArrayView bajtyRekordu(QByteArrayView plik, qint64 numer);

} // namespace tabela
