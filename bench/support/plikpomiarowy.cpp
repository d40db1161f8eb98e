/*
 * Builds the measurement statistics files: every record has the same fixed values except its
 * character count i and a learner name cycling through osob numbered names, serialised back to
 * back.
 */
#include "plikpomiarowy.h"

WpisStatystyki wpisPomiarowy(int i, int osob)
{
    WpisStatystyki w;
    w.Data = 45356;
    w.Godzina = 0.5;
    w.Lekcja = QStringLiteral("Lekcja 1");
    w.Czas = QStringLiteral("00:12:3");
    w.IloscZnakow = qint16(i);
    w.Procent = 66.6f;
    w.ZnakowNaSek = 3.456f;
    w.ZnakowNaMin = 207.36f;
    w.Osoba = QStringLiteral("Uczeń Łukasz nr %1").arg(i % osob);
    return w;
}

QByteArray plikPomiarowy(int wpisow, int osob)
{
    QByteArray b;
    b.reserve(qsizetype(wpisow) * WpisStatystyki::rozmiar);
    for (int i = 0; i < wpisow; ++i)
        b += bajtyWpisu(wpisPomiarowy(i, osob));
    return b;
}
