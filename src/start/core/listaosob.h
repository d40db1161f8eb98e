// The persons known to the statistics file, as the start window lists them:
// every record's 60-character Osoba field, each distinct non-blank field once,
// in the order of its first record. Fields are compared whole, so trailing
// blanks make no difference while letter case and leading blanks do.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

// The distinct non-blank Osoba fields of a whole statistics file, at their
// full 60 characters. Every record the file counts is read, however many.
QStringList osobyZPliku(QByteArrayView plik);
