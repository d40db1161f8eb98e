// Word scoring at the end of an exercise: words are runs between single
// spaces, compared by position only.
#pragma once

#include <QString>
#include <QStringList>

// Split at every space: two spaces give an empty word between them; the
// empty text gives no words.
QStringList podzielSlowa(const QString &tekst);

// Words equal at the same index, up to the shorter list's end.
int policzPoprawne(const QStringList &slowaLekcji, const QStringList &slowaWpisane);

// Percentage of correct words, computed in double and stored as float; an
// expected text without words scores 0.
float procentPoprawnych(int poprawne, int slow);

// The result label: three lines joined by a lone CR.
QString tekstWyniku(int slow, int poprawne, float procent);
