// The arrow with a question mark (pointer value 14), drawn here: the cursor
// themes at hand (and X's core cursor font) have only a bare question mark
// for "help", not an arrow with one. The hot spot is the arrow's tip.
#pragma once

#include <QCursor>

QCursor kursorPomocy();
