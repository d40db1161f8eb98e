// Something that is no regular file under a data file's name: a directory,
// a named pipe with no writer (reading it would wait for ever), a link to
// /dev/zero (reading it would never end), a link to cel-dowiazania
// beside it, which does not exist, or a link that leads to itself.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

enum class Specjalny { Katalog, Potok, Zero, ZerwaneDowiazanie, Petla };

inline bool utworzSpecjalny(const QString &sciezka, Specjalny rodzaj)
{
    switch (rodzaj) {
    case Specjalny::Katalog:
        return QDir().mkdir(sciezka);
    case Specjalny::Potok:
        return mkfifo(QFile::encodeName(sciezka).constData(), 0644) == 0;
    case Specjalny::Zero:
        return QFile::link(QStringLiteral("/dev/zero"), sciezka);
    case Specjalny::ZerwaneDowiazanie:
        return QFile::link(QFileInfo(sciezka).absolutePath() + QStringLiteral("/cel-dowiazania"), sciezka);
    case Specjalny::Petla:
        return ::symlink(QFile::encodeName(QFileInfo(sciezka).fileName()).constData(),
                         QFile::encodeName(sciezka).constData())
            == 0;
    }
    return false;
}
