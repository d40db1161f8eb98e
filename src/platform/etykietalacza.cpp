#include "etykietalacza.h"

#include <QMouseEvent>

EtykietaLacza::EtykietaLacza(QWidget *rodzic, const QString &caption, const QUrl &adres, const QRect &miejsce,
                             const QString &rodzina, double punkty, Qt::Alignment wyrownanie)
    : Etykieta(rodzic, caption, miejsce, rodzina, punkty, false, wyrownanie)
    , m_adres(adres)
{
    setMouseTracking(true);
}

void EtykietaLacza::mouseMoveEvent(QMouseEvent *e)
{
    e->accept();
    emit MouseMove();
}

void EtykietaLacza::mousePressEvent(QMouseEvent *e)
{
    m_wcisnieta = true;
    e->accept();
}

void EtykietaLacza::mouseDoubleClickEvent(QMouseEvent *e)
{
    // The second press of a double click comes as this event alone: no new
    // click (a press would start one).
    e->accept();
}

void EtykietaLacza::mouseReleaseEvent(QMouseEvent *e)
{
    const bool klik = e->button() == Qt::LeftButton && m_wcisnieta && rect().contains(e->position().toPoint());
    m_wcisnieta = false;
    e->accept();
    if (klik)
        emit Click(m_adres);
}
