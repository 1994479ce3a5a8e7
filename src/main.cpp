#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "ablak.h"
#include "kartyatabla.h"
#include "visszaad.h"

namespace
{

// Says on standard error what failed and why, as console tools do. The line is built whole and
// written at once, so that runs sharing standard error never mix their lines.
void jelez(const char *mi, int hibakod)
{
    std::string sor = "lapertek: ";
    sor += mi;
    sor += ": ";
    sor += std::strerror(hibakod);
    sor += '\n';
    std::cerr.write(sor.data(), static_cast<std::streamsize>(sor.size()));
}

// Keeps why standard output failed first: errno tells it only until the next call that fails.
void figyel(int &kiirasi_hiba)
{
    if (kiirasi_hiba == 0 && !std::cout)
        kiirasi_hiba = errno;
}

} // namespace

int main()
{
    int kiirasi_hiba = 0;
    std::cout << "21-ezesben melyik mit er?" << std::endl << std::endl;
    std::cout << "Melyik lapra vagy kivancsi? :" << std::flush;
    figyel(kiirasi_hiba);

    int olvasasi_hiba = 0;
    // Set only by a successful read, so that memcheck sees any lookup of an unread card.
    char kartya; // NOLINT(cppcoreguidelines-init-variables)
    const bool olvasott = static_cast<bool>(std::cin >> kartya);
    if (olvasott) {
        visszaad();
        const int i = keres(kartya);
        if (i < meret) {
            const int ertek = ertekek[i];
            std::cout << "A lap erteke: " << ertek << std::endl;
        } else {
            std::cout << "Nincs ilyen lap!" << std::endl;
        }
    } else {
        if (std::ferror(stdin))
            olvasasi_hiba = errno;
        // No card arrived: close the prompt line, unless the console has closed it already, and
        // leave nothing undefined to look up. The end of input is no error.
        if (!sor_lezarva())
            std::cout << std::endl;
    }
    figyel(kiirasi_hiba);

    // Every failure is told here, however the run went: the read's first, then the write's.
    int statusz = olvasott ? EXIT_SUCCESS : EXIT_FAILURE;
    if (olvasasi_hiba != 0)
        jelez("nem olvashato a bemenet", olvasasi_hiba);
    if (!std::cout) {
        jelez("nem irhato ki a valasz", kiirasi_hiba);
        statusz = EXIT_FAILURE;
    }

    nyitva_tart();
    return statusz;
}
