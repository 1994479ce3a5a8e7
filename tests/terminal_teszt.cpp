#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

constexpr int turelem_ms = 10000; // how long the screen may stay quiet
constexpr int nem_indult = 127;   // exit status of a child that could not start the program

// Starts the program on a new pseudo-terminal; returns the child, or -1. `mester` is its screen.
pid_t indit(int &mester)
{
    mester = posix_openpt(O_RDWR | O_NOCTTY);
    if (mester < 0 || grantpt(mester) != 0 || unlockpt(mester) != 0)
        return -1;
    const char *szolga_nev = ptsname(mester);
    if (szolga_nev == nullptr)
        return -1;
    const std::string szolga_ut = szolga_nev;
    const pid_t gyerek = fork();
    if (gyerek != 0)
        return gyerek;

    // A new session whose first terminal becomes its controlling one, as in a real login.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): open() is the POSIX call; no mode given
    const int szolga = setsid() < 0 ? -1 : open(szolga_ut.c_str(), O_RDWR);
    if (szolga < 0 || dup2(szolga, STDIN_FILENO) < 0 || dup2(szolga, STDOUT_FILENO) < 0 ||
        dup2(szolga, STDERR_FILENO) < 0)
        _exit(nem_indult);
    (void)close(szolga);
    (void)close(mester);
    std::string program = LAPERTEK;
    std::array<char *, 2> argumentumok{program.data(), nullptr};
    execv(program.data(), argumentumok.data());
    _exit(nem_indult);
}

// Reads what the terminal shows until `vart` has appeared; gives up after a quiet spell.
bool megjelenik(int mester, std::string &kepernyo, const std::string &vart)
{
    while (kepernyo.find(vart) == std::string::npos) {
        pollfd figyelt{mester, POLLIN, 0};
        if (poll(&figyelt, 1, turelem_ms) <= 0)
            return false;
        std::array<char, BUFSIZ> puffer{};
        const ssize_t olvasott = read(mester, puffer.data(), puffer.size());
        if (olvasott <= 0)
            return false;
        kepernyo.append(puffer.data(), static_cast<std::size_t>(olvasott));
    }
    return true;
}

TEST(terminal, kerdes_a_gepeles_elott_latszik)
{
    int mester = -1;
    const pid_t gyerek = indit(mester);
    ASSERT_GE(gyerek, 0) << "cannot start the program on a pseudo-terminal";

    std::string kepernyo;
    const bool kerdes = megjelenik(
        mester, kepernyo, "21-ezesben melyik mit er?\r\n\r\nMelyik lapra vagy kivancsi? :");
    EXPECT_TRUE(kerdes) << "before typing, the terminal shows: " << kepernyo;
    bool valasz = false;
    // Enter sends a carriage return; the terminal turns it into a line end.
    if (kerdes && write(mester, "f\r", 2) == 2) {
        valasz = megjelenik(mester, kepernyo, "A lap erteke: 3\r\n");
        EXPECT_TRUE(valasz) << "after typing f, the terminal shows: " << kepernyo;
    }
    if (!valasz)
        (void)kill(gyerek, SIGKILL);

    int statusz = 0;
    ASSERT_EQ(waitpid(gyerek, &statusz, 0), gyerek);
    EXPECT_TRUE(WIFEXITED(statusz));
    EXPECT_EQ(WEXITSTATUS(statusz), 0);
    (void)close(mester);
}

} // namespace
