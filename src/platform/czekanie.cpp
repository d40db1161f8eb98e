/*
 * Turns the file layer's wait flag into the application's override cursor: set on true, restored
 * on false.
 */
#include "czekanie.h"

#include "pliki.h"

#include <QCursor>
#include <QGuiApplication>

void pokazujCzekanie()
{
    pliki::ustawSygnalCzekania([](bool czeka) {
        if (czeka)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    });
}
