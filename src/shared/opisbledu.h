// Why a file operation failed, in words the learner reads. The file code
// keeps the errno of the call that failed (or one of the program's own codes
// below) and turns it into text only where a message is built, so every
// message names the same reasons the same way.
#pragma once

#include <QString>

namespace pliki {

// The program's own reasons, apart from errno's positive values.
inline constexpr int nieZwyklyPlik = -1;     // a pipe, a device or a socket, never read as data
inline constexpr int zerwaneDowiazanie = -2; // a symbolic link to nothing: not created through
inline constexpr int plikZajety = -3;        // another program held its lock too long

// The reason in Polish: its own words for every reason a file operation of
// the program can meet, the error's number for any other; never empty.
QString opisBledu(int kod);

// The learner's message for a data file that cannot be read: "Nie można
// odczytać pliku", the file's name, and the reason on a line of its own.
QString nieMoznaOdczytac(const QString &plik, const QString &powod);

} // namespace pliki
