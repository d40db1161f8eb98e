// The information windows show a text file whole. When the file cannot be
// read the label says so in place of the text; nothing else depends on it.
#pragma once

#include <QString>

// The file's whole text, or a short note naming the file and the reason.
QString tekstDoOkna(const QString &nazwaPliku);
