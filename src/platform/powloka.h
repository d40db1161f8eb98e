// Opening an e-mail or web address with the desktop's default handler. The
// address is handed to xdg-open as one argument, never through a shell, so
// nothing in it can change what runs. The opener is started detached, with
// no window and its output discarded; its result is not waited for.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

void otworzAdres(const QString &adres);

// Replaces the starting of programs (tests).
void ustawUruchamianie(std::function<void(const QString &program, const QStringList &argumenty)> uruchom);
