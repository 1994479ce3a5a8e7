// Runs the program as a person at a terminal, or a program at the other end of a pipe, sees it:
// the prompt must show before anything is typed, and the answer after the card.
// usage: terminal_teszt terminal|cso COMMAND...
//   terminal  standard input, output and error are a new pseudo-terminal
//   cso       standard input and output are pipes, as in `a | lapertek | b`; the input stays
//             open and empty until the prompt has arrived
// Exits 0 when the program behaves, 1 when it does not, 2 on a usage error, and 77 where this
// system cannot set the run up.
#include <array>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "kartyatabla.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

constexpr int turelem_ms = 10000; // how long the screen may stay quiet
constexpr int nem_indult = 127;   // exit status of a child that could not start the program
constexpr int kihagyva = 77;

// In the child: runs COMMAND with its standard streams on `be`, `ki` and `hiba`, with none of the
// descriptors in `zar` left open.
[[noreturn]] void futtat(std::vector<char *> parancs, int be, int ki, int hiba,
                         const std::array<int, 2> &zar)
{
    if (dup2(be, STDIN_FILENO) < 0 || dup2(ki, STDOUT_FILENO) < 0 || dup2(hiba, STDERR_FILENO) < 0)
        _exit(nem_indult);
    for (const int fd : zar)
        if (fd > STDERR_FILENO)
            (void)close(fd);
    parancs.push_back(nullptr);
    execvp(parancs.front(), parancs.data());
    _exit(nem_indult);
}

// Reads from `fd` until `vart` has arrived; gives up after a quiet spell or at the end.
bool megjelenik(int fd, std::string &latott, const std::string &vart)
{
    while (latott.find(vart) == std::string::npos) {
        pollfd figyelt{fd, POLLIN, 0};
        if (poll(&figyelt, 1, turelem_ms) <= 0)
            return false;
        std::array<char, BUFSIZ> puffer{};
        const ssize_t olvasott = read(fd, puffer.data(), puffer.size());
        if (olvasott <= 0)
            return false;
        latott.append(puffer.data(), static_cast<std::size_t>(olvasott));
    }
    return true;
}

// One run's terminal or pipes: where keys are typed, where the screen is read, the line end that
// the screen shows, and what a person types for the card f.
struct vonal {
    int ir;
    int olvas;
    std::string sorveg;
    std::string gepeles;
};

// The dialogue: the prompt before typing, the answer after it, and exit status 0.
int parbeszed(pid_t gyerek, const vonal &v)
{
    std::string latott;
    bool jo = megjelenik(v.olvas, latott,
                         "21-ezesben melyik mit er?" + v.sorveg + v.sorveg +
                             "Melyik lapra vagy kivancsi? :");
    if (!jo)
        std::cerr << "before typing, the program showed: [" << latott << "]\n";
    if (jo &&
        write(v.ir, v.gepeles.data(), v.gepeles.size()) != static_cast<ssize_t>(v.gepeles.size()))
        jo = false;
    // The answer to f, with the points that the program's own table gives.
    const std::string valasz = "A lap erteke: " + std::to_string(ertekek[keres('f')]);
    if (jo && !megjelenik(v.olvas, latott, valasz + v.sorveg)) {
        std::cerr << "after typing f, the program showed: [" << latott << "]\n";
        jo = false;
    }
    if (!jo)
        (void)kill(gyerek, SIGKILL);

    int statusz = 0;
    if (waitpid(gyerek, &statusz, 0) != gyerek)
        return 1;
    if (!WIFEXITED(statusz) || WEXITSTATUS(statusz) != 0) {
        std::cerr << "the program did not exit with status 0 (wait status " << statusz << ")\n";
        jo = false;
    }
    return jo ? 0 : 1;
}

int terminalon(const std::vector<char *> &parancs)
{
    const int mester = posix_openpt(O_RDWR | O_NOCTTY);
    if (mester < 0 || grantpt(mester) != 0 || unlockpt(mester) != 0 || ptsname(mester) == nullptr) {
        std::cout << "skipped: this system gives no pseudo-terminal\n";
        return kihagyva;
    }
    const std::string szolga_ut = ptsname(mester);
    const pid_t gyerek = fork();
    if (gyerek == 0) {
        // A new session whose first terminal becomes its controlling one, as in a real login.
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): open() is the POSIX call
        const int szolga = setsid() < 0 ? -1 : open(szolga_ut.c_str(), O_RDWR);
        if (szolga < 0)
            _exit(nem_indult);
        futtat(parancs, szolga, szolga, szolga, {mester, szolga});
    }
    if (gyerek < 0)
        return 1;
    // Enter sends a carriage return; the terminal turns it into a line end.
    const int eredmeny = parbeszed(gyerek, {mester, mester, "\r\n", "f\r"});
    (void)close(mester);
    return eredmeny;
}

int csovon(const std::vector<char *> &parancs)
{
    std::array<int, 2> be{};
    std::array<int, 2> ki{};
    if (pipe(be.data()) != 0 || pipe(ki.data()) != 0)
        return 1;
    const pid_t gyerek = fork();
    if (gyerek == 0) {
        (void)close(be[1]);
        (void)close(ki[0]);
        futtat(parancs, be[0], ki[1], STDERR_FILENO, {be[0], ki[1]});
    }
    (void)close(be[0]);
    (void)close(ki[1]);
    if (gyerek < 0)
        return 1;
    const int eredmeny = parbeszed(gyerek, {be[1], ki[0], "\n", "f\n"});
    (void)close(be[1]);
    (void)close(ki[0]);
    return eredmeny;
}

} // namespace

int main(int argc, char **argv)
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): main's own arguments
    const std::vector<char *> szavak(argv, argv + argc);
    const std::string mod = szavak.size() >= 3 ? szavak[1] : "";
    const std::vector<char *> parancs(szavak.begin() + (szavak.size() >= 3 ? 2 : 0), szavak.end());
    // A program that has gone must fail the test, not end it.
    (void)std::signal(SIGPIPE, SIG_IGN);
    if (mod == "terminal")
        return terminalon(parancs);
    if (mod == "cso")
        return csovon(parancs);
    std::cerr << "usage: terminal_teszt terminal|cso COMMAND...\n";
    return 2;
}
