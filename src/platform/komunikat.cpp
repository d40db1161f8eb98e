#include "komunikat.h"

#include "teksty.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace {

std::function<Odpowiedz(const Komunikat &)> &odpowiadacz()
{
    static std::function<Odpowiedz(const Komunikat &)> o;
    return o;
}

} // namespace

void ustawOdpowiadacz(std::function<Odpowiedz(const Komunikat &)> o)
{
    odpowiadacz() = std::move(o);
}

Odpowiedz MsgBox(QWidget *okno, const QString &tekst, Przyciski przyciski, Ikona ikona, const QString &tytul)
{
    Komunikat k{tekst, tytul.isEmpty() ? tytulProgramu : tytul, przyciski, ikona};
    if (odpowiadacz())
        return odpowiadacz()(k);

    QPointer<QWidget> wlasciciel = okno ? okno->window() : nullptr;
    QPointer<QWidget> fokus = QApplication::focusWidget();

    QMessageBox box(wlasciciel);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(k.tytul);
    box.setTextFormat(Qt::PlainText);
    box.setText(naLinieQt(tekst));
    box.setIcon(ikona == Ikona::Informacja ? QMessageBox::Information : QMessageBox::NoIcon);
    if (przyciski == Przyciski::TakNie) {
        QPushButton *tak = box.addButton(QStringLiteral("Tak"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("Nie"), QMessageBox::NoRole);
        box.setDefaultButton(tak);
    } else {
        box.setDefaultButton(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
    }
    box.exec();

    Odpowiedz odp = Odpowiedz::OK;
    if (przyciski == Przyciski::TakNie) {
        const auto *klik = box.clickedButton();
        odp = (klik && box.buttonRole(const_cast<QAbstractButton *>(klik)) == QMessageBox::YesRole)
            ? Odpowiedz::Tak
            : Odpowiedz::Nie;
    }
    if (wlasciciel && wlasciciel->isVisible()) {
        wlasciciel->activateWindow();
        if (fokus && fokus->window() == wlasciciel && fokus->isEnabled())
            fokus->setFocus();
    }
    return odp;
}
