// Times programs from exec to their first complete frame, from outside, the way a user sees it.
//
//   firstframe [--runs N] [--warmup N] [--quiet MS] [--each] [--trace] NAME=PROGRAM...
//
// Each run starts one program and watches the X server: every window that the program's own
// connection creates gets a DAMAGE object (the window manager's frame around it is another
// client's and does not count). The first complete frame is the last drawing into those windows
// before QUIET milliseconds (300) pass without any; its time from exec is the run's figure. The
// program is then killed and its peak resident memory read from the kernel.
//
// The programs run in turn, one run each per round, so that a slow patch of a shared machine
// falls on all of them alike. For each program the tool prints one line:
//   NAME MEDIAN_MS LOWEST_MS HIGHEST_MS PEAK_KB RUNS
// where PEAK_KB is the median of the runs' peak resident set sizes. With --each, a line
//   each NAME MS...
// follows for each program, its runs' figures in the order of the rounds. With --trace, every
// window made and every drawing of each run goes to standard error as it comes, with its time
// from exec: where a program's start spends its time, seen from the X server. Each run's first
// line, "run PROGRAM at MS", gives the wall-clock time of the exec in milliseconds (modulo
// 100 000 s), to line up with times that the program itself prints.
#include <xcb/damage.h>
#include <xcb/res.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
    std::string name;
    std::string path;
    std::vector<double> frameMs;
    std::vector<long> peakKb;
};

struct Run {
    double frameMs = 0;
    long peakKb = 0;
};

[[noreturn]] void die(const std::string &message)
{
    std::fprintf(stderr, "firstframe: %s\n", message.c_str());
    std::exit(1);
}

double msSince(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

class Watcher
{
public:
    Watcher()
    {
        int screenNumber = 0;
        m_c = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(m_c))
            die("cannot connect to the X server (is DISPLAY set?)");
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_c));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&it);
        m_root = it.data->root;

        requireExtension(&xcb_damage_id, "DAMAGE");
        requireExtension(&xcb_res_id, "X-Resource");
        free(xcb_damage_query_version_reply(
            m_c, xcb_damage_query_version(m_c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        free(xcb_res_query_version_reply(m_c, xcb_res_query_version(m_c, 1, 2), nullptr));
        m_damageEvent = xcb_get_extension_data(m_c, &xcb_damage_id)->first_event
                        + XCB_DAMAGE_NOTIFY;

        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_c);
    }

    ~Watcher() { xcb_disconnect(m_c); }

    void setTrace(bool trace) { m_trace = trace; }

    // One run of `path`; nothing when the race to watch its window was lost and the run must be
    // repeated.
    std::optional<Run> run(const std::string &path, int quietMs)
    {
        drainEvents();
        m_windows.clear();
        m_lostRace = false;
        m_drawn = false;

        char *argv[] = {const_cast<char *>(path.c_str()), nullptr};
        const Clock::time_point start = Clock::now();
        m_start = start;
        if (m_trace) {
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            std::fprintf(stderr, "run %s at %.3f\n", path.c_str(),
                         now.tv_sec % 100000 * 1e3 + now.tv_nsec / 1e6);
        }
        if (posix_spawn(&m_pid, path.c_str(), nullptr, nullptr, argv, environ) != 0)
            die("cannot start " + path);

        const Clock::time_point deadline = start + std::chrono::seconds(30);
        for (;;) {
            int waitMs = 1000;
            if (m_drawn) {
                waitMs = quietMs - int(msSince(m_lastDrawing, Clock::now()));
                if (waitMs <= 0)
                    break;
            }
            if (Clock::now() > deadline) {
                kill(m_pid, SIGKILL);
                die(path + " drew nothing within 30 s");
            }
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid)
                die(path + " ended before its first frame was complete");
            pollfd fd{xcb_get_file_descriptor(m_c), POLLIN, 0};
            poll(&fd, 1, waitMs);
            handleEvents();
            if (xcb_connection_has_error(m_c))
                die("lost the connection to the X server");
        }

        Run result;
        result.frameMs = msSince(start, m_lastDrawing);
        kill(m_pid, SIGKILL);
        int status = 0;
        rusage usage{};
        wait4(m_pid, &status, 0, &usage);
        result.peakKb = usage.ru_maxrss;
        waitUntilGone();
        if (m_lostRace)
            return std::nullopt;
        return result;
    }

private:
    void requireExtension(xcb_extension_t *extension, const char *name)
    {
        const xcb_query_extension_reply_t *data = xcb_get_extension_data(m_c, extension);
        if (!data || !data->present)
            die(std::string("the X server has no ") + name + " extension");
    }

    // The process that owns the connection which created `window`, or 0. The X-Resource query
    // asks for that client's process id alone, so each value it returns is one.
    pid_t ownerOf(xcb_window_t window)
    {
        xcb_res_query_client_ids_reply_t *reply = xcb_res_query_client_ids_reply(
            m_c, askForProcessId(&xcb_res_query_client_ids, window), nullptr);
        if (!reply)
            return 0;
        pid_t pid = 0;
        for (xcb_res_client_id_value_iterator_t it = xcb_res_query_client_ids_ids_iterator(reply);
             it.rem; xcb_res_client_id_value_next(&it)) {
            if (xcb_res_client_id_value_value_length(it.data) >= 1)
                pid = pid_t(*xcb_res_client_id_value_value(it.data));
        }
        free(reply);
        return pid;
    }

    // Sends the query for the process id of the client that made `window`; the query's element
    // type is the one that `ask` takes.
    template <class Client>
    xcb_res_query_client_ids_cookie_t askForProcessId(
        xcb_res_query_client_ids_cookie_t (*ask)(xcb_connection_t *, uint32_t, const Client *),
        xcb_window_t window)
    {
        const Client client{window, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
        return ask(m_c, 1, &client);
    }

    void watch(xcb_window_t window)
    {
        if (ownerOf(window) != m_pid)
            return;
        const xcb_damage_damage_t damage = xcb_generate_id(m_c);
        xcb_damage_create(m_c, damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        // Its destruction, also once the window manager has taken it into a frame.
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, window, XCB_CW_EVENT_MASK, &mask);
        // A window already on screen may have been drawn before the damage object existed.
        xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
            m_c, xcb_get_window_attributes(m_c, window), nullptr);
        if (attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED)
            m_lostRace = true;
        free(attributes);
        m_windows.insert(window);
        if (m_trace)
            std::fprintf(stderr, "%8.1f made 0x%x\n", msSince(m_start, Clock::now()), window);
    }

    void handleEvents()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_c)) {
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
                watch(created->window);
            } else if (type == XCB_DESTROY_NOTIFY) {
                const auto *destroyed = reinterpret_cast<xcb_destroy_notify_event_t *>(event);
                m_windows.erase(destroyed->window);
            } else if (type == m_damageEvent) {
                const auto *damaged = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                if (m_windows.count(damaged->drawable)) {
                    m_lastDrawing = Clock::now();
                    m_drawn = true;
                    if (m_trace)
                        std::fprintf(stderr, "%8.1f drawn 0x%x %dx%d+%d+%d\n",
                                     msSince(m_start, m_lastDrawing), damaged->drawable,
                                     damaged->area.width, damaged->area.height, damaged->area.x,
                                     damaged->area.y);
                }
            }
            free(event);
        }
    }

    void drainEvents()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_c))
            free(event);
    }

    // Until the killed program's windows are destroyed, so that the next run starts on a screen
    // as the window manager leaves it.
    void waitUntilGone()
    {
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
        while (!m_windows.empty() && Clock::now() < deadline) {
            pollfd fd{xcb_get_file_descriptor(m_c), POLLIN, 0};
            poll(&fd, 1, 50);
            handleEvents();
        }
    }

    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = 0;
    uint8_t m_damageEvent = 0;
    pid_t m_pid = 0;
    std::set<xcb_window_t> m_windows;
    bool m_lostRace = false;
    bool m_drawn = false;
    bool m_trace = false;
    Clock::time_point m_start;
    Clock::time_point m_lastDrawing;
};

template <class T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int number(const char *text, const char *option)
{
    char *end = nullptr;
    const long value = std::strtol(text ? text : "", &end, 10);
    if (!text || *end || value < 0 || value > 100000)
        die(std::string("bad value for ") + option);
    return int(value);
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 15;
    int warmup = 2;
    int quietMs = 300;
    bool each = false;
    bool trace = false;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs")
            runs = std::max(1, number(argv[++i < argc ? i : 0], "--runs"));
        else if (arg == "--warmup")
            warmup = number(argv[++i < argc ? i : 0], "--warmup");
        else if (arg == "--quiet")
            quietMs = std::max(1, number(argv[++i < argc ? i : 0], "--quiet"));
        else if (arg == "--each")
            each = true;
        else if (arg == "--trace")
            trace = true;
        else if (const size_t eq = arg.find('='); eq != std::string::npos && eq > 0)
            programs.push_back({arg.substr(0, eq), arg.substr(eq + 1), {}, {}});
        else
            die("usage: firstframe [--runs N] [--warmup N] [--quiet MS] [--each] [--trace] NAME=PROGRAM...");
    }
    if (programs.empty())
        die("no program to time");

    Watcher watcher;
    watcher.setTrace(trace);
    const auto runOnce = [&](Program &program) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            if (std::optional<Run> run = watcher.run(program.path, quietMs))
                return *run;
        }
        die(program.path + ": its window was on screen before it could be watched, 5 times");
    };
    for (int round = 0; round < warmup; ++round) {
        for (Program &program : programs)
            runOnce(program);
    }
    const size_t n = programs.size();
    for (int round = 0; round < runs; ++round) {
        // A different program goes first in each round.
        for (size_t k = 0; k < n; ++k) {
            Program &program = programs[(size_t(round) + k) % n];
            const Run run = runOnce(program);
            program.frameMs.push_back(run.frameMs);
            program.peakKb.push_back(run.peakKb);
        }
    }
    for (const Program &program : programs) {
        const auto [lowest, highest] =
            std::minmax_element(program.frameMs.begin(), program.frameMs.end());
        std::printf("%s %.1f %.1f %.1f %ld %zu\n", program.name.c_str(), median(program.frameMs),
                    *lowest, *highest, median(program.peakKb), program.frameMs.size());
    }
    for (const Program &program : programs) {
        if (!each)
            break;
        std::printf("each %s", program.name.c_str());
        for (const double ms : program.frameMs)
            std::printf(" %.1f", ms);
        std::printf("\n");
    }
    return 0;
}
