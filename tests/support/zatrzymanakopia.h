// Another copy of the program that took the lock on a data file and was
// then stopped (SIGSTOP, as Ctrl+Z in its terminal or a debugger stops it):
// a process of its own that holds the lock until the object goes, which
// ends it.
#pragma once

#include <QFile>
#include <QString>

#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

class ZatrzymanaKopia
{
public:
    explicit ZatrzymanaKopia(const QString &plik)
    {
        const QByteArray sciezka = QFile::encodeName(plik);
        int potok[2];
        if (pipe(potok) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            close(potok[0]);
            const int fd = open(sciezka.constData(), O_RDWR);
            const char ok = fd >= 0 && flock(fd, LOCK_EX) == 0;
            if (write(potok[1], &ok, 1) == 1)
                raise(SIGSTOP);
            _exit(0);
        }
        close(potok[1]);
        char ok = 0;
        int stan = 0;
        m_ok = m_pid > 0 && read(potok[0], &ok, 1) == 1 && ok
            && waitpid(m_pid, &stan, WUNTRACED) == m_pid && WIFSTOPPED(stan);
        close(potok[0]);
    }
    ~ZatrzymanaKopia()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    ZatrzymanaKopia(const ZatrzymanaKopia &) = delete;
    ZatrzymanaKopia &operator=(const ZatrzymanaKopia &) = delete;

    // The lock is taken and the process stopped.
    bool ok() const { return m_ok; }

private:
    pid_t m_pid = -1;
    bool m_ok = false;
};
