#include <cstdlib>
#include <iostream>

#include "ablak.h"
#include "kartyatabla.h"

int main()
{
    std::cout << "21-ezesben melyik mit er?" << std::endl << std::endl;
    std::cout << "Melyik lapra vagy kivancsi? :";

    int statusz = EXIT_FAILURE;
    // Set only by a successful read, so that memcheck sees any lookup of an unread card.
    char kartya; // NOLINT(cppcoreguidelines-init-variables)
    if (std::cin >> kartya) {
        const int i = keres(kartya);
        if (i < meret) {
            const int ertek = ertekek[i];
            std::cout << "A lap erteke: " << ertek << std::endl;
        } else {
            std::cout << "Nincs ilyen lap!" << std::endl;
        }
        // std::endl has flushed, so an answer that could not be written shows here.
        if (std::cout)
            statusz = EXIT_SUCCESS;
    } else {
        // No card arrived: close the prompt line and leave nothing undefined to look up.
        std::cout << std::endl;
    }

    nyitva_tart();
    return statusz;
}
