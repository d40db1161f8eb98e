#include "oknox11.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>

#ifdef MOLVEX_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace {

#ifdef MOLVEX_XCB
xcb_atom_t atom(xcb_connection_t *c, const char *nazwa)
{
    xcb_intern_atom_reply_t *r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(nazwa)), nazwa), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
    std::free(r);
    return a;
}

// The value of a window's property, empty when it has none.
QByteArray wlasciwosc(xcb_connection_t *c, xcb_window_t okno, xcb_atom_t nazwa, xcb_atom_t typ)
{
    xcb_get_property_reply_t *r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, okno, nazwa, typ, 0, 256), nullptr);
    QByteArray wynik;
    if (r) {
        // The length is in bytes already, whatever the format.
        wynik = QByteArray(static_cast<const char *>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
        std::free(r);
    }
    return wynik;
}

// The running window manager's name, as it publishes it.
QByteArray nazwaMenedzera(xcb_connection_t *c, xcb_window_t korzen)
{
    const QByteArray sprawdzenie = wlasciwosc(c, korzen, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (sprawdzenie.size() < qsizetype(sizeof(xcb_window_t)))
        return {};
    xcb_window_t okno;
    std::memcpy(&okno, sprawdzenie.constData(), sizeof okno);
    return wlasciwosc(c, okno, atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"));
}
#endif

} // namespace

void tylkoZamykanie(QWidget *okno)
{
    okno->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
#ifdef MOLVEX_XCB
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    const xcb_window_t id = xcb_window_t(okno->winId());
    const xcb_screen_t *ekran = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!ekran || nazwaMenedzera(c, ekran->root) != "Openbox")
        return;
    // Qt wrote the dialog type when it created the window and does not
    // write it again when showing it.
    const xcb_atom_t typ = atom(c, "_NET_WM_WINDOW_TYPE_TOOLBAR");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &typ);
    xcb_flush(c);
#endif
}
