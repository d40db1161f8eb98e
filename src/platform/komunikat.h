// Message boxes: modal for the whole program, the handler waits for the
// answer. A lone CR or LF breaks a line. Without a title the box bears the
// program's title. When the box closes, the window that showed it has the
// keyboard focus again, with or without a window manager. A box is wide
// enough for its whole title and stands centred on its window's frame, title
// bar included; the window manager draws its frame.
#pragma once

#include <QString>

#include <functional>

class QWidget;

enum class Przyciski { OK, TakNie };
enum class Ikona { Brak, Informacja };
enum class Odpowiedz { OK = 1, Tak = 6, Nie = 7 };

struct Komunikat
{
    QString tekst;
    QString tytul;
    Przyciski przyciski = Przyciski::OK;
    Ikona ikona = Ikona::Brak;
};

inline const QString tytulProgramu = QStringLiteral("MOLVEX");

Odpowiedz MsgBox(QWidget *okno, const QString &tekst, Przyciski przyciski = Przyciski::OK,
                 Ikona ikona = Ikona::Brak, const QString &tytul = QString());

// Answers boxes without showing them (tests); an empty function restores
// the real boxes.
void ustawOdpowiadacz(std::function<Odpowiedz(const Komunikat &)> odpowiadacz);
