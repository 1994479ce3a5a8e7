#include <gtest/gtest.h>

#include <climits>

#include "kartyatabla.h"

namespace
{

struct lap {
    char kartya;
    int ertek;
};

// The deck as the player knows it, in table order, written out independently of the program.
constexpr lap lapok[] = {{'7', 7}, {'8', 8}, {'9', 9}, {'t', 10},
                         {'a', 2}, {'f', 3}, {'k', 4}, {'A', 11}};

TEST(keres, minden_bajtra)
{
    static_assert(sizeof lapok / sizeof lapok[0] == meret, "one card for each table entry");
    constexpr int bajtok = 1 << CHAR_BIT;
    for (int bajt = 0; bajt < bajtok; ++bajt) {
        const char kartya = static_cast<char>(bajt);
        int vart = meret;
        for (int i = 0; i < meret; ++i)
            if (lapok[i].kartya == kartya)
                vart = i;

        EXPECT_EQ(keres(kartya), vart) << "byte " << bajt;
        if (vart < meret) {
            EXPECT_EQ(ertekek[vart], lapok[vart].ertek) << "byte " << bajt;
        }
    }
}

} // namespace
