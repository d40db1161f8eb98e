// Every file test runs in a temporary directory of its own, made the current
// one, because the library opens its files by bare name.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

class KatalogTestu
{
public:
    KatalogTestu()
        : m_poprzedni(QDir::currentPath())
    {
        if (!m_katalog.isValid() || !QDir::setCurrent(m_katalog.path()))
            qFatal("cannot enter a temporary directory");
    }
    ~KatalogTestu() { QDir::setCurrent(m_poprzedni); }

    KatalogTestu(const KatalogTestu &) = delete;
    KatalogTestu &operator=(const KatalogTestu &) = delete;

private:
    QString m_poprzedni;
    QTemporaryDir m_katalog;
};

inline void zapiszPlik(const QString &nazwa, const QByteArray &bajty)
{
    QFile f(nazwa);
    if (!f.open(QIODevice::WriteOnly) || f.write(bajty) != bajty.size())
        qFatal("cannot write a test file");
}

inline QByteArray czytajPlik(const QString &nazwa)
{
    QFile f(nazwa);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Root passes every permission check, so read-only files cannot be tested.
inline bool jestRoot()
{
    return geteuid() == 0;
}
