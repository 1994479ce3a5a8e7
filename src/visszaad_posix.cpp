#include <cerrno>
#include <cstdio>

#include "visszaad.h"

void visszaad()
{
    // POSIX has fflush() move a seekable input file back to where its stream stands; on a pipe
    // or a terminal it changes nothing. The caller's errno is its own.
    const int hibakod = errno;
    (void)std::fflush(stdin);
    errno = hibakod;
}
