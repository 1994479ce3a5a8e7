// Deliberately broken: looks the card up even when the read failed. Memcheck must report it;
// the test that runs this proves that memcheck would catch such a fault in the program.
#include <iostream>

#include "kartyatabla.h"

int main()
{
    char kartya; // NOLINT(cppcoreguidelines-init-variables): left undefined on purpose
    std::cin >> kartya;
    return keres(kartya) < meret ? 0 : 1;
}
