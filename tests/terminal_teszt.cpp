#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// Reads what the terminal shows until `vart` has appeared; gives up after a quiet spell.
bool megjelenik(int mester, std::string &kepernyo, const std::string &vart)
{
    while (kepernyo.find(vart) == std::string::npos) {
        pollfd figyelt{mester, POLLIN, 0};
        if (poll(&figyelt, 1, 10000) <= 0)
            return false;
        char puffer[256];
        const ssize_t n = read(mester, puffer, sizeof puffer);
        if (n <= 0)
            return false;
        kepernyo.append(puffer, static_cast<std::size_t>(n));
    }
    return true;
}

TEST(terminal, kerdes_a_gepeles_elott_latszik)
{
    const int mester = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(mester, 0);
    ASSERT_EQ(grantpt(mester), 0);
    ASSERT_EQ(unlockpt(mester), 0);
    const char *szolga_nev = ptsname(mester);
    ASSERT_NE(szolga_nev, nullptr);
    const std::string szolga_ut = szolga_nev;

    const pid_t gyerek = fork();
    ASSERT_GE(gyerek, 0);
    if (gyerek == 0) {
        // A new session whose first terminal becomes its controlling one, as in a real login.
        setsid();
        const int szolga = open(szolga_ut.c_str(), O_RDWR);
        if (szolga < 0)
            _exit(127);
        dup2(szolga, STDIN_FILENO);
        dup2(szolga, STDOUT_FILENO);
        dup2(szolga, STDERR_FILENO);
        close(szolga);
        close(mester);
        execl(LAPERTEK, LAPERTEK, static_cast<char *>(nullptr));
        _exit(127);
    }

    std::string kepernyo;
    const bool kerdes = megjelenik(
        mester, kepernyo, "21-ezesben melyik mit er?\r\n\r\nMelyik lapra vagy kivancsi? :");
    EXPECT_TRUE(kerdes) << "before typing, the terminal shows: " << kepernyo;
    bool valasz = false;
    if (kerdes) {
        // Enter sends a carriage return; the terminal turns it into a line end.
        ASSERT_EQ(write(mester, "f\r", 2), 2);
        valasz = megjelenik(mester, kepernyo, "A lap erteke: 3\r\n");
        EXPECT_TRUE(valasz) << "after typing f, the terminal shows: " << kepernyo;
    }
    if (!valasz)
        kill(gyerek, SIGKILL);

    int statusz = 0;
    ASSERT_EQ(waitpid(gyerek, &statusz, 0), gyerek);
    EXPECT_TRUE(WIFEXITED(statusz));
    EXPECT_EQ(WEXITSTATUS(statusz), 0);
    close(mester);
}

} // namespace
