#include "usuwaniewpisu.h"

#include "opisbledu.h"
#include "pliki.h"
#include "tabelastatystyk.h"

#include <QtEndian>

#include <cerrno>
#include <cstring>

QByteArray kopiaRekordu(QByteArrayView rekord)
{
    QByteArray b(WpisStatystyki::rozmiar, '\0');
    std::memcpy(b.data(), rekord.data(),
                size_t(qMin<qsizetype>(rekord.size(), WpisStatystyki::Pozycja::koniecPol)));
    qToLittleEndian<quint16>(WpisStatystyki::tagDaty, b.data() + WpisStatystyki::Pozycja::tagGodziny);
    return b;
}

WynikUsuniecia UsunWpis(qint64 numer, QByteArrayView oczekiwany, const QString &plik, const QString &tymczasowy)
{
    using Stan = WynikUsuniecia::Stan;
    WynikUsuniecia wynik;

    // Without the bytes the learner saw there is nothing to tell the record
    // from whatever else now stands at that number.
    if (oczekiwany.isEmpty()) {
        wynik.stan = Stan::PlikZmieniony;
        return wynik;
    }

    // The lock is held to the end, so no append of another copy falls
    // between the reading and the rename and is lost with the old file.
    PlikWpisow stary(plik);
    if (!stary.otworz(false) || !stary.zablokuj()) {
        if (stary.kodBledu() == ENOENT)
            wynik.stan = Stan::PlikZmieniony;
        else if (stary.kodBledu() == pliki::plikZajety)
            wynik.blad = stary.blad();
        else
            wynik.blad = QStringLiteral("nie można otworzyć pliku %1 (%2)").arg(plik, stary.blad());
        return wynik;
    }
    if (!stary.zapisywalny()) {
        wynik.blad = QStringLiteral("nie można zmienić pliku %1 (%2)")
                         .arg(plik, pliki::opisBledu(stary.kodZapisu()));
        return wynik;
    }
    const QByteArray bajty = stary.wszystko();
    if (stary.kodBledu() != 0) {
        wynik.blad = QStringLiteral("nie można odczytać pliku %1 (%2)").arg(plik, stary.blad());
        return wynik;
    }

    const qint64 n = LiczbaWpisow(bajty.size());
    if (numer < 1 || numer > n || tabela::bajtyRekordu(bajty, numer) != oczekiwany) {
        wynik.stan = Stan::PlikZmieniony;
        return wynik;
    }

    QByteArray nowe;
    nowe.reserve((n - 1) * WpisStatystyki::rozmiar);
    for (qint64 i = 1; i <= n; ++i) {
        if (i != numer)
            nowe.append(kopiaRekordu(tabela::bajtyRekordu(bajty, i)));
    }

    // Through a link the new file goes beside the file at the link's end and
    // replaces that one, so the link and its target stay one file. That
    // folder is not the program's: the new file gets a name no file there
    // has, so nothing of its own is replaced or removed.
    const QString cel = pliki::celNazwy(plik);
    if (cel.isEmpty()) {
        wynik.blad = QStringLiteral("nie można otworzyć pliku %1 (%2)").arg(plik, pliki::opisBledu(ENOENT));
        return wynik;
    }
    const QString nowy = cel == plik ? tymczasowy : pliki::wzorzecTymczasowego(cel);
    const pliki::Zastapienie z = pliki::zastapPlik(cel, nowe, nowy);
    if (!z.udane()) {
        wynik.blad = pliki::powodZastapienia(z);
        return wynik;
    }

    wynik.stan = Stan::Usunieto;
    wynik.nowe = std::move(nowe);
    return wynik;
}
