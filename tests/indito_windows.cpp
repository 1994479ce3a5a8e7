// Starts a program as Windows starts one, with the standard handles given in STARTUPINFO, each of
// them one of: orokolt, this launcher's own; ervenytelen, INVALID_HANDLE_VALUE; nul, the NUL
// device; cso, a pipe, which the launcher feeds from its own input or copies to its own output;
// zart_cso, a pipe whose other end the launcher has closed before the start; konzol, the
// launcher's console, CONIN$ for input and CONOUT$ for output. Input may also be konzol_kimenet,
// CONOUT$; konzol_kimenet_vt, CONOUT$ in mode 0x7, with virtual terminal processing, as Windows
// Terminal sets it, whose bits read as an input's line input and echo; konzol_sor_nelkul, CONIN$
// in mode 0x1, without line input or echo; or
// konzol_visszhang_nelkul, CONIN$ in mode 0x3, with line input but no echo. With uj_konzol the
// program gets a console of its own, and still the handles named. Exits with the program's
// status, or 2 where it cannot start it.
// usage: indito [uj_konzol] PROGRAM INPUT OUTPUT ERROR
#include <array>
#include <iostream>
#include <string>
#include <vector>

#include <windows.h>

namespace
{

struct kezelo {
    HANDLE gyereke = INVALID_HANDLE_VALUE; // what the program gets
    HANDLE sajat = INVALID_HANDLE_VALUE;   // the launcher's end of a pipe that it serves
    bool keszitett = false;                // made here, and so closed here once handed on
};

// Sets the mode that mod names on a console handle, for the program's input where bemenet; says
// whether mod is a console's at all.
bool konzol_mod(const std::string &mod, bool bemenet, HANDLE kezelo)
{
    // The mode belongs to the console's input, or output, which the program then finds in it.
    if (mod == "konzol_sor_nelkul")
        return SetConsoleMode(kezelo, ENABLE_PROCESSED_INPUT) != 0;
    if (mod == "konzol_visszhang_nelkul")
        return SetConsoleMode(kezelo, ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT) != 0;
    if (bemenet && mod == "konzol_kimenet_vt")
        return SetConsoleMode(kezelo, ENABLE_PROCESSED_OUTPUT | ENABLE_WRAP_AT_EOL_OUTPUT |
                                          ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
    return mod == "konzol" || (bemenet && mod == "konzol_kimenet");
}

// Makes handle mod for the program's standard stream szabvanyos, which reads where bemenet.
bool keszit(const std::string &mod, bool bemenet, DWORD szabvanyos, kezelo &k)
{
    SECURITY_ATTRIBUTES orokolheto{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    if (mod == "orokolt") {
        k.gyereke = GetStdHandle(szabvanyos);
        return SetHandleInformation(k.gyereke, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT) != 0;
    }
    if (mod == "ervenytelen")
        return true;
    const bool konzol = mod.rfind("konzol", 0) == 0;
    if (mod == "nul" || konzol) {
        const char *eszkoz = "NUL";
        if (konzol)
            eszkoz = bemenet && mod.rfind("konzol_kimenet", 0) != 0 ? "CONIN$" : "CONOUT$";
        k.gyereke =
            CreateFileA(eszkoz, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                        &orokolheto, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        k.keszitett = true;
        if (k.gyereke == INVALID_HANDLE_VALUE)
            return false;
        return mod == "nul" || konzol_mod(mod, bemenet, k.gyereke);
    }
    if (mod != "cso" && mod != "zart_cso")
        return false;
    HANDLE olvaso = nullptr;
    HANDLE iro = nullptr;
    if (CreatePipe(&olvaso, &iro, &orokolheto, 0) == 0)
        return false;
    k.gyereke = bemenet ? olvaso : iro;
    k.sajat = bemenet ? iro : olvaso;
    k.keszitett = true;
    // The launcher's end stays with the launcher, or with nobody.
    SetHandleInformation(k.sajat, HANDLE_FLAG_INHERIT, 0);
    if (mod == "zart_cso") {
        CloseHandle(k.sajat);
        k.sajat = INVALID_HANDLE_VALUE;
    }
    return true;
}

// Copies everything that can be read from the handle forras into the handle cel.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the source first, as in every copy
void masol(HANDLE forras, HANDLE cel)
{
    constexpr DWORD puffer_merete = 4096;
    std::array<char, puffer_merete> puffer{};
    DWORD olvasott = 0;
    while (ReadFile(forras, puffer.data(), puffer_merete, &olvasott, nullptr) != 0 &&
           olvasott > 0) {
        DWORD irt = 0;
        if (WriteFile(cel, puffer.data(), olvasott, &irt, nullptr) == 0)
            return;
    }
}

} // namespace

int main(int argc, char **argv)
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): main's own arguments
    std::vector<std::string> szavak(argv, argv + argc);
    const bool uj_konzol = szavak.size() > 1 && szavak[1] == "uj_konzol";
    if (uj_konzol)
        szavak.erase(szavak.begin() + 1);
    if (szavak.size() != 1 + 4) {
        std::cerr << "usage: indito [uj_konzol] PROGRAM INPUT OUTPUT ERROR\n";
        return 2;
    }
    const std::array<DWORD, 3> szabvanyosak = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE,
                                               STD_ERROR_HANDLE};
    std::array<kezelo, 3> kezelok{};
    for (std::size_t i = 0; i < kezelok.size(); ++i) {
        if (!keszit(szavak[i + 2], i == 0, szabvanyosak[i], kezelok[i])) {
            std::cerr << "indito: cannot make the handle " << szavak[i + 2] << '\n';
            return 2;
        }
    }

    // Quoted, as the program's name may hold blanks.
    std::string parancssor = '"' + szavak[1] + '"';
    STARTUPINFOA indulas{};
    indulas.cb = sizeof indulas;
    indulas.dwFlags = STARTF_USESTDHANDLES;
    indulas.hStdInput = kezelok[0].gyereke;
    indulas.hStdOutput = kezelok[1].gyereke;
    indulas.hStdError = kezelok[2].gyereke;
    PROCESS_INFORMATION folyamat{};
    const DWORD jelzok = uj_konzol ? CREATE_NEW_CONSOLE : 0;
    if (CreateProcessA(nullptr, parancssor.data(), nullptr, nullptr, TRUE, jelzok, nullptr, nullptr,
                       &indulas, &folyamat) == 0) {
        std::cerr << "indito: cannot start " << szavak[1] << " (error " << GetLastError() << ")\n";
        return 2;
    }
    // Only the program holds its ends now, so that a pipe ends when the program does.
    for (const kezelo &k : kezelok) {
        if (k.keszitett)
            CloseHandle(k.gyereke);
    }
    if (kezelok[0].sajat != INVALID_HANDLE_VALUE) {
        masol(GetStdHandle(STD_INPUT_HANDLE), kezelok[0].sajat);
        CloseHandle(kezelok[0].sajat);
    }
    for (std::size_t i = 1; i < kezelok.size(); ++i) {
        if (kezelok[i].sajat != INVALID_HANDLE_VALUE)
            masol(kezelok[i].sajat, GetStdHandle(szabvanyosak[i]));
    }
    WaitForSingleObject(folyamat.hProcess, INFINITE);
    DWORD statusz = 2;
    GetExitCodeProcess(folyamat.hProcess, &statusz);
    return static_cast<int>(statusz);
}
