#include "pliki.h"

#include "opisbledu.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <ctime>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pliki {

namespace {

// Long enough for any rewrite of a data file by another copy of the
// program (a deletion from the largest file takes some tens of
// milliseconds), short enough that a copy stopped while it holds the lock
// costs the learner only a moment.
constexpr int czasNaBlokade = 3000;

std::function<void(bool)> &sygnalCzekania()
{
    static std::function<void(bool)> sygnal;
    return sygnal;
}

int otworz(const QByteArray &sciezka, int flagi, mode_t tryb = 0)
{
    int fd;
    do {
        fd = ::open(sciezka.constData(), flagi | O_CLOEXEC, tryb);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Makes a finished rename survive a power cut too.
void utrwalKatalog(const QString &plik)
{
    const QByteArray katalog = QFile::encodeName(QFileInfo(plik).absolutePath());
    const int fd = otworz(katalog, O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

int sprawdzZwykly(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return errno;
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    return S_ISREG(st.st_mode) ? 0 : nieZwyklyPlik;
}

int otworzZwykly(const QString &nazwa, int flagi, int &fd)
{
    fd = -1;
    const QByteArray sciezka = QFile::encodeName(nazwa);
    // A pipe or a device is not even opened: opening one can wait or have
    // effects of its own. The descriptor is checked again, since the name
    // may have changed in between, and O_NONBLOCK keeps that open from
    // waiting on a pipe.
    struct stat st;
    if (::stat(sciezka.constData(), &st) != 0)
        return errno;
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    if (!S_ISREG(st.st_mode))
        return nieZwyklyPlik;
    const int f = otworz(sciezka, flagi | O_NONBLOCK | O_NOCTTY);
    if (f < 0)
        return errno;
    if (const int kod = sprawdzZwykly(f)) {
        ::close(f);
        return kod;
    }
    ::fcntl(f, F_SETFL, ::fcntl(f, F_GETFL) & ~O_NONBLOCK);
    fd = f;
    return 0;
}

int czytajCaly(int fd, QByteArray &bajty)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return errno;
    // The length is only a first guess: the file may grow while it is read.
    bajty.resize(qsizetype(qBound<qint64>(4096, qint64(st.st_size) + 1, qint64(1) << 30)));
    qsizetype n = 0;
    for (;;) {
        if (n == bajty.size())
            bajty.resize(n * 2);
        const ssize_t r = ::pread(fd, bajty.data() + n, size_t(bajty.size() - n), off_t(n));
        if (r < 0) {
            if (errno == EINTR)
                continue;
            const int kod = errno;
            bajty.clear();
            return kod;
        }
        if (r == 0)
            break;
        n += r;
    }
    bajty.resize(n);
    return 0;
}

int czytajPlik(const QString &nazwa, QByteArray &bajty)
{
    bajty.clear();
    int fd;
    if (const int kod = otworzZwykly(nazwa, O_RDONLY, fd))
        return kod;
    const int kod = czytajCaly(fd, bajty);
    ::close(fd);
    return kod;
}

int zapiszOd(int fd, QByteArrayView bajty, qint64 pozycja)
{
    const char *p = bajty.data();
    qsizetype zostalo = bajty.size();
    while (zostalo > 0) {
        const ssize_t w = ::pwrite(fd, p, size_t(zostalo), off_t(pozycja));
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        p += w;
        pozycja += w;
        zostalo -= w;
    }
    return 0;
}

void ustawSygnalCzekania(std::function<void(bool)> sygnal)
{
    sygnalCzekania() = std::move(sygnal);
}

int zablokuj(int fd)
{
    QDeadlineTimer limit(czasNaBlokade);
    bool czeka = false;
    const auto koniecCzekania = qScopeGuard([&] {
        if (czeka && sygnalCzekania())
            sygnalCzekania()(false);
    });
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return 0;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return errno;
        if (limit.hasExpired())
            return plikZajety;
        if (!czeka) {
            czeka = true;
            if (sygnalCzekania())
                sygnalCzekania()(true);
        }
        const timespec chwila{0, 2'000'000};
        ::nanosleep(&chwila, nullptr);
    }
}

bool tenSamPlik(int fd, const QString &nazwa)
{
    struct stat otwarty;
    struct stat nazwany;
    if (::fstat(fd, &otwarty) != 0 || ::stat(QFile::encodeName(nazwa).constData(), &nazwany) != 0)
        return false;
    return otwarty.st_dev == nazwany.st_dev && otwarty.st_ino == nazwany.st_ino;
}

QString celNazwy(const QString &nazwa)
{
    const QFileInfo info(nazwa);
    return info.isSymLink() ? info.canonicalFilePath() : nazwa;
}

QString wzorzecTymczasowego(const QString &cel)
{
    return cel + QStringLiteral(".XXXXXX");
}

Zastapienie zastapPlik(const QString &cel, QByteArrayView bajty, const QString &tymczasowy)
{
    using Etap = Zastapienie::Etap;
    Zastapienie z;
    z.tymczasowy = tymczasowy;

    QByteArray sciezka = QFile::encodeName(tymczasowy);
    int fd = -1;
    if (tymczasowy.endsWith(QStringLiteral("XXXXXX"))) {
        fd = ::mkostemp(sciezka.data(), O_CLOEXEC);
        z.tymczasowy = QFile::decodeName(sciezka);
    } else {
        // Removed first and created afresh rather than truncated, so that a
        // link left in its place cannot send the bytes elsewhere.
        struct stat st;
        if (::lstat(sciezka.constData(), &st) == 0 && ::unlink(sciezka.constData()) != 0) {
            z.etap = Etap::Usuniecie;
            z.kod = errno;
            return z;
        }
        fd = otworz(sciezka, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    }
    if (fd < 0) {
        z.etap = Etap::Utworzenie;
        z.kod = errno;
        return z;
    }

    const auto porzuc = [&](Etap etap, int kod) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(sciezka.constData());
        z.etap = etap;
        z.kod = kod;
        return z;
    };

    // In a folder a class shares through a group, the old file's group is
    // what lets the next learner write it. A user who is no member of that
    // group may not give it (EPERM): the new file then has the user's own
    // group, as every file the user makes.
    struct stat stary;
    if (::stat(QFile::encodeName(cel).constData(), &stary) == 0) {
        if (::fchown(fd, uid_t(-1), stary.st_gid) != 0 && errno != EPERM)
            return porzuc(Etap::Zapis, errno);
        ::fchmod(fd, stary.st_mode & 0777);
    }
    if (const int kod = zapiszOd(fd, bajty, 0))
        return porzuc(Etap::Zapis, kod);
    if (::fsync(fd) != 0)
        return porzuc(Etap::Zapis, errno);
    const int zamkniecie = ::close(fd);
    fd = -1;
    if (zamkniecie != 0 && errno != EINTR)
        return porzuc(Etap::Zapis, errno);
    if (::rename(sciezka.constData(), QFile::encodeName(cel).constData()) != 0)
        return porzuc(Etap::Zamiana, errno);
    utrwalKatalog(cel);
    return z;
}

QString powodZastapienia(const Zastapienie &z)
{
    switch (z.etap) {
    case Zastapienie::Etap::Gotowe:
        break;
    case Zastapienie::Etap::Usuniecie:
        return QStringLiteral("w miejscu nowego pliku jest %1, którego nie można usunąć (%2)")
            .arg(z.tymczasowy, opisBledu(z.kod));
    case Zastapienie::Etap::Utworzenie:
        return QStringLiteral("nie można utworzyć nowego pliku obok niego (%1)").arg(opisBledu(z.kod));
    case Zastapienie::Etap::Zapis:
        return opisBledu(z.kod);
    case Zastapienie::Etap::Zamiana:
        return QStringLiteral("nie można zastąpić go nowym plikiem (%1)").arg(opisBledu(z.kod));
    }
    return QString();
}

} // namespace pliki
