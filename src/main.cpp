#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "ablak.h"
#include "kartyatabla.h"
#include "visszaad.h"

namespace
{

// Says on standard error what failed and why, as console tools do.
void jelez(const char *mi, int hibakod)
{
    std::cerr << "lapertek: " << mi << ": " << std::strerror(hibakod) << std::endl;
}

} // namespace

int main()
{
    std::cout << "21-ezesben melyik mit er?" << std::endl << std::endl;
    std::cout << "Melyik lapra vagy kivancsi? :" << std::flush;
    // errno tells why a write failed only until the next call that fails.
    const int kiirasi_hiba = std::cout ? 0 : errno;

    int statusz = EXIT_FAILURE;
    // Set only by a successful read, so that memcheck sees any lookup of an unread card.
    char kartya; // NOLINT(cppcoreguidelines-init-variables)
    if (std::cin >> kartya) {
        visszaad();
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
        else
            jelez("nem irhato ki a valasz", kiirasi_hiba != 0 ? kiirasi_hiba : errno);
    } else {
        const int olvasasi_hiba = std::ferror(stdin) ? errno : 0;
        // No card arrived: close the prompt line, unless the console has closed it already, and
        // leave nothing undefined to look up. The end of input is no error.
        if (!sor_lezarva())
            std::cout << std::endl;
        if (olvasasi_hiba != 0)
            jelez("nem olvashato a bemenet", olvasasi_hiba);
    }

    nyitva_tart();
    return statusz;
}
