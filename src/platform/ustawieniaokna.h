// Settings as the windows use them, over the settings file of ustawienia.h:
// a reading that shows the settings message once when the file is missing,
// empty or lacks a line the reader tests, and a one-line rewrite that shows
// it when the line cannot be replaced. A file that exists but cannot be read
// or written gets a message of its own and is left as it is.
#pragma once

#include "ustawienia.h"

class QWidget;

// The settings message: a lone LF between its two lines.
inline const QString komunikatUstawien =
    QStringLiteral("Brak pliku konfiguracyjnego lub jest uszkodzony\nmolvex.ini");
inline const QString tytulKomunikatuUstawien = QStringLiteral("Uwaga");

ustawienia::Odczyt odczytajUstawienia(QWidget *okno, std::initializer_list<int> testowane);
void zmienUstawienie(QWidget *okno, int nr, const QString &tekst);
