// The statistics files the benchmarks measure with: records of one exercise
// each, by a number of learners in turn, up to the largest file the program
// keeps. QtCore alone, so that a benchmark without windows can use them.
#pragma once

#include "wpis.h"

#include <QByteArray>

// The most records a statistics file holds that the windows still show.
constexpr int najwiecejWpisow = 32766;

// Record i of a file whose records name osob learners in turn
// ("Uczeń Łukasz nr 0", "... nr 1", ...); i is its character count too.
WpisStatystyki wpisPomiarowy(int i, int osob);

// The first wpisow of those records, as the statistics file holds them.
QByteArray plikPomiarowy(int wpisow, int osob);
