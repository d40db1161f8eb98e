// The statistics record: nine fields, 117 bytes of them and six zero filler
// bytes, 123 bytes in all, little-endian, texts in Windows-1250 padded with
// spaces. The layout is fixed: files written years ago must still read.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

struct WpisStatystyki
{
    double Data = 0;    // days since 30 December 1899, a whole number
    quint16 tagGodziny = 0; // 7 marks a date value
    double Godzina = 0; // fraction of a day
    QString Lekcja;     // 15 characters
    QString Czas;       // 10 characters
    qint16 IloscZnakow = 0;
    float Procent = 0;
    float ZnakowNaSek = 0;
    float ZnakowNaMin = 0;
    QString Osoba;      // 60 characters

    static constexpr int rozmiar = 123;
    static constexpr int szerokoscLekcji = 15;
    static constexpr int szerokoscCzasu = 10;
    static constexpr int szerokoscOsoby = 60;
    static constexpr quint16 tagDaty = 7;

    // Where each field starts in the record's bytes. The fields end at
    // koniecPol; the filler bytes after them are zero.
    struct Pozycja
    {
        static constexpr int Data = 0;
        static constexpr int tagGodziny = 8;
        static constexpr int Godzina = 10;
        static constexpr int Lekcja = 18;
        static constexpr int Czas = 33;
        static constexpr int IloscZnakow = 43;
        static constexpr int Procent = 45;
        static constexpr int ZnakowNaSek = 49;
        static constexpr int ZnakowNaMin = 53;
        static constexpr int Osoba = 57;
        static constexpr int koniecPol = 117;
    };

    friend bool operator==(const WpisStatystyki &, const WpisStatystyki &) = default;
};

static_assert(WpisStatystyki::Pozycja::Osoba + WpisStatystyki::szerokoscOsoby == WpisStatystyki::Pozycja::koniecPol
              && WpisStatystyki::rozmiar - WpisStatystyki::Pozycja::koniecPol == 6);

// A text fitted to a fixed-width field of szerokosc characters: cut, or
// padded with spaces.
QString dopasuj(const QString &tekst, int szerokosc);

// The record's 123 bytes (tag 7 whatever tagGodziny holds).
QByteArray bajtyWpisu(const WpisStatystyki &wpis);

// A record from its bytes; bytes missing at the end read as zero.
WpisStatystyki wpisZBajtow(QByteArrayView bajty);
