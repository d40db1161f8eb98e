/*
 * Deletes leftovers at start-up through usunZwykly, which removes only regular files. The record
 * file is opened without creating it, so its lock can be checked without making a file. Its
 * temp.tmp goes only when that record file is free. The settings file's dot-and-six copies are
 * looked for beside the name and beside its link's target.
 */
#include "pozostalosci.h"

#include "pliki.h"
#include "plikwpisow.h"
#include "ustawienia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

namespace {

void usunZwykly(const QString &sciezka)
{
    const QByteArray s = QFile::encodeName(sciezka);
    struct stat st;
    // lstat does not follow links, so a link named like a leftover is not a regular file here:
    // neither it nor its target is removed.
    if (::lstat(s.constData(), &st) == 0 && S_ISREG(st.st_mode))
        ::unlink(s.constData());
}

// The places a data file's rewrite writes to: the name itself and, when it
// is a link, the file at its end.
QStringList miejsca(const QString &nazwa)
{
    QStringList m{nazwa};
    const QString cel = pliki::celNazwy(nazwa);
    if (!cel.isEmpty() && cel != nazwa)
        m.append(cel);
    return m;
}

} // namespace

void usunPozostalosci()
{
    PlikWpisow statystyki(plikStatystyk);
    // A record file that cannot be opened counts as free, since no other copy can hold its lock.
    const bool wolny = !statystyki.otworz(false) || statystyki.zablokuj(false);
    if (wolny) {
        for (const QString &miejsce : miejsca(plikStatystyk))
            usunZwykly(pliki::obok(miejsce, plikTymczasowy));
    }
    // Closing releases any lock taken above before the settings leftovers are handled.
    statystyki.zamknij();

    for (const QString &miejsce : miejsca(ustawienia::nazwaPliku)) {
        const QFileInfo info(miejsce);
        const QString nazwa = info.fileName();
        const QStringList kandydaci =
            info.dir().entryList({nazwa + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &k : kandydaci) {
            if (pliki::pasujeDoWzorca(k, nazwa))
                usunZwykly(pliki::obok(miejsce, k));
        }
    }
}
