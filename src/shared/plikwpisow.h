// Files of 123-byte statistics records (osoby.db, temp.tmp). Opening one for
// record access creates it empty when missing, but never through a symbolic
// link that leads nowhere, and opens nothing but a regular file. The record
// count rounds the length to the nearest record, so a damaged tail of 62
// bytes or more counts as a record and a shorter one is ignored (and
// overwritten by the next append).
//
// Two copies of the program may share one osoby.db: an append and a whole
// deletion each hold an exclusive lock on it, and a copy that gets the lock
// after another one's deletion put a new file in its place works on the new
// file.
#pragma once

#include "wpis.h"

#include <QByteArray>
#include <QString>

inline const QString plikStatystyk = QStringLiteral("osoby.db");
inline const QString plikTymczasowy = QStringLiteral("temp.tmp");

// Records in a file of the given length.
qint64 LiczbaWpisow(qint64 dlugoscPliku);

class PlikWpisow
{
public:
    explicit PlikWpisow(const QString &nazwa);
    ~PlikWpisow();

    PlikWpisow(const PlikWpisow &) = delete;
    PlikWpisow &operator=(const PlikWpisow &) = delete;

    // Opens for reading and writing, creating a missing file unless utworz
    // is false; a file that cannot be written is opened for reading only
    // (zapisywalny() false, kodZapisu() says why).
    bool otworz(bool utworz = true);
    void zamknij();

    // Takes the exclusive lock (waiting for another copy's) on the file the
    // name leads to when the lock is granted, re-opening the name as often
    // as it changed meanwhile. Closing the file releases it.
    bool zablokuj();

    bool zapisywalny() const { return m_zapisywalny; }
    int kodZapisu() const { return m_kodZapisu; }
    // The reason of the last failure, in words, and its code (opisbledu.h).
    QString blad() const;
    int kodBledu() const { return m_kod; }

    qint64 dlugosc() const;
    qint64 LiczbaWpisow() const;

    // Writes record n; past the end the gap fills with zero bytes.
    bool ZapiszWpis(qint64 n, const WpisStatystyki &wpis);

    // Every byte of the file, for readers that go through all records.
    QByteArray wszystko();

    // Cuts the file back to the given length.
    bool przytnij(qint64 dlugosc);

private:
    bool porazka(int kod);

    QString m_nazwa;
    int m_fd = -1;
    bool m_zapisywalny = false;
    int m_kodZapisu = 0;
    int m_kod = 0;
};

// Appends a record to osoby.db under its lock. On failure the file keeps its
// former length and records, and blad says why.
bool DopiszWpis(const WpisStatystyki &wpis, QString *blad = nullptr);
