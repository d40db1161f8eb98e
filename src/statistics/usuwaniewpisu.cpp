/*
 * Deletes one record from the statistics file by rewriting the file whole. UsunWpis reads every
 * byte and checks that the numbered record exists and, when an expected copy is given, still
 * matches it. It passes every other record through kopiaRekordu, writes the result to a freshly
 * created temporary file, syncs it and renames it over the original. WynikUsuniecia carries
 * PlikZmieniony, an error text, or Usunieto with the new bytes.
 */
#include "usuwaniewpisu.h"

#include "tabelastatystyk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

// How many leading bytes kopiaRekordu takes from a source record; the rest of the copy stays zero.
constexpr qsizetype polaRekordu = 117;

QString opisBledu(int numer)
{
    return QString::fromLocal8Bit(std::strerror(numer));
}

// Makes a finished rename survive a power cut too.
void utrwalKatalog(const QString &plik)
{
    // If the folder cannot be opened, the sync is skipped and the rename already done still
    // stands.
    const QByteArray katalog = QFile::encodeName(QFileInfo(plik).absolutePath());
    const int fd = ::open(katalog.constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

// The copy is always WpisStatystyki::rozmiar bytes: a source shorter than polaRekordu leaves zeros
// after it, and bytes 8 and 9 get tagDaty whatever the source held there.
QByteArray kopiaRekordu(QByteArrayView rekord)
{
    QByteArray b(WpisStatystyki::rozmiar, '\0');
    std::memcpy(b.data(), rekord.data(), size_t(qMin(rekord.size(), polaRekordu)));
    qToLittleEndian<quint16>(WpisStatystyki::tagDaty, b.data() + 8);
    return b;
}

WynikUsuniecia UsunWpis(qint64 numer, QByteArrayView oczekiwany, const QString &plik, const QString &tymczasowy)
{
    using Stan = WynikUsuniecia::Stan;
    WynikUsuniecia wynik;

    QFile stary(plik);
    if (!stary.exists()) {
        wynik.stan = Stan::PlikZmieniony;
        return wynik;
    }
    if (!QFileInfo(plik).isWritable()) {
        wynik.blad = QStringLiteral("plik %1 jest tylko do odczytu").arg(plik);
        return wynik;
    }
    if (!stary.open(QIODevice::ReadOnly)) {
        wynik.blad = stary.errorString();
        return wynik;
    }
    const QByteArray bajty = stary.readAll();
    if (stary.error() != QFileDevice::NoError) {
        wynik.blad = stary.errorString();
        return wynik;
    }
    stary.close();

    const qint64 n = LiczbaWpisow(bajty.size());
    // numer counts from 1; a number out of range, or bytes that differ from oczekiwany, is
    // reported as PlikZmieniony before anything is written, and a null oczekiwany skips the
    // comparison.
    if (numer < 1 || numer > n
        || (!oczekiwany.isNull() && tabela::bajtyRekordu(bajty, numer) != oczekiwany)) {
        wynik.stan = Stan::PlikZmieniony;
        return wynik;
    }

    QByteArray nowe;
    nowe.reserve((n - 1) * WpisStatystyki::rozmiar);
    for (qint64 i = 1; i <= n; ++i) {
        if (i != numer)
            nowe.append(kopiaRekordu(tabela::bajtyRekordu(bajty, i)));
    }

    // A temp.tmp left from before goes first; the new one is created afresh
    // rather than truncated, so a stale link cannot send the records
    // elsewhere.
    if (QFileInfo::exists(tymczasowy) || QFileInfo(tymczasowy).isSymLink()) {
        QFile staryTymczasowy(tymczasowy);
        if (!staryTymczasowy.remove()) {
            wynik.blad = QStringLiteral("nie można usunąć starego pliku %1 (%2)")
                             .arg(tymczasowy, staryTymczasowy.errorString());
            return wynik;
        }
    }

    QFile nowy(tymczasowy);
    // NewOnly fails if the name exists again, so a file another process created after the removal
    // is never written into.
    if (!nowy.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        wynik.blad = QStringLiteral("nie można utworzyć pliku %1 (%2)").arg(tymczasowy, nowy.errorString());
        return wynik;
    }
    const auto porzuc = [&](const QString &blad) {
        nowy.close();
        QFile::remove(tymczasowy);
        wynik.blad = blad;
        return wynik;
    };
    if (nowy.write(nowe) != nowe.size() || !nowy.flush())
        return porzuc(QStringLiteral("nie można zapisać pliku %1 (%2)").arg(tymczasowy, nowy.errorString()));
    // flush only hands the bytes to the system; fsync puts them on disk before the rename can
    // expose the new file under the real name.
    if (::fsync(nowy.handle()) != 0)
        return porzuc(QStringLiteral("nie można zapisać pliku %1 (%2)").arg(tymczasowy, opisBledu(errno)));
    nowy.close();
    QFile::setPermissions(tymczasowy, QFileInfo(plik).permissions());

    if (std::rename(QFile::encodeName(tymczasowy).constData(), QFile::encodeName(plik).constData()) != 0) {
        // errno is kept before QFile::remove, which may change it.
        const int e = errno;
        QFile::remove(tymczasowy);
        wynik.blad = QStringLiteral("nie można zastąpić pliku %1 (%2)").arg(plik, opisBledu(e));
        return wynik;
    }
    utrwalKatalog(plik);

    wynik.stan = Stan::Usunieto;
    // The last record of the file as it was read, which is the deleted record itself when numer
    // was n.
    wynik.ostatni = wpisZBajtow(tabela::bajtyRekordu(bajty, n));
    wynik.nowe = std::move(nowe);
    return wynik;
}
