#include "module1.h"

namespace Module1 {

void stanPoczatkowy()
{
    imie.clear();
}

} // namespace Module1
