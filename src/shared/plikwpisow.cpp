#include "plikwpisow.h"

#include "opisbledu.h"
#include "pliki.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

qint64 LiczbaWpisow(qint64 dlugoscPliku)
{
    const qint64 r = WpisStatystyki::rozmiar;
    return (dlugoscPliku + r / 2) / r;
}

PlikWpisow::PlikWpisow(const QString &nazwa)
    : m_nazwa(nazwa)
{
}

PlikWpisow::~PlikWpisow()
{
    zamknij();
}

bool PlikWpisow::porazka(int kod)
{
    m_kod = kod;
    return false;
}

QString PlikWpisow::blad() const
{
    return m_kod == 0 ? QString() : pliki::opisBledu(m_kod);
}

bool PlikWpisow::otworz(bool utworz)
{
    zamknij();
    m_kod = 0;
    m_kodZapisu = 0;
    const QByteArray sciezka = QFile::encodeName(m_nazwa);
    // A second round only when another program created the file between
    // the two attempts below.
    for (int proba = 0; proba < 2; ++proba) {
        int kod = pliki::otworzZwykly(m_nazwa, O_RDWR, m_fd);
        if (kod == 0) {
            m_zapisywalny = true;
            return true;
        }
        if (kod == EACCES || kod == EPERM || kod == EROFS || kod == ETXTBSY) {
            m_kodZapisu = kod;
            kod = pliki::otworzZwykly(m_nazwa, O_RDONLY, m_fd);
            if (kod == 0) {
                m_zapisywalny = false;
                return true;
            }
        }
        if (kod != ENOENT || !utworz)
            return porazka(kod);

        // O_EXCL follows no link, so a link that leads nowhere is not
        // created through: the program creates files in its own directory
        // only.
        m_fd = ::open(sciezka.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_zapisywalny = true;
            return true;
        }
        if (errno != EEXIST)
            return porazka(errno);
        struct stat st;
        if (::lstat(sciezka.constData(), &st) == 0 && S_ISLNK(st.st_mode)
            && ::stat(sciezka.constData(), &st) != 0)
            return porazka(pliki::zerwaneDowiazanie);
    }
    return porazka(EEXIST);
}

void PlikWpisow::zamknij()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool PlikWpisow::zablokuj()
{
    // Each round follows a deletion in another copy that renamed a new file
    // over the one locked; a hundred of them in a row is no longer a race.
    for (int proba = 0; proba < 100; ++proba) {
        if (m_fd < 0)
            return porazka(EBADF);
        if (const int kod = pliki::zablokuj(m_fd))
            return porazka(kod);
        if (pliki::tenSamPlik(m_fd, m_nazwa))
            return true;
        if (!otworz(false))
            return false;
    }
    return porazka(pliki::plikZajety);
}

qint64 PlikWpisow::dlugosc() const
{
    struct stat st;
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0)
        return 0;
    return st.st_size;
}

qint64 PlikWpisow::LiczbaWpisow() const
{
    return ::LiczbaWpisow(dlugosc());
}

bool PlikWpisow::ZapiszWpis(qint64 n, const WpisStatystyki &wpis)
{
    const qint64 poczatek = (n - 1) * WpisStatystyki::rozmiar;
    if (!m_zapisywalny)
        return porazka(m_kodZapisu != 0 ? m_kodZapisu : EBADF);
    if (dlugosc() < poczatek && ::ftruncate(m_fd, off_t(poczatek)) != 0)
        return porazka(errno);
    if (const int kod = pliki::zapiszOd(m_fd, bajtyWpisu(wpis), poczatek))
        return porazka(kod);
    return true;
}

QByteArray PlikWpisow::wszystko()
{
    QByteArray b;
    if (m_fd < 0) {
        porazka(EBADF);
        return b;
    }
    if (const int kod = pliki::czytajCaly(m_fd, b))
        porazka(kod);
    return b;
}

bool PlikWpisow::przytnij(qint64 dlugosc)
{
    if (m_fd < 0)
        return porazka(EBADF);
    if (::ftruncate(m_fd, off_t(dlugosc)) != 0)
        return porazka(errno);
    return true;
}

bool DopiszWpis(const WpisStatystyki &wpis, QString *blad)
{
    PlikWpisow plik(plikStatystyk);
    const auto porazka = [&](const QString &powod) {
        if (blad)
            *blad = powod;
        return false;
    };
    if (!plik.otworz())
        return porazka(plik.blad());
    if (!plik.zapisywalny())
        return porazka(pliki::opisBledu(plik.kodZapisu()));
    if (!plik.zablokuj())
        return porazka(plik.blad());

    const qint64 dawnaDlugosc = plik.dlugosc();
    if (!plik.ZapiszWpis(plik.LiczbaWpisow() + 1, wpis)) {
        // Whatever part of the record reached the disk goes again, so the
        // records before it stay as they were.
        const QString powod = plik.blad();
        plik.przytnij(dawnaDlugosc);
        return porazka(powod);
    }
    return true;
}
