#include "ustawienia.h"

#include "cp1250.h"
#include "teksty.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ustawienia {

bool Odczyt::brakuje(std::initializer_list<int> numery) const
{
    if (konfig.isEmpty())
        return true;
    for (int nr : numery) {
        if (nr > konfigLinie.size())
            return true;
    }
    return false;
}

Odczyt CzytajUstawienia()
{
    Odczyt odczyt;
    if (!QFileInfo::exists(nazwaPliku))
        return odczyt;
    const TekstPliku t = WczytajTekst(nazwaPliku);
    if (!t.odczytany) {
        odczyt.blad = t.blad;
        return odczyt;
    }
    odczyt.konfig = t.tekstPliku;
    odczyt.konfigLinie = t.linie;
    return odczyt;
}

bool linia(const QStringList &konfigLinie, int nr, const QString &tekst)
{
    if (nr < 1 || nr > konfigLinie.size())
        return false;
    return bezSpacji(konfigLinie.at(nr - 1)) == tekst;
}

WynikZapisu ZapiszUstawienie(int nr, const QString &tekst)
{
    WynikZapisu wynik;
    const Odczyt zapis = CzytajUstawienia();
    if (!zapis.blad.isEmpty()) {
        wynik.stan = Zapis::BladPliku;
        wynik.blad = zapis.blad;
        return wynik;
    }
    if (zapis.brakuje({nr}) || nr < 1) {
        wynik.stan = Zapis::Brak;
        return wynik;
    }
    if (!QFileInfo(nazwaPliku).isWritable()) {
        wynik.stan = Zapis::BladPliku;
        wynik.blad = QStringLiteral("plik jest tylko do odczytu");
        return wynik;
    }

    QStringList linie = zapis.konfigLinie;
    linie[nr - 1] = tekst;
    const QByteArray bajty = cp1250::zakoduj(linie.join(QStringLiteral("\r\n")));

    QSaveFile plik(nazwaPliku);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(bajty) != bajty.size() || !plik.commit()) {
        wynik.stan = Zapis::BladPliku;
        wynik.blad = plik.errorString();
    }
    return wynik;
}

} // namespace ustawienia
