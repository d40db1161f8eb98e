// What passes from one window to another: the learner's name, which the
// start window's OK sets and the lesson window shows and stores in every
// record. State that one window alone uses lives in that window.
#pragma once

#include <QString>

namespace Module1 {

inline QString imie;

// Back to the value at program start.
void stanPoczatkowy();

} // namespace Module1
