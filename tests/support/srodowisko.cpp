/*
 * Sets up and takes down the window tests' environment. The constructor puts the program's shared
 * state and random source back to their start, installs an answerer that records every message box
 * and answers it, and counts End calls instead of quitting. The destructor closes the windows and
 * clears both hooks before the member KatalogTestu removes the working directory, because members
 * are destroyed after the destructor's body. The file helpers resolve every name inside that
 * directory.
 */
#include "srodowisko.h"

#include "cp1250.h"
#include "geometria.h"
#include "losowanie.h"
#include "module1.h"
#include "okno.h"
#include "tlumaczenie.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

Srodowisko::Srodowisko()
{
    // The windows are measured in the fonts the program draws them with,
    // and show Qt's texts in the language the program shows them in.
    zainstalujZamiennikiCzcionek();
    zainstalujTlumaczenieQt();
    Module1::stanPoczatkowy();
    Losowanie::wspolna().odNowa();
    // The box is recorded before it is answered, so a test's own odpowiedz already finds it in
    // komunikaty; without one, Yes/No boxes get Tak and all others OK.
    ustawOdpowiadacz([this](const Komunikat &k) {
        komunikaty.append(k);
        if (odpowiedz)
            return odpowiedz(k);
        return k.przyciski == Przyciski::TakNie ? Odpowiedz::Tak : Odpowiedz::OK;
    });
    Okno::ustawKoniec([this] { ++zakonczenia; });
}

Srodowisko::~Srodowisko()
{
    zamknijOkna();
    // Both hooks capture this, so they are replaced before the object goes.
    ustawOdpowiadacz({});
    Okno::ustawKoniec([] {});
}

void Srodowisko::zamknijOkna()
{
    Okno::End();
    // Runs the deferred deletes End leaves behind.
    przetworzZdarzenia();
}

QString Srodowisko::sciezka(const QString &nazwa) const
{
    return m_katalog.sciezka(nazwa);
}

void Srodowisko::zapisz(const QString &nazwa, const QByteArray &bajty) const
{
    zapiszPlik(sciezka(nazwa), bajty);
}

void Srodowisko::zapiszTekst(const QString &nazwa, const QString &tekst) const
{
    zapisz(nazwa, cp1250::zakoduj(tekst));
}

QByteArray Srodowisko::czytaj(const QString &nazwa) const
{
    return czytajPlik(sciezka(nazwa));
}

bool Srodowisko::istnieje(const QString &nazwa) const
{
    return QFile::exists(sciezka(nazwa));
}

void Srodowisko::usun(const QString &nazwa) const
{
    QFile::remove(sciezka(nazwa));
}

void Srodowisko::kopiujDane(const QString &nazwa) const
{
    // QFile::copy does not overwrite an existing file, so a stale copy is removed first.
    QFile::remove(sciezka(nazwa));
    if (!QFile::copy(QStringLiteral(MOLVEX_DATA_DIR "/") + nazwa, sciezka(nazwa)))
        qFatal("cannot copy data file %s", qPrintable(nazwa));
    // The copy is made writable for the owner whatever the shipped file's permissions are.
    QFile::setPermissions(sciezka(nazwa), QFile::ReadOwner | QFile::WriteOwner);
}

void Srodowisko::kopiujWszystkieDane() const
{
    for (const char *n : {"molvex.ini", "txtLekcje.txt", "txtTesty.txt", "txtMolvex.txt", "txtMolvexUklad.txt"})
        kopiujDane(QString::fromLatin1(n));
}

void przetworzZdarzenia()
{
    // processEvents does not run deferred deletes, so each round sends them first; repeating
    // catches events posted by the round before.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}
