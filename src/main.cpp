#include <cstdlib>
#include <iostream>

#include "kartyatabla.h"

int main()
{
    std::cout << "21-ezesben melyik mit er?" << std::endl << std::endl;
    std::cout << "Melyik lapra vagy kivancsi? :";

    // Set only by a successful read, so that memcheck sees any lookup of an unread card.
    char kartya; // NOLINT(cppcoreguidelines-init-variables)
    if (!(std::cin >> kartya)) {
        // No card arrived: close the prompt line and leave nothing undefined to look up.
        std::cout << std::endl;
        return EXIT_FAILURE;
    }

    const int i = keres(kartya);
    if (i < meret) {
        const int ertek = ertekek[i];
        std::cout << "A lap erteke: " << ertek << std::endl;
    } else {
        std::cout << "Nincs ilyen lap!" << std::endl;
    }

    // std::endl has flushed, so an answer that could not be written shows here.
    return std::cout ? EXIT_SUCCESS : EXIT_FAILURE;
}
