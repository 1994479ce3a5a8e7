// The same dialogue on plain C stdio, one getchar() at a time: the yardstick for skipping blanks.
// Only its reading is measured, so it leaves what its writes return unexamined.
#include <cctype>
#include <cstdio>

#include "kartyatabla.h"

int main()
{
    (void)std::fputs("21-ezesben melyik mit er?\n\nMelyik lapra vagy kivancsi? :", stdout);
    (void)std::fflush(stdout);
    int c = std::getchar();
    while (c != EOF && std::isspace(c))
        c = std::getchar();
    if (c == EOF) {
        (void)std::putchar('\n');
        return 1;
    }
    const int i = keres(static_cast<char>(c));
    if (i < meret)
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): printf is how C stdio writes numbers
        (void)std::printf("A lap erteke: %d\n", ertekek[i]);
    else
        (void)std::puts("Nincs ilyen lap!");
    return 0;
}
