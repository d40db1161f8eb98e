// A label that is a link to an address. It takes every pointer move over
// its whole rectangle for itself (none reaches the window below) and says
// so with MouseMove; a left click, pressed and released over the label,
// hands on the address with Click. What a hover looks like (underline,
// pointer) is the window's to decide.
#pragma once

#include "etykieta.h"

#include <QUrl>

class EtykietaLacza : public Etykieta
{
    Q_OBJECT

public:
    EtykietaLacza(QWidget *rodzic, const QString &caption, const QUrl &adres, const QRect &miejsce,
                  const QString &rodzina, double punkty, Qt::Alignment wyrownanie = Qt::AlignLeft);

    QUrl adres() const { return m_adres; }

signals:
    void MouseMove();
    void Click(const QUrl &adres);

protected:
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QUrl m_adres;
    bool m_wcisnieta = false;
};
