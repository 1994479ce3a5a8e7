#include <iostream>

#include <windows.h>

#include "ablak.h"

namespace
{

// Whether standard input and standard output are both a console.
bool konzolon()
{
    DWORD mod = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mod) != 0 &&
           GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mod) != 0;
}

} // namespace

bool sor_lezarva()
{
    // Console input ends only with Ctrl-Z and Enter, and the console has shown the Enter.
    return konzolon();
}

void nyitva_tart()
{
    // A console of its own, with no shell attached to it, closes with the program; redirected
    // input or output means that nobody is looking at a window.
    if (!konzolon())
        return;
    // With room for one, the count still comes back whole.
    DWORD folyamat = 0;
    if (GetConsoleProcessList(&folyamat, 1) != 1)
        return;

    std::cout << "A kilepeshez nyomd meg az Entert!" << std::endl;
    // What was typed before the question, such as the rest of the card's line, must not answer
    // it: the C library holds that line already, and the console forgets anything typed ahead.
    const HANDLE be = GetStdHandle(STD_INPUT_HANDLE);
    FlushConsoleInputBuffer(be);
    char c = 0;
    DWORD olvasott = 0;
    while (ReadConsoleA(be, &c, 1, &olvasott, nullptr) && olvasott == 1 && c != '\n') {
    }
}
