#include "MemoryShortage.h"

#include <QPainter>

#include <cstdlib>
#include <exception>
#include <new>
#include <system_error>
#include <thread>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace MemoryShortage {

namespace {

std::terminate_handler previous = nullptr;

bool outOfMemory()
{
    try {
        if (const std::exception_ptr current = std::current_exception())
            std::rethrow_exception(current);
    } catch (const std::bad_alloc &) {
        return true;
    } catch (...) {
    }
    return false;
}

// Allocates nothing: there may be nothing left.
[[noreturn]] void end()
{
    (void)!write(STDERR_FILENO, message, sizeof message - 1);
    _exit(1);
}

[[noreturn]] void terminate()
{
    if (outOfMemory())
        end();
    if (previous)
        previous();
    std::abort();
}

} // namespace

bool addressSpaceLimited()
{
    rlimit limit{};
    return getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

void prepare()
{
    if (addressSpaceLimited())
        mallopt(M_ARENA_MAX, 1);
    if (!previous)
        previous = std::set_terminate(terminate);
}

void requireRoomForThread()
{
    if (!addressSpaceLimited())
        return;
    try {
        std::thread([] {}).join();
    } catch (const std::system_error &) {
        end();
    }
}

void requireActive(const QPainter &painter)
{
    if (!painter.isActive())
        end();
}

} // namespace MemoryShortage
