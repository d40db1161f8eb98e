// Settings as the windows use them: a reading that shows the settings
// message once when the file is missing, empty or lacks a line the reader
// tests, and a one-line rewrite that shows it when the line cannot be
// replaced. A file that exists but cannot be read or written gets a message
// of its own and is left as it is.
#pragma once

#include "ustawienia.h"

class QWidget;

ustawienia::Odczyt czytajUstawienia(QWidget *okno, std::initializer_list<int> testowane);
void zapiszUstawienie(QWidget *okno, int nr, const QString &tekst);
void komunikatUstawien(QWidget *okno);
