#include "frmmolvexuklad.h"

#include "etykieta.h"
#include "kontrolki.h"
#include "tekstokna.h"
#include "ustawieniaokna.h"

#include <QCheckBox>

namespace {

const QString plikTekstu = QStringLiteral("txtMolvexUklad.txt");

} // namespace

frmMOLVEXuklad::frmMOLVEXuklad()
    : JednoOkno(QStringLiteral(" MOLVEX - układ"), 9345, 8100)
{
    ustawPolozenie(Polozenie::SrodekEkranu);
    ustawKolorTla(Qt::white);
    ustawObraz(QPixmap(QStringLiteral(":/uklad.png")));
    const QColor tekstPrzycisku = kolorTekstuPrzycisku();
    QWidget *k = klient();

    Label1 = new Etykieta(k, QStringLiteral("Label1"), twipy(360, 3240, 8535, 4335), msSansSerif, 9.75);
    Label1->setForeColor(tekstPrzycisku);
    chck = umiesc(new QCheckBox(QStringLiteral("Pokazuj przy starcie"), k), twipy(360, 7560, 1815, 495),
                  czcionka(msSansSerif, 8.25));
    ustawTloKontrolki(chck, Qt::white);
    QPalette p = chck->palette();
    p.setColor(QPalette::WindowText, tekstPrzycisku);
    p.setColor(QPalette::ButtonText, tekstPrzycisku);
    chck->setPalette(p);
    Label2 = new Etykieta(k, QStringLiteral("Czy znasz prawidłowy układ dłoni na klawiaturze?"),
                          twipy(480, 240, 5175, 375), msSansSerif, 9.75, true);
    Label2->setBackColor(Qt::white);
    Label2->setForeColor(tekstPrzycisku);
    chck->setFocus();

    connect(chck, &QCheckBox::stateChanged, this, &frmMOLVEXuklad::chck_Click);
}

void frmMOLVEXuklad::Form_Load()
{
    Show();
    // The check box has the focus from the start, and Space changes it:
    // its focus mark shows from the start too, not only after a Tab.
    setAttribute(Qt::WA_KeyboardFocusChange);
    Label1->setCaption(tekstDoOkna(plikTekstu));

    // Only a missing or empty file is a fault here: a file with any text has
    // line 1, and a first line that is neither on nor off is no message.
    const ustawienia::Odczyt odczyt = odczytajUstawienia(this, {ustawienia::liniaIntro});
    if (odczyt.konfig.isEmpty())
        return;
    // The tick rewrites line 1 at once; both tests below still look at this
    // load's own reading.
    if (ustawienia::linia(odczyt.konfigLinie, ustawienia::liniaIntro, ustawienia::introTak))
        ustawWartosc(chck, 1);
    if (ustawienia::linia(odczyt.konfigLinie, ustawienia::liniaIntro, ustawienia::introNie))
        ustawWartosc(chck, 0);
}

void frmMOLVEXuklad::chck_Click()
{
    zmienUstawienie(this, ustawienia::liniaIntro,
                    ustawienia::tekstWartosci(wartosc(chck), ustawienia::introTak, ustawienia::introNie));
}
