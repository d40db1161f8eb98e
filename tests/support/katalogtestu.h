// What every test that touches files needs, on QtCore alone: a temporary
// directory of its own made the current one, because the program opens its
// files by bare name, and whole files written and read in one call. The
// window tests' environment and the benchmarks build on it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class KatalogTestu
{
public:
    KatalogTestu();
    ~KatalogTestu();

    KatalogTestu(const KatalogTestu &) = delete;
    KatalogTestu &operator=(const KatalogTestu &) = delete;

    // A name inside the directory, wherever the current directory is
    // meanwhile; the directory itself for an empty name.
    QString sciezka(const QString &nazwa) const;

private:
    QString m_poprzedni;
    QTemporaryDir m_katalog;
};

// Replaces the file's whole content; a file the test cannot write ends the
// test program, since nothing after it would mean anything.
void zapiszPlik(const QString &nazwa, const QByteArray &bajty);
// The file's whole content; empty when it cannot be read.
QByteArray czytajPlik(const QString &nazwa);

// Root passes every permission check, so read-only files cannot be tested.
bool jestRoot();
