// Writes that fail the way they fail on a full disk, for tests of what a
// failed write leaves behind. LimitRozmiaru lets no file of this process
// grow beyond a size (a write past it fails with EFBIG; SIGXFSZ is ignored
// meanwhile), which works everywhere. PelnySystemPlikow mounts a small
// tmpfs, in a mount namespace of the test process's own, and fills it to the
// last byte, so writes fail with ENOSPC as on a real full disk, or makes it
// read-only, so they fail with EROFS even for root; where the process may not
// mount, ok() is false and the test skips.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

class LimitRozmiaru
{
public:
    explicit LimitRozmiaru(rlim_t bajty)
    {
        getrlimit(RLIMIT_FSIZE, &m_dawny);
        m_dawnySygnal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_dawny;
        limit.rlim_cur = bajty;
        m_ok = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~LimitRozmiaru()
    {
        setrlimit(RLIMIT_FSIZE, &m_dawny);
        std::signal(SIGXFSZ, m_dawnySygnal);
    }
    LimitRozmiaru(const LimitRozmiaru &) = delete;
    LimitRozmiaru &operator=(const LimitRozmiaru &) = delete;

    bool ok() const { return m_ok; }

private:
    rlimit m_dawny{};
    void (*m_dawnySygnal)(int) = SIG_DFL;
    bool m_ok = false;
};

class PelnySystemPlikow
{
public:
    // Mounts over the directory katalog (created when missing).
    explicit PelnySystemPlikow(const QString &katalog)
        : m_katalog(QDir(katalog).absolutePath())
    {
        QDir().mkpath(m_katalog);
        // The namespace keeps the mount away from every other process; "/"
        // made private first, or the mount would spread to the machine's.
        static const bool wlasnaPrzestrzen =
            unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        if (!wlasnaPrzestrzen)
            return;
        const QByteArray k = QFile::encodeName(m_katalog);
        m_ok = mount("tmpfs", k.constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~PelnySystemPlikow()
    {
        if (m_ok)
            umount2(QFile::encodeName(m_katalog).constData(), MNT_DETACH);
    }
    PelnySystemPlikow(const PelnySystemPlikow &) = delete;
    PelnySystemPlikow &operator=(const PelnySystemPlikow &) = delete;

    bool ok() const { return m_ok; }
    QString sciezka(const QString &nazwa) const { return m_katalog + u'/' + nazwa; }

    // Takes every free byte; call it once the test's own files are there.
    bool zapelnij() const
    {
        const int fd = open(QFile::encodeName(sciezka(QStringLiteral("wypelnienie"))).constData(),
                            O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return false;
        char blok[4096];
        std::memset(blok, 'x', sizeof blok);
        ssize_t w;
        while ((w = write(fd, blok, sizeof blok)) > 0) {
        }
        const bool pelny = w < 0 && errno == ENOSPC;
        // The last partial block: one byte at a time.
        while (write(fd, blok, 1) == 1) {
        }
        close(fd);
        return pelny;
    }

    // Lets nothing be written any more; call it once the test's own files
    // are there.
    bool tylkoDoOdczytu() const
    {
        return mount(nullptr, QFile::encodeName(m_katalog).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr)
            == 0;
    }

private:
    QString m_katalog;
    bool m_ok = false;
};
