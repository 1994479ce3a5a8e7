#include <cerrno>
#include <cstdio>

#include "visszaad.h"

void visszaad()
{
    // POSIX.1-2008 has fflush() move a seekable input file back to where its stream stands,
    // which ISO C leaves undefined; on a pipe or a terminal it changes nothing. The caller's
    // errno is its own.
    const int hibakod = errno;
    // cppcheck-suppress fflushOnInputStream
    (void)std::fflush(stdin);
    errno = hibakod;
}
