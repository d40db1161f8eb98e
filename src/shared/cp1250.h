// Windows-1250 text, the single-byte code page of every data file and of the
// statistics record. The code page is Qt's codec's, so that every byte, the
// five undefined ones included, survives a round trip; every character the
// code page lacks becomes one "?", an invisible one and one beyond 16 bits
// (a surrogate pair) included.
#pragma once

#include <QByteArray>
#include <QString>

namespace cp1250 {

// QChars the character at i takes: 2 for a surrogate pair, else 1.
qsizetype dlugoscZnaku(QStringView tekst, qsizetype i);

QByteArray zakoduj(QStringView tekst);
QString odkoduj(QByteArrayView bajty);

// Codes from here on belong to characters the code page lacks: this value
// plus the character's Unicode value. Such a code equals no byte, so the
// character is judged as itself and never as "?" or as another letter.
inline constexpr int pozaStrona = 0x100;

// The code a key press carries: the character's Windows-1250 byte, or
// pozaStrona plus its Unicode value for a character the code page lacks.
int kodZnaku(char32_t znak);
// The character a key code stands for.
char32_t znakKodu(int kod);

} // namespace cp1250
