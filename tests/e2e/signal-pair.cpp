// signal-pair PID FIRST SECOND MICROSECONDS: sends process PID the signal FIRST (TERM, HUP or
// INT), then SECOND that many microseconds later, timed on a busy clock rather than by a sleep,
// which could oversleep the gap. Prints the gap it kept. The program may have ended, and been
// waited for, before the second.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/types.h>

namespace {

int signalNamed(const char *name)
{
    if (std::strcmp(name, "TERM") == 0)
        return SIGTERM;
    if (std::strcmp(name, "HUP") == 0)
        return SIGHUP;
    if (std::strcmp(name, "INT") == 0)
        return SIGINT;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5 || !signalNamed(argv[2]) || !signalNamed(argv[3])) {
        std::fprintf(stderr, "usage: signal-pair PID TERM|HUP|INT TERM|HUP|INT MICROSECONDS\n");
        return 2;
    }
    const pid_t pid = pid_t(std::atol(argv[1]));
    const auto gap = std::chrono::microseconds(std::atol(argv[4]));
    using Clock = std::chrono::steady_clock;
    const Clock::time_point first = Clock::now();
    if (kill(pid, signalNamed(argv[2])) != 0)
        return 1;
    while (Clock::now() - first < gap) {
    }
    const Clock::time_point second = Clock::now();
    // A program that has already ended (and been waited for) is no failure.
    if (kill(pid, signalNamed(argv[3])) != 0 && errno != ESRCH)
        return 1;
    std::printf("%lld\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::microseconds>(second - first).count()));
    return 0;
}
