#include "frmautor.h"

#include "etykieta.h"
#include "geometria.h"
#include "kontrolki.h"
#include "powloka.h"

#include <QMouseEvent>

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
    Label7 = new Etykieta(k, autor::stronaPracowni, twipy(240, 720, 6735, 255), msSansSerif, 9.75, false,
                          Qt::AlignHCenter);
    Label7->setForeColor(niebieski);
    Label4 = new Etykieta(k, QStringLiteral("Kraków 2024"), twipy(240, 1080, 6735, 375), msSansSerif, 9.75, false,
                          Qt::AlignHCenter);
    Label4->setForeColor(tekstPrzycisku);
    Label5 = new Etykieta(k, QStringLiteral("unoficial version:"), twipy(240, 3000, 6735, 255), msSansSerif, 8.25,
                          false, Qt::AlignHCenter);
    Label5->setEnabled(false);
    Label5->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label8 = new Etykieta(k, autor::stronaProgramu, twipy(240, 3360, 6735, 375), msSansSerif, 9.75, false,
                          Qt::AlignHCenter);
    Label8->setForeColor(niebieski);
    Label6 = new Etykieta(k, autor::email, twipy(240, 3840, 6735, 255), msSansSerif, 9.75, false, Qt::AlignHCenter);
    Label6->setForeColor(niebieski);

    for (Etykieta *e : {Label1, Label4})
        e->setAttribute(Qt::WA_NoMousePropagation);
    for (Etykieta *e : {Label6, Label7, Label8}) {
        e->setMouseTracking(true);
        e->installEventFilter(this);
    }
}

void frmAutor::Form_Load()
{
    Show();
    opisAutora = QStringLiteral("ZESPÓŁ MOLVEX ") + QStringLiteral("\r\n")
        + QStringLiteral("Pracownia Programów Edukacyjnych ");
    opisWersji = QStringLiteral("pasion version ;)");
    Label1->setCaption(opisAutora);
    Label5->setCaption(opisWersji);
}

void frmAutor::Label6_Click()
{
    otworzAdres(QStringLiteral("mailto:") + autor::email);
}

void frmAutor::Label7_Click()
{
    otworzAdres(autor::stronaPracowniAdres);
}

void frmAutor::Label8_Click()
{
    otworzAdres(autor::stronaProgramu);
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

bool frmAutor::eventFilter(QObject *o, QEvent *e)
{
    const bool link = o == Label6 || o == Label7 || o == Label8;
    if (!link)
        return Okno::eventFilter(o, e);

    switch (e->type()) {
    case QEvent::MouseMove:
        // Taken here, so the move never reaches the window's surface.
        e->accept();
        if (o == Label6)
            Label6_MouseMove();
        else if (o == Label7)
            Label7_MouseMove();
        else
            Label8_MouseMove();
        return true;
    case QEvent::MouseButtonPress: {
        auto *m = static_cast<QMouseEvent *>(e);
        m_wcisniety = m->button() == Qt::LeftButton ? o : nullptr;
        e->accept();
        return true;
    }
    case QEvent::MouseButtonDblClick:
        // The second press of a double click is no new click.
        m_wcisniety = nullptr;
        e->accept();
        return true;
    case QEvent::MouseButtonRelease: {
        auto *m = static_cast<QMouseEvent *>(e);
        const bool klik = m->button() == Qt::LeftButton && m_wcisniety == o
            && static_cast<QWidget *>(o)->rect().contains(m->position().toPoint());
        m_wcisniety = nullptr;
        e->accept();
        if (klik) {
            if (o == Label6)
                Label6_Click();
            else if (o == Label7)
                Label7_Click();
            else
                Label8_Click();
        }
        return true;
    }
    default:
        return Okno::eventFilter(o, e);
    }
}
