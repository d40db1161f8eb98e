/*
 * Gives each test a fresh temporary directory as its working directory and restores the previous
 * one on destruction, so relative file names land inside it. A failed or short write aborts the
 * test, while a failed read yields an empty array.
 */
#include "katalogtestu.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

KatalogTestu::KatalogTestu()
    : m_poprzedni(QDir::currentPath())
{
    if (!m_katalog.isValid() || !QDir::setCurrent(m_katalog.path()))
        qFatal("cannot enter a temporary directory");
}

KatalogTestu::~KatalogTestu()
{
    QDir::setCurrent(m_poprzedni);
}

QString KatalogTestu::sciezka(const QString &nazwa) const
{
    return m_katalog.filePath(nazwa);
}

void zapiszPlik(const QString &nazwa, const QByteArray &bajty)
{
    QFile f(nazwa);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bajty) != bajty.size())
        qFatal("cannot write the test file %s", qPrintable(nazwa));
}

QByteArray czytajPlik(const QString &nazwa)
{
    QFile f(nazwa);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool jestRoot()
{
    return geteuid() == 0;
}
