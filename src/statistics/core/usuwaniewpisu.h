// Deleting one record from the statistics file. Every other record, in file
// order, goes into temp.tmp; the new file is flushed to the disk and then
// renamed over osoby.db in one step, so at every moment osoby.db holds
// either all the old records or all the kept ones. Any failure leaves
// osoby.db as it was and no temp.tmp behind. The whole deletion holds the
// record file's lock, so another copy's append waits and then goes into the
// new file. When osoby.db is a link, the new file lies beside its target,
// under a fresh name of the target's own (as the settings rewrite names
// its new file), and replaces the target.
#pragma once

#include "plikwpisow.h"
#include "wpis.h"

#include <QByteArrayView>
#include <QString>

struct WynikUsuniecia
{
    enum class Stan {
        Usunieto,
        PlikZmieniony, // the record is no longer the one expected: nothing done
        Blad,          // locking, reading, writing or renaming failed: see blad
    };
    Stan stan = Stan::Blad;
    QString blad;
    // After a deletion: the bytes osoby.db now holds, exactly as written.
    QByteArray nowe;
};

// The bytes a record is copied as: its 117 bytes of fields (missing ones
// zero), the time-of-day tag 7 and six zero filler bytes, exactly what
// reading it and writing it back would give.
QByteArray kopiaRekordu(QByteArrayView rekord);

// Removes record numer (from 1), which must still hold exactly the bytes
// oczekiwany, the record as the learner was shown it, so a file changed
// since it was shown loses nothing it was not asked to lose. No bytes to
// compare (an empty or null view) deletes nothing: PlikZmieniony.
WynikUsuniecia UsunWpis(qint64 numer, QByteArrayView oczekiwany, const QString &plik = plikStatystyk,
                        const QString &tymczasowy = plikTymczasowy);
