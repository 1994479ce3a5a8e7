#include "kartyatabla.h"

// Symbols and points pair up by position.
const char kartyak[meret] = {'7', '8', '9', 't', 'a', 'f', 'k', 'A'};
const int ertekek[meret] = {7, 8, 9, 10, 2, 3, 4, 11};

int keres(char kartya)
{
    int i = 0;
    // The bound comes first so that no symbol past the table is read.
    while (i < meret && kartyak[i] != kartya)
        ++i;
    return i;
}
