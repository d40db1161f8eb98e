// Whole-file text reading. Data files are read in one go (regular files
// only), decoded from Windows-1250 and cut into lines at CR LF only; a lone
// CR or LF stays part of its line.
#pragma once

#include <QString>
#include <QStringList>

// Lines of a text cut at every CR LF: the empty text has no lines, a final
// CR LF gives an empty last line.
QStringList podzielNaLinie(const QString &tekst);

// Text without its leading and trailing spaces (the space character only:
// tabs and line breaks stay).
QStringView bezSpacji(QStringView tekst);

// Replaces CR LF, lone CR and lone LF by "\n", the line break Qt draws.
QString naLinieQt(QString tekst);

struct TekstPliku
{
    bool odczytany = false; // false: missing, unreadable or no regular file, see blad
    QString tekstPliku;
    QStringList linie;
    QString blad;
};

TekstPliku WczytajTekst(const QString &nazwa);
