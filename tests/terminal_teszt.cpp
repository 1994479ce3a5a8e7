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
#include <cstring>
#include <string>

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
[[noreturn]] void futtat(char **parancs, int be, int ki, int hiba, const std::array<int, 2> &zar)
{
    if (dup2(be, STDIN_FILENO) < 0 || dup2(ki, STDOUT_FILENO) < 0 || dup2(hiba, STDERR_FILENO) < 0)
        _exit(nem_indult);
    for (const int fd : zar)
        if (fd > STDERR_FILENO)
            (void)close(fd);
    execvp(parancs[0], parancs);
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

// The dialogue: the prompt before typing, the answer after it, and exit status 0. `ir` is where
// keys are typed and `olvas` where the screen is read; `sorveg` is the line end that it shows.
int parbeszed(pid_t gyerek, int ir, int olvas, const std::string &sorveg, const char *gepeles)
{
    std::string latott;
    bool jo =
        megjelenik(olvas, latott,
                   "21-ezesben melyik mit er?" + sorveg + sorveg + "Melyik lapra vagy kivancsi? :");
    if (!jo)
        std::fprintf(stderr, "before typing, the program showed: [%s]\n", latott.c_str());
    if (jo &&
        write(ir, gepeles, std::strlen(gepeles)) != static_cast<ssize_t>(std::strlen(gepeles)))
        jo = false;
    if (jo && !megjelenik(olvas, latott, "A lap erteke: 3" + sorveg)) {
        std::fprintf(stderr, "after typing f, the program showed: [%s]\n", latott.c_str());
        jo = false;
    }
    if (!jo)
        (void)kill(gyerek, SIGKILL);

    int statusz = 0;
    if (waitpid(gyerek, &statusz, 0) != gyerek)
        return 1;
    if (!WIFEXITED(statusz) || WEXITSTATUS(statusz) != 0) {
        std::fprintf(stderr, "the program did not exit with status 0 (wait status %d)\n", statusz);
        jo = false;
    }
    return jo ? 0 : 1;
}

int terminalon(char **parancs)
{
    const int mester = posix_openpt(O_RDWR | O_NOCTTY);
    if (mester < 0 || grantpt(mester) != 0 || unlockpt(mester) != 0 || ptsname(mester) == nullptr) {
        std::puts("skipped: this system gives no pseudo-terminal");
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
    const int eredmeny = parbeszed(gyerek, mester, mester, "\r\n", "f\r");
    (void)close(mester);
    return eredmeny;
}

int csovon(char **parancs)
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
    const int eredmeny = parbeszed(gyerek, be[1], ki[0], "\n", "f\n");
    (void)close(be[1]);
    (void)close(ki[0]);
    return eredmeny;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fputs("usage: terminal_teszt terminal|cso COMMAND...\n", stderr);
        return 2;
    }
    // A program that has gone must fail the test, not end it.
    (void)std::signal(SIGPIPE, SIG_IGN);
    const std::string mod = argv[1];
    if (mod == "terminal")
        return terminalon(argv + 2);
    if (mod == "cso")
        return csovon(argv + 2);
    std::fputs("usage: terminal_teszt terminal|cso COMMAND...\n", stderr);
    return 2;
}
