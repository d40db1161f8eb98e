// The file primitives under the data files, on POSIX calls so that each
// failure keeps its errno (see opisbledu.h). Data files are read only when
// they are regular files: a pipe or a device in a data file's place is
// refused before it is opened, and checked again on the opened descriptor,
// so nothing waits on a pipe or reads a device without end. A whole-file
// rewrite goes through a new file beside the file it replaces (beside a
// link's target, so the link stays a link), and takes the old one's name only
// when every write, the flush to the disk and the close have succeeded.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

namespace pliki {

// Functions return 0 on success, otherwise the errno of the failing call or
// one of the codes of opisbledu.h.

// Opens an existing regular file (links followed) with the given open(2)
// access flags; fd is -1 on failure.
int otworzZwykly(const QString &nazwa, int flagi, int &fd);

// A file that is no regular file: EISDIR for a directory, else nieZwyklyPlik.
int sprawdzZwykly(int fd);

// The whole content from the start of an opened file.
int czytajCaly(int fd, QByteArray &bajty);

// The whole content of a regular file, opened and closed here.
int czytajPlik(const QString &nazwa, QByteArray &bajty);

// Writes every byte at the given position.
int zapiszOd(int fd, QByteArrayView bajty, qint64 pozycja);

// An exclusive advisory lock on an opened file. A lock that another program
// holds is waited for, up to a few seconds (plikZajety after that).
int zablokuj(int fd);

// Told true when zablokuj begins to wait for another program's lock and
// false when that wait ends, on the waiting thread, so that the windows can
// show that the program is busy. Set once, by the window layer.
void ustawSygnalCzekania(std::function<void(bool czeka)> sygnal);

// True when the name still leads to the file open as fd: a rename in another
// program may have put a new file in its place meanwhile.
bool tenSamPlik(int fd, const QString &nazwa);

// The file a name leads to: the name itself, or the end of its chain of
// symbolic links. Empty when a link leads nowhere.
QString celNazwy(const QString &nazwa);

// The name a unique temporary file for a rewrite of cel gets: cel's own
// name, a dot and six letters or digits, made with O_EXCL, so that no file
// already there is touched.
QString wzorzecTymczasowego(const QString &cel);

struct Zastapienie
{
    enum class Etap {
        Gotowe,
        Usuniecie,  // a file in the new file's place could not be removed
        Utworzenie, // the new file could not be made
        Zapis,      // writing, flushing or closing the new file failed
        Zamiana,    // the new file could not take the old one's name
    };
    Etap etap = Etap::Gotowe;
    int kod = 0;
    QString tymczasowy; // the new file's path

    bool udane() const { return etap == Etap::Gotowe; }
};

// Why a replacement failed, in Polish, for a message whose line before
// names the file replaced; empty when it succeeded. The new file is named
// only where a file in its place is in the way: otherwise it is gone again.
QString powodZastapienia(const Zastapienie &z);

// Replaces the whole content of the file cel (no link: pass celNazwy's
// result) with bajty. The new file is tymczasowy: a fixed name of the
// program's own (temp.tmp in the working directory), which is created
// afresh after one left from before is removed, or a name ending in XXXXXX,
// which gets a unique one. It takes cel's group, where this user may give it
// that group, and cel's permission bits (not its set-id bits), so that in a
// folder shared through a group the next user of that group can still write
// it. On any failure cel stays byte for byte as it was and the new file,
// made by this call, is removed.
Zastapienie zastapPlik(const QString &cel, QByteArrayView bajty, const QString &tymczasowy);

} // namespace pliki
