#include "frmmolvex.h"

#include "etykieta.h"
#include "geometria.h"
#include "kontrolki.h"
#include "tekstokna.h"

#include <QApplication>

frmMOLVEX::frmMOLVEX()
    : JednoOkno(QStringLiteral(" MOLVEX - historia"), 8010, 6795)
{
    // Shown without an owner, so the centre of the screen stands in for the
    // centre of the owner.
    ustawPolozenie(Polozenie::SrodekEkranu);
    ustawKolorTla(QApplication::palette().color(QPalette::HighlightedText));
    ustawObraz(QPixmap(QStringLiteral(":/historia.png")));

    Label1 = new Etykieta(klient(), QStringLiteral("Label1"), twipy(240, 240, 7455, 6255), msSansSerif, 9.75);
    Label1->setForeColor(kolorTekstuPrzycisku());
}

void frmMOLVEX::Form_Load()
{
    Show();
    Label1->setCaption(tekstDoOkna(QStringLiteral("txtMolvex.txt")));
}
