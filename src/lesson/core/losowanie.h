// The random test's generator. It is never seeded, so the tests come in the
// same order after every start; nothing else draws from it.
#pragma once

#include <random>

class Losowanie
{
public:
    // Next number r, 0 <= r < 1, single precision.
    float nastepna();
    // Test number 1..11: integer part of r * 11 + 1.
    int nrTestu();

    // Back to the state at program start.
    void odNowa() { m_gen = std::minstd_rand(); }

    static Losowanie &wspolna();

private:
    std::minstd_rand m_gen;
};
