// The arrow with a question mark (pointer value 14). The cursor theme's own
// "left_ptr_help" is used where the theme has one that is an arrow, read
// through libXcursor in the theme and size the display asks for; where it
// has none, only a question mark under that name, or the program was built
// without libXcursor, an arrow with a question mark drawn here stands in.
#pragma once

#include <QCursor>

QCursor kursorPomocy();

// The drawn stand-in, hot spot at the arrow's tip.
QCursor rysowanyKursorPomocy();
