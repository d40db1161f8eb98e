#include "losowanie.h"

#include <algorithm>

float Losowanie::nastepna()
{
    const auto v = m_gen() - std::minstd_rand::min();
    const auto zakres = double(std::minstd_rand::max() - std::minstd_rand::min()) + 1.0;
    // Rounding to float can reach 1.0; the largest float below it stands in.
    return std::min(float(double(v) / zakres), 0.99999994f);
}

int Losowanie::nrTestu()
{
    return std::clamp(int(nastepna() * 11.0f + 1.0f), 1, 11);
}

Losowanie &Losowanie::wspolna()
{
    static Losowanie l;
    return l;
}
