// Windows-1250 text, the single-byte code page of every data file and of the
// statistics record. Conversion goes through Qt's codec so that a character
// the code page lacks becomes "?" and every byte, the five undefined ones
// included, survives a round trip.
#pragma once

#include <QByteArray>
#include <QString>

namespace cp1250 {

QByteArray zakoduj(QStringView tekst);
QString odkoduj(QByteArrayView bajty);

// The code a key press carries: the character's Windows-1250 byte, or the
// code of "?" for a character the code page lacks.
int kodZnaku(QChar znak);
QChar znakKodu(int kod);

} // namespace cp1250
