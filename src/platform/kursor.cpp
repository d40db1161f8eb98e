#include "kursor.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#ifdef MOLVEX_XCURSOR
#include <X11/Xcursor/Xcursor.h>
#include <X11/Xlib.h>

#include <cstdlib>
#endif

namespace {

#ifdef MOLVEX_XCURSOR
QCursor kursorMotywu(const char *nazwa)
{
    const char *motyw = std::getenv("XCURSOR_THEME");
    int rozmiar = 0;
    if (auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
        if (Display *d = x11->display()) {
            motyw = XcursorGetTheme(d);
            rozmiar = XcursorGetDefaultSize(d);
        }
    }
    if (rozmiar <= 0)
        rozmiar = 24;
    XcursorImage *obraz = XcursorLibraryLoadImage(nazwa, motyw, rozmiar);
    if (!obraz)
        return QCursor();
    // Xcursor pixels are premultiplied ARGB, one 32-bit word each.
    const QImage widok(reinterpret_cast<const uchar *>(obraz->pixels), int(obraz->width), int(obraz->height),
                       int(obraz->width) * 4, QImage::Format_ARGB32_Premultiplied);
    const QCursor kursor(QPixmap::fromImage(widok.copy()), int(obraz->xhot), int(obraz->yhot));
    XcursorImageDestroy(obraz);
    return kursor;
}
#endif

} // namespace

QCursor rysowanyKursorPomocy()
{
    QPixmap obraz(32, 32);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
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
    p.setPen(QPen(Qt::white, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pytajnik);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(pytajnik);
    p.end();
    return QCursor(obraz, 0, 0);
}

QCursor kursorPomocy()
{
    static const QCursor kursor = [] {
#ifdef MOLVEX_XCURSOR
        // Some themes (Adwaita) name their bare question mark so too; an
        // arrow's hot spot is its tip, in the upper left.
        const QCursor z = kursorMotywu("left_ptr_help");
        const QSize rozmiar = z.pixmap().size();
        if (z.shape() == Qt::BitmapCursor && z.hotSpot().x() < rozmiar.width() / 3
            && z.hotSpot().y() < rozmiar.height() / 3)
            return z;
#endif
        return rysowanyKursorPomocy();
    }();
    return kursor;
}
