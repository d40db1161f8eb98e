/*
 * Builds a fixed-size information window centred on the screen, with a picture, plain labels and
 * three link labels whose click opens their address through the desktop's default handler.
 * Hovering a link underlines it and sets pointer 14; a mouse move over the form itself clears all
 * three underlines and restores pointer 1, so it is the form's move that undoes a link's hover.
 * Form_Load shows the window first and then fills the two caption texts it owns.
 */
#include "frmautor.h"

#include "etykieta.h"
#include "etykietalacza.h"
#include "geometria.h"
#include "kontrolki.h"

#include <QDesktopServices>

namespace {

const QColor niebieski(0x00, 0x00, 0xFF);

} // namespace

frmAutor::frmAutor()
    : JednoOkno(QStringLiteral(" MOLVEX - autor"), 7215, 4245)
{
    ustawPolozenie(Polozenie::SrodekEkranu);
    ustawKolorTla(kolorPrzycisku());
    ustawObraz(QPixmap(QStringLiteral(":/autor.png")));
    ustawMousePointer(1);
    const QColor tekstPrzycisku = kolorTekstuPrzycisku();
    QWidget *k = klient();

    // Created top to bottom, so Label7 lies in front of Label1 where the two
    // overlap and takes the pointer there.
    Label1 = new Etykieta(k, QStringLiteral("Label1"), twipy(240, 240, 6735, 615), msSansSerif, 9.75, false,
                          Qt::AlignHCenter);
    Label1->setForeColor(tekstPrzycisku);
    // Label7 shows one text and opens a separate address, Label8 uses one value for both, and
    // Label6 prefixes mailto: so the mail handler opens.
    Label7 = new EtykietaLacza(k, autor::stronaPracowni, QUrl(autor::stronaPracowniAdres), twipy(240, 720, 6735, 255),
                               msSansSerif, 9.75, Qt::AlignHCenter);
    Label7->setForeColor(niebieski);
    Label4 = new Etykieta(k, QStringLiteral("Kraków 2024"), twipy(240, 1080, 6735, 375), msSansSerif, 9.75, false,
                          Qt::AlignHCenter);
    Label4->setForeColor(tekstPrzycisku);
    Label5 = new Etykieta(k, QStringLiteral("unoficial version:"), twipy(240, 3000, 6735, 255), msSansSerif, 8.25,
                          false, Qt::AlignHCenter);
    Label5->setEnabled(false);
    // Disabled and transparent for the mouse, so pointer events pass to whatever lies under it.
    Label5->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label8 = new EtykietaLacza(k, autor::stronaProgramu, QUrl(autor::stronaProgramu), twipy(240, 3360, 6735, 375),
                               msSansSerif, 9.75, Qt::AlignHCenter);
    Label8->setForeColor(niebieski);
    Label6 = new EtykietaLacza(k, autor::email, QUrl(QStringLiteral("mailto:") + autor::email),
                               twipy(240, 3840, 6735, 255), msSansSerif, 9.75, Qt::AlignHCenter);
    Label6->setForeColor(niebieski);

    // Mouse events these two labels leave unhandled are not passed on to the client area beneath
    // them.
    for (Etykieta *e : {Label1, Label4})
        e->setAttribute(Qt::WA_NoMousePropagation);
    connect(Label6, &EtykietaLacza::MouseMove, this, &frmAutor::Label6_MouseMove);
    connect(Label7, &EtykietaLacza::MouseMove, this, &frmAutor::Label7_MouseMove);
    connect(Label8, &EtykietaLacza::MouseMove, this, &frmAutor::Label8_MouseMove);
    connect(Label6, &EtykietaLacza::Click, this, &frmAutor::Label6_Click);
    connect(Label7, &EtykietaLacza::Click, this, &frmAutor::Label7_Click);
    connect(Label8, &EtykietaLacza::Click, this, &frmAutor::Label8_Click);
}

void frmAutor::Form_Load()
{
    // Shown before the captions are set, so their texts are filled in on a visible window.
    Show();
    opisAutora = QStringLiteral("ZESPÓŁ MOLVEX \r\nPracownia Programów Edukacyjnych ");
    opisWersji = QStringLiteral("pasion version ;)");
    Label1->setCaption(opisAutora);
    Label5->setCaption(opisWersji);
}

void frmAutor::Label6_Click()
{
    QDesktopServices::openUrl(Label6->adres());
}

void frmAutor::Label7_Click()
{
    QDesktopServices::openUrl(Label7->adres());
}

void frmAutor::Label8_Click()
{
    QDesktopServices::openUrl(Label8->adres());
}

void frmAutor::Label6_MouseMove()
{
    Label6->setFontUnderline(true);
    ustawMousePointer(14);
}

void frmAutor::Label7_MouseMove()
{
    Label7->setFontUnderline(true);
    ustawMousePointer(14);
}

void frmAutor::Label8_MouseMove()
{
    Label8->setFontUnderline(true);
    ustawMousePointer(14);
}

void frmAutor::Form_MouseMove()
{
    Label6->setFontUnderline(false);
    Label7->setFontUnderline(false);
    Label8->setFontUnderline(false);
    ustawMousePointer(1);
}
