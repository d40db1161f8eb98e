// What every window test needs: a temporary working directory of its own
// (KatalogTestu), message boxes answered and recorded instead of shown, End
// caught instead of quitting, the program's shared state back at its start
// values, and the stand-in fonts and Qt's translation that the program
// itself installs.
#pragma once

#include "katalogtestu.h"
#include "komunikat.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class Srodowisko
{
public:
    Srodowisko();
    ~Srodowisko();

    Srodowisko(const Srodowisko &) = delete;
    Srodowisko &operator=(const Srodowisko &) = delete;

    QString sciezka(const QString &nazwa) const;
    void zapisz(const QString &nazwa, const QByteArray &bajty) const;
    // Text written as Windows-1250.
    void zapiszTekst(const QString &nazwa, const QString &tekst) const;
    QByteArray czytaj(const QString &nazwa) const;
    bool istnieje(const QString &nazwa) const;
    void usun(const QString &nazwa) const;
    // Copies one of the shipped data files into the working directory.
    void kopiujDane(const QString &nazwa) const;
    void kopiujWszystkieDane() const;

    // Boxes shown so far, oldest first.
    QList<Komunikat> komunikaty;
    // Answers the next boxes (OK, or Yes for Yes/No, unless set).
    std::function<Odpowiedz(const Komunikat &)> odpowiedz;
    // How often End ran.
    int zakonczenia = 0;

    // Closes every window without a handler and deletes them.
    static void zamknijOkna();

private:
    KatalogTestu m_katalog;
};

// Lets posted events (deferred deletes, activation) run.
void przetworzZdarzenia();
