/*
 * Scores an exercise by words. Both texts are split at single spaces, words are matched by index,
 * and the count becomes a percentage and a three-line label.
 */
#include "punktacja.h"

#include "liczby.h"

#include <algorithm>

QStringList podzielSlowa(const QString &tekst)
{
    if (tekst.isEmpty())
        return {};
    return tekst.split(u' ');
}

int policzPoprawne(const QStringList &slowaLekcji, const QStringList &slowaWpisane)
{
    const qsizetype n = std::min(slowaLekcji.size(), slowaWpisane.size());
    int poprawne = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (slowaLekcji.at(i) == slowaWpisane.at(i))
            ++poprawne;
    }
    return poprawne;
}

float procentPoprawnych(int poprawne, int slow)
{
    if (slow <= 0)
        return 0.0f;
    // For example, 3 right words of 4 expected give 300 / 4 = 75.0.
    return float(double(poprawne) * 100.0 / double(slow));
}

QString tekstWyniku(int slow, int poprawne, float procent)
{
    return QStringLiteral("Słów: %1\rPoprawnie: %2\rPoprawność: %3%")
        .arg(QString::number(slow), QString::number(poprawne), formatCalkowity(procent, QLocale::c()));
}
