#include "ustawienia.h"

#include "cp1250.h"
#include "opisbledu.h"
#include "pliki.h"
#include "teksty.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <unistd.h>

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
    // A line that every reader already reads as the new text is left as it
    // stands, blanks around it included: a rewrite that changes no setting is
    // not made, and so cannot fail on a read-only or full disk.
    if (linia(zapis.konfigLinie, nr, tekst))
        return wynik;
    QStringList linie = zapis.konfigLinie;
    linie[nr - 1] = tekst;
    const QString nowy = linie.join(QStringLiteral("\r\n"));
    // A file marked read-only stays as it is, although a rewrite through a
    // new file could replace it.
    if (::access(QFile::encodeName(nazwaPliku).constData(), W_OK) != 0) {
        wynik.stan = Zapis::BladPliku;
        wynik.blad = pliki::opisBledu(errno);
        return wynik;
    }
    const QByteArray bajty = cp1250::zakoduj(nowy);

    // Through a link the rewrite replaces the file at its end, so the link
    // stays.
    const QString cel = pliki::celNazwy(nazwaPliku);
    if (cel.isEmpty()) {
        wynik.stan = Zapis::BladPliku;
        wynik.blad = pliki::opisBledu(ENOENT);
        return wynik;
    }
    const pliki::Zastapienie z = pliki::zastapPlik(cel, bajty, pliki::wzorzecTymczasowego(cel));
    if (z.udane())
        return wynik;
    wynik.stan = Zapis::BladPliku;
    wynik.blad = pliki::powodZastapienia(z);
    return wynik;
}

} // namespace ustawienia
