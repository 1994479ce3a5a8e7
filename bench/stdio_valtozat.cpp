// The same dialogue on plain C stdio, one getchar() at a time: the yardstick for skipping blanks.
#include <cctype>
#include <cstdio>

#include "kartyatabla.h"

int main()
{
    std::fputs("21-ezesben melyik mit er?\n\nMelyik lapra vagy kivancsi? :", stdout);
    std::fflush(stdout);
    int c = std::getchar();
    while (c != EOF && std::isspace(c))
        c = std::getchar();
    if (c == EOF) {
        std::putchar('\n');
        return 1;
    }
    const int i = keres(static_cast<char>(c));
    if (i < meret)
        std::printf("A lap erteke: %d\n", ertekek[i]);
    else
        std::puts("Nincs ilyen lap!");
    return 0;
}
