#include "listaosob.h"

#include "cp1250.h"
#include "plikwpisow.h"
#include "wpis.h"

#include <QByteArray>
#include <QSet>

namespace {

// A field of zero bytes is no name: such records only come from a damaged
// file or the gap left when a record is written past the end.
bool pustePole(QByteArrayView pole)
{
    for (char c : pole) {
        if (c != ' ' && c != '\0')
            return false;
    }
    return true;
}

} // namespace


QStringList osobyZPliku(QByteArrayView plik)
{
    const qsizetype rozmiar = WpisStatystyki::rozmiar;
    const qsizetype szerokosc = WpisStatystyki::szerokoscOsoby;
    const qint64 ile = LiczbaWpisow(plik.size());

    // Windows-1250 decodes every byte to a character of its own, so equal
    // fields are equal bytes: duplicates are found on the raw bytes and only
    // the distinct ones are decoded.
    QSet<QByteArrayView> znane;
    znane.reserve(qsizetype(qMin<qint64>(ile, 4096)));
    QStringList osoby;
    QByteArray ogon;
    for (qint64 i = 0; i < ile; ++i) {
        const qsizetype poczatek = qsizetype(i) * rozmiar + WpisStatystyki::Pozycja::Osoba;
        QByteArrayView pole;
        if (poczatek + szerokosc <= plik.size()) {
            pole = plik.sliced(poczatek, szerokosc);
        } else {
            // A last record the file holds only in part: the missing end of
            // its name reads as the blanks that pad every name.
            ogon = plik.sliced(qMin(poczatek, plik.size())).toByteArray();
            ogon.append(QByteArray(szerokosc - ogon.size(), ' '));
            pole = ogon;
        }
        if (pustePole(pole) || znane.contains(pole))
            continue;
        znane.insert(pole);
        osoby.append(cp1250::odkoduj(pole));
    }
    return osoby;
}
