// A periodic timer. Switching it on while it runs keeps its rhythm, and
// setting the period it already has does not restart it. Precise timing
// keeps a clock that counts ticks close to real time.
#pragma once

#include <QObject>
#include <QTimer>

class Czasomierz : public QObject
{
    Q_OBJECT

public:
    explicit Czasomierz(QObject *rodzic, int okresMs);

    bool Enabled() const { return m_timer.isActive(); }
    void setEnabled(bool wlaczony);
    int Interval() const { return m_timer.interval(); }
    void setInterval(int ms);

signals:
    void Timer();

private:
    QTimer m_timer;
};
