/*
 * Draws the help cursor once as a 32×32 transparent pixmap: a white arrow outlined in black, with
 * a bold question mark beside it. Every later call returns that same cursor.
 */
#include "kursor.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

QCursor narysuj()
{
    QPixmap obraz(32, 32);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel shift puts the 1-pixel outlines on pixel centres, so antialiasing keeps them
    // sharp.
    p.translate(0.5, 0.5);
    QPainterPath strzalka;
    strzalka.moveTo(0, 0);
    strzalka.lineTo(0, 17);
    strzalka.lineTo(4, 13);
    strzalka.lineTo(7, 20);
    strzalka.lineTo(10, 19);
    strzalka.lineTo(7, 12);
    strzalka.lineTo(12, 12);
    strzalka.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(strzalka);

    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(15);
    f.setBold(true);
    QPainterPath pytajnik;
    pytajnik.addText(14, 20, f, QStringLiteral("?"));
    // A wide white stroke is drawn first and the black fill goes over it. This leaves a white halo
    // around the mark, so it shows on a dark background.
    p.setPen(QPen(Qt::white, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pytajnik);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(pytajnik);
    p.end();
    return QCursor(obraz, 0, 0);
}

} // namespace

QCursor kursorPomocy()
{
    // As a function-local static, the cursor is built on the first call, which must come after the
    // application object exists.
    static const QCursor kursor = narysuj();
    return kursor;
}
