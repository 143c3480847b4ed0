#include "StartupOutput.h"

#include <atomic>
#include <csignal>
#include <iterator>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace StartupOutput {

namespace {

// The real stderr while it is held, and the file that holds it; -1 when nothing is held.
std::atomic<int> realErrors{-1};
std::atomic<int> heldFile{-1};

// Copies what the held file has from `offset` on to the real stderr; returns where it stopped.
// Allocates nothing: it may run where there is nothing left.
off_t passOn(int from, int to, off_t offset)
{
    char buffer[4096];
    ssize_t got = 0;
    while ((got = pread(from, buffer, sizeof buffer, offset)) > 0) {
        for (ssize_t done = 0; done < got;) {
            const ssize_t written = write(to, buffer + done, size_t(got - done));
            if (written <= 0)
                return offset + got;
            done += written;
        }
        offset += got;
    }
    return offset;
}

constexpr int crashes[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
struct sigaction before[std::size(crashes)];

void restoreCrashHandlers()
{
    for (std::size_t i = 0; i < std::size(crashes); ++i)
        sigaction(crashes[i], &before[i], nullptr);
}

// A crash while stderr is held: what was held is passed on before the signal takes its course.
void onCrash(int signal)
{
    const int from = heldFile.exchange(-1), to = realErrors.load();
    if (from >= 0 && to >= 0) {
        passOn(from, to, 0);
        dup2(to, STDERR_FILENO);
    }
    restoreCrashHandlers();
    raise(signal);
}

void catchCrashes()
{
    struct sigaction action {};
    action.sa_handler = onCrash;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (std::size_t i = 0; i < std::size(crashes); ++i)
        sigaction(crashes[i], &action, &before[i]);
}

} // namespace

void hold()
{
    if (heldFile.load() >= 0)
        return;
    const int file = memfd_create("rebus-stderr", MFD_CLOEXEC);
    if (file < 0)
        return;
    const int real = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (real < 0 || dup2(file, STDERR_FILENO) < 0) {
        close(file);
        if (real >= 0)
            close(real);
        return;
    }
    realErrors = real;
    heldFile = file;
    catchCrashes();
}

void release()
{
    const int file = heldFile.exchange(-1);
    if (file < 0)
        return;
    restoreCrashHandlers();
    const int real = realErrors.load();
    // What comes while the held part is copied is copied after it, so that all keeps its order.
    const off_t copied = passOn(file, real, 0);
    dup2(real, STDERR_FILENO);
    passOn(file, real, copied);
    realErrors = -1;
    close(real);
    close(file);
}

int errors()
{
    const int real = realErrors.load();
    return real >= 0 ? real : STDERR_FILENO;
}

void endWith(const char *text, std::size_t size)
{
    (void)!write(errors(), text, size);
    _exit(1);
}

} // namespace StartupOutput
