// Preloaded into the program, makes every allocation from the heap fail from the first one on,
// as a run short of memory finds it. Memory that another allocator gave is freed as usual.
#include <cerrno>
#include <cstddef>

extern "C" {

void *malloc(std::size_t /*meret*/)
{
    errno = ENOMEM;
    return nullptr;
}

void *calloc(std::size_t /*db*/, std::size_t /*meret*/)
{
    errno = ENOMEM;
    return nullptr;
}

void *realloc(void * /*regi*/, std::size_t /*meret*/)
{
    errno = ENOMEM;
    return nullptr;
}

void *aligned_alloc(std::size_t /*igazitas*/, std::size_t /*meret*/)
{
    errno = ENOMEM;
    return nullptr;
}

int posix_memalign(void ** /*hova*/, std::size_t /*igazitas*/, std::size_t /*meret*/)
{
    return ENOMEM;
}

} // extern "C"
