/*
 * Skips every test without xcb; przygotuj() runs after Srodowisko is built, sprzataj() before it
 * is destroyed.
 */
#include "testx11.h"

#include "ekranx11.h"

#include <QTest>

void TestX11::initTestCase()
{
    if (!ekranX11::dostepny())
        QSKIP("needs the xcb platform (tests/support/ekran_x11.sh)");
}

void TestX11::init()
{
    m_s = std::make_unique<Srodowisko>();
    przygotuj();
}

void TestX11::cleanup()
{
    sprzataj();
    m_s.reset();
}
