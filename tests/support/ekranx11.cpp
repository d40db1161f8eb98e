/*
 * Drives and inspects the X session for GUI tests by running xdotool, xprop and xwininfo as child
 * processes and parsing their text output; the pointer image is the one direct Xlib/XFixes call.
 * The input helpers send events through xdotool and then wait with poczekaj, because the tool
 * returning does not mean Qt has handled the events. Window ids are quint64 values taken from tool
 * output or from a widget's winId. Tool failures are only logged, and callers get whatever output
 * was produced, possibly empty.
 */
#include "ekranx11.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace ekranX11 {

namespace {

// Waits up to ten seconds. On a timeout, crash or nonzero exit it warns with the tool's stderr but
// still returns its stdout, which may be empty, so callers must tolerate blank text.
QString uruchom(const QString &program, const QStringList &argumenty)
{
    QProcess p;
    p.start(program, argumenty);
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        qWarning("%s %s failed: %s", qPrintable(program), qPrintable(argumenty.join(u' ')),
                 p.readAllStandardError().constData());
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

} // namespace

bool dostepny()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void poczekaj(int ms)
{
    // xdotool has returned, so the server holds the events; an X round trip
    // from another client does not order them for us, so give Qt time.
    QTest::qWait(ms);
}

void klawisze(const QString &k)
{
    // Each space-separated name becomes its own argument, so "alt+l Return" is two strokes 40 ms
    // apart.
    uruchom(QStringLiteral("xdotool"),
            QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")}
                + k.split(u' ', Qt::SkipEmptyParts));
    poczekaj();
}

void pisz(const QString &tekst, int odstep)
{
    uruchom(QStringLiteral("xdotool"),
            {QStringLiteral("type"), QStringLiteral("--delay"), QString::number(odstep), tekst});
    poczekaj();
}

void kliknij(const QWidget *w, QPoint punkt)
{
    const QPoint g = w->mapToGlobal(punkt);
    // No --sync: it waits for a pointer move, which never comes when the
    // pointer already stands there.
    uruchom(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(g.x()), QString::number(g.y()),
                                        QStringLiteral("sleep"), QStringLiteral("0.05"), QStringLiteral("click"),
                                        QStringLiteral("1")});
    poczekaj();
}

void wskaznikNa(quint64 okno, QPoint punkt)
{
    uruchom(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(okno),
                                        QString::number(punkt.x()), QString::number(punkt.y())});
    poczekaj();
}

QImage wskaznik()
{
    // Yields an empty image when not on X11 or when XFixes returns no cursor.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display *d = x11 ? x11->display() : nullptr;
    XFixesCursorImage *k = d ? XFixesGetCursorImage(d) : nullptr;
    if (!k)
        return {};
    // Each pixel is premultiplied ARGB in a long of its own.
    QImage obraz(k->width, k->height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < k->height; ++y) {
        for (int x = 0; x < k->width; ++x)
            obraz.setPixel(x, y, uint(k->pixels[y * k->width + x]));
    }
    // The hotspot is kept as the image offset, and the XFixes buffer is freed only after every
    // pixel has been copied.
    obraz.setOffset(QPoint(k->xhot, k->yhot));
    XFree(k);
    return obraz;
}

QList<quint64> stos()
{
    // Every hex number in xprop's text is taken as a window id, in the order printed.
    const QString wynik =
        uruchom(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    QList<quint64> okna;
    static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto it = id.globalMatch(wynik); it.hasNext();)
        okna.append(it.next().captured(0).toULongLong(nullptr, 16));
    return okna;
}

QList<quint64> oknaProcesu(qint64 pid, const QString &tytul)
{
    // Not through uruchom: finding nothing is an answer here, not a failure.
    QProcess p;
    p.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--all"),
                                        QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                        QString::number(pid), QStringLiteral("--name"), tytul});
    p.waitForFinished(10000);
    QList<quint64> okna;
    // xdotool prints one decimal id per line; blank lines, including the trailing one, are
    // skipped.
    for (const QByteArray &w : p.readAllStandardOutput().split('\n')) {
        if (!w.trimmed().isEmpty())
            okna.append(w.trimmed().toULongLong());
    }
    return okna;
}

QRect ramka(const QWidget *okno)
{
    // The frame is the window's ancestor just below the root window.
    static const QRegularExpression rodzic(
        QStringLiteral("Root window id: (0x[0-9a-f]+).*Parent window id: (0x[0-9a-f]+)"),
        QRegularExpression::DotMatchesEverythingOption);
    QString id = QString::number(okno->window()->winId());
    // Climbs parent by parent until xwininfo reports the root as the parent or the output stops
    // matching. The last id is then the frame, or the starting window if nothing matched.
    for (;;) {
        const auto m = rodzic.match(
            uruchom(QStringLiteral("xwininfo"), {QStringLiteral("-children"), QStringLiteral("-id"), id}));
        if (!m.hasMatch() || m.captured(1) == m.captured(2))
            break;
        id = m.captured(2);
    }
    const QString info = uruchom(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    const auto liczba = [&info](const char *nazwa) {
        const QRegularExpression r(QLatin1String(nazwa) + QStringLiteral(":\\s*(-?\\d+)"));
        return r.match(info).captured(1).toInt();
    };
    // The X border lies outside the window's own area.
    const int brzeg = liczba("Border width");
    // With border 1 at (100,50) and size 640x480, the rectangle is (99,49) 642x482.
    return QRect(liczba("Absolute upper-left X") - brzeg, liczba("Absolute upper-left Y") - brzeg,
                 liczba("Width") + 2 * brzeg, liczba("Height") + 2 * brzeg);
}

qsizetype miejsceNaStosie(const QWidget *okno)
{
    // The top-level window's id is looked up, so any child widget of it gives the same place.
    return stos().indexOf(quint64(okno->window()->winId()));
}

} // namespace ekranX11
