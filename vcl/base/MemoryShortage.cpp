#include "MemoryShortage.h"

#include "StartupOutput.h"

#include <QPainter>

#include <cstdlib>
#include <exception>
#include <new>
#include <system_error>
#include <thread>

#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>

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

[[noreturn]] void terminate()
{
    if (outOfMemory())
        end();
    if (previous)
        previous();
    std::abort();
}

} // namespace

// Allocates nothing: there may be nothing left.
void end()
{
    StartupOutput::endWith(message, sizeof message - 1);
}

bool addressSpaceLimited()
{
    rlimit limit{};
    return getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

void prepare()
{
    if (addressSpaceLimited()) {
        mallopt(M_ARENA_MAX, 1);
        StartupOutput::hold();
    }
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

void requireRoom(std::size_t bytes)
{
    if (!addressSpaceLimited())
        return;
    // Address space that is only reserved counts against the limit all the same.
    void *room = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED)
        end();
    munmap(room, bytes);
}

void requireActive(const QPainter &painter)
{
    if (!painter.isActive())
        end();
}

} // namespace MemoryShortage
