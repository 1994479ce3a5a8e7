#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string_view>

#include "ablak.h"
#include "kartyatabla.h"
#include "visszaad.h"

namespace
{

// Room for the prefix, the longer message and any reason that a C library gives.
constexpr std::size_t sor_merete = 256;

// Adds a text to the line at hossz, as much as fits before its line end, and says where it ends.
std::size_t hozzafuz(std::array<char, sor_merete> &sor, std::size_t hossz, const char *szoveg)
{
    for (const char c : std::string_view(szoveg)) {
        if (hossz + 1 >= sor.size())
            break;
        sor[hossz++] = c;
    }
    return hossz;
}

// Says on standard error what failed and why, as console tools do. The line is built whole and
// written at once, so that runs sharing standard error never mix their lines, and in storage of
// its own, as what failed may be the heap.
void jelez(const char *mi, int hibakod)
{
    std::array<char, sor_merete> sor{};
    std::size_t hossz = hozzafuz(sor, 0, "lapertek: ");
    hossz = hozzafuz(sor, hossz, mi);
    hossz = hozzafuz(sor, hossz, ": ");
    hossz = hozzafuz(sor, hossz, std::strerror(hibakod));
    // The line ends, also where a reason too long to fit was cut.
    sor[hossz++] = '\n';
    std::cerr.write(sor.data(), static_cast<std::streamsize>(hossz));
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
        const bool olvasasi_hibas = std::ferror(stdin) != 0;
        if (olvasasi_hibas)
            olvasasi_hiba = errno;
        // No card arrived: close the prompt line, unless the console has closed it already at the
        // end of input, and leave nothing undefined to look up. The end of input is no error; a
        // failed read has ended no line.
        if (olvasasi_hibas || !sor_lezarva())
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
