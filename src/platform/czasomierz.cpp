/*
 * Re-emits the QTimer's timeout as Timer and changes the timer only when a value really differs.
 */
#include "czasomierz.h"

Czasomierz::Czasomierz(QObject *rodzic, int okresMs)
    : QObject(rodzic)
    , m_timer(this)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(okresMs);
    connect(&m_timer, &QTimer::timeout, this, &Czasomierz::Timer);
}

void Czasomierz::setEnabled(bool wlaczony)
{
    // Starting an active QTimer restarts it, so an unchanged state returns early and keeps the
    // rhythm.
    if (wlaczony == m_timer.isActive())
        return;
    if (wlaczony)
        m_timer.start();
    else
        m_timer.stop();
}

void Czasomierz::setInterval(int ms)
{
    if (ms != m_timer.interval())
        m_timer.setInterval(ms);
}
