// Files of 123-byte statistics records (osoby.db, temp.tmp). Opening one for
// record access creates it empty when missing. The record count rounds the
// length to the nearest record, so a damaged tail of 62 bytes or more counts
// as a record and a shorter one is ignored (and overwritten by the next
// append).
#pragma once

#include "wpis.h"

#include <QFile>
#include <QString>

inline const QString plikStatystyk = QStringLiteral("osoby.db");
inline const QString plikTymczasowy = QStringLiteral("temp.tmp");

// Records in a file of the given length.
qint64 LiczbaWpisow(qint64 dlugoscPliku);

class PlikWpisow
{
public:
    explicit PlikWpisow(const QString &nazwa);

    // Opens for reading and writing, creating a missing file; a file that
    // cannot be written is opened for reading only (zapisywalny() false).
    bool otworz();
    void zamknij();

    bool zapisywalny() const { return m_zapisywalny; }
    QString blad() const { return m_blad; }

    qint64 dlugosc() const;
    qint64 LiczbaWpisow() const;

    // Record n, 1 <= n <= LiczbaWpisow().
    bool CzytajWpis(qint64 n, WpisStatystyki &wpis);
    // Writes record n; past the end the gap fills with zero bytes.
    bool ZapiszWpis(qint64 n, const WpisStatystyki &wpis);

    // Every byte of the file, for readers that go through all records.
    QByteArray wszystko();

private:
    QFile m_plik;
    bool m_zapisywalny = false;
    QString m_blad;
};

// Appends a record to osoby.db. On failure the file keeps its former length
// and records, and blad says why.
bool DopiszWpis(const WpisStatystyki &wpis, QString *blad = nullptr);

// Records DopiszWpis has appended since the program started.
qint64 dopisanychWpisow();
