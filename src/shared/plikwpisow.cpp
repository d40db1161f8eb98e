#include "plikwpisow.h"

qint64 LiczbaWpisow(qint64 dlugoscPliku)
{
    const qint64 r = WpisStatystyki::rozmiar;
    return (dlugoscPliku + r / 2) / r;
}

PlikWpisow::PlikWpisow(const QString &nazwa)
    : m_plik(nazwa)
{
}

bool PlikWpisow::otworz()
{
    m_zapisywalny = m_plik.open(QIODevice::ReadWrite);
    if (m_zapisywalny)
        return true;
    if (m_plik.exists() && m_plik.open(QIODevice::ReadOnly))
        return true;
    m_blad = m_plik.errorString();
    return false;
}

void PlikWpisow::zamknij()
{
    m_plik.close();
}

qint64 PlikWpisow::dlugosc() const
{
    return m_plik.size();
}

qint64 PlikWpisow::LiczbaWpisow() const
{
    return ::LiczbaWpisow(dlugosc());
}

bool PlikWpisow::CzytajWpis(qint64 n, WpisStatystyki &wpis)
{
    if (!m_plik.seek((n - 1) * WpisStatystyki::rozmiar)) {
        m_blad = m_plik.errorString();
        return false;
    }
    const QByteArray b = m_plik.read(WpisStatystyki::rozmiar);
    if (m_plik.error() != QFileDevice::NoError) {
        m_blad = m_plik.errorString();
        return false;
    }
    wpis = wpisZBajtow(b);
    return true;
}

bool PlikWpisow::ZapiszWpis(qint64 n, const WpisStatystyki &wpis)
{
    const qint64 poczatek = (n - 1) * WpisStatystyki::rozmiar;
    if (!m_zapisywalny) {
        m_blad = QStringLiteral("plik jest tylko do odczytu");
        return false;
    }
    if (m_plik.size() < poczatek && !m_plik.resize(poczatek)) {
        m_blad = m_plik.errorString();
        return false;
    }
    const QByteArray b = bajtyWpisu(wpis);
    if (!m_plik.seek(poczatek) || m_plik.write(b) != b.size() || !m_plik.flush()) {
        m_blad = m_plik.errorString();
        return false;
    }
    return true;
}

QByteArray PlikWpisow::wszystko()
{
    m_plik.seek(0);
    const QByteArray b = m_plik.readAll();
    if (m_plik.error() != QFileDevice::NoError)
        m_blad = m_plik.errorString();
    return b;
}

namespace {

qint64 &licznikDopisanych()
{
    static qint64 n = 0;
    return n;
}

} // namespace

qint64 dopisanychWpisow()
{
    return licznikDopisanych();
}

bool DopiszWpis(const WpisStatystyki &wpis, QString *blad)
{
    PlikWpisow plik(plikStatystyk);
    if (!plik.otworz() || !plik.zapisywalny()) {
        if (blad)
            *blad = plik.blad().isEmpty() ? QStringLiteral("plik jest tylko do odczytu") : plik.blad();
        return false;
    }
    const qint64 dawnaDlugosc = plik.dlugosc();
    if (!plik.ZapiszWpis(plik.LiczbaWpisow() + 1, wpis)) {
        if (blad)
            *blad = plik.blad();
        plik.zamknij();
        // Whatever part of the record reached the disk goes again, so the
        // records before it stay as they were.
        QFile::resize(plikStatystyk, dawnaDlugosc);
        return false;
    }
    plik.zamknij();
    ++licznikDopisanych();
    return true;
}
