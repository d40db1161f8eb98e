// The base of the test classes that run on a real X server (under
// ekran_x11.sh): every test is skipped elsewhere, and each test function
// gets a fresh Srodowisko, prepared by the class's own przygotuj() and
// taken down after its own sprzataj().
#pragma once

#include "srodowisko.h"

#include <QObject>

#include <memory>

class TestX11 : public QObject
{
    Q_OBJECT

protected:
    // Files and state each test function starts with.
    virtual void przygotuj() {}
    // What must go before the working directory does.
    virtual void sprzataj() {}

    std::unique_ptr<Srodowisko> m_s;

private slots:
    void initTestCase();
    void init();
    void cleanup();
};
