#include <iostream>

#include <windows.h>

#include "ablak.h"

namespace
{

// Whether standard input and standard output are both a console, and how its input is set.
bool konzolon(DWORD &bemeneti_mod)
{
    DWORD mod = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &bemeneti_mod) != 0 &&
           GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mod) != 0;
}

} // namespace

bool sor_lezarva()
{
    // Console input ends with Ctrl-Z and Enter, and the console shows the Enter, but only where
    // it reads whole lines and echoes them: a parent may have left it otherwise.
    DWORD mod = 0;
    const DWORD sorolvaso = ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT;
    return konzolon(mod) && (mod & sorolvaso) == sorolvaso;
}

void nyitva_tart()
{
    // A console of its own, with no shell attached to it, closes with the program; redirected
    // input or output means that nobody is looking at a window.
    DWORD mod = 0;
    if (!konzolon(mod))
        return;
    // With room for one, the count still comes back whole.
    DWORD folyamat = 0;
    if (GetConsoleProcessList(&folyamat, 1) != 1)
        return;
    // Handles that the parent chose are not those of the console made for this program, which
    // did not exist yet: they may be the parent's console, whose user is not waiting here.
    STARTUPINFOA indulas{};
    indulas.cb = sizeof indulas;
    GetStartupInfoA(&indulas);
    if ((indulas.dwFlags & STARTF_USESTDHANDLES) != 0)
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
