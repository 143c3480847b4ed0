// Drives the quiz's window from outside, as a user and the window manager would, and prints how
// long it takes to respond. Run by bench/answerbox.sh inside a private X server.
//
//   answerbox_probe payload NAME FILE    writes the payload NAME (10^6 code points) as UTF-8,
//                                        or for "invalid" 2 MB that are no UTF-8
//   answerbox_probe measure WINDOW PID   pastes, answers, idles and edits, printing the figures
//   answerbox_probe burst WINDOW PID KEYS SECONDS
//                                        pastes, types KEYS letters in SECONDS, clicks the close
//                                        picture and prints how long the program took to go
//
// "Responding" is measured with _NET_WM_PING, the window manager's own liveness probe: the
// probe sends its input with XTEST, then a ping, and when the reply comes a second ping, which
// also waits out the repaint that the input asked for. The time to the second reply is the figure.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <signal.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// ---- payloads ----

void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xc0 | (c >> 6));
        out += char(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        out += char(0xe0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3f));
        out += char(0x80 | (c & 0x3f));
    } else {
        out += char(0xf0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3f));
        out += char(0x80 | ((c >> 6) & 0x3f));
        out += char(0x80 | (c & 0x3f));
    }
}

// A small fixed-seed generator, so that every run pastes the same text.
struct Random {
    unsigned state = 12345;
    unsigned next(unsigned n)
    {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % n;
    }
};

std::u32string payload(std::string_view name)
{
    constexpr std::size_t total = 1'000'000;
    std::u32string text;
    text.reserve(total + 16);
    Random rnd;
    const auto pick = [&](std::u32string_view set) { return set[rnd.next(unsigned(set.size()))]; };

    if (name == "ascii") {
        while (text.size() < total)
            text += char32_t(0x20 + rnd.next(0x5f));
    } else if (name == "cyrillic") {
        const std::u32string_view letters = U"абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ   ";
        while (text.size() < total)
            text += pick(letters);
    } else if (name == "bidi") {
        const std::u32string_view hebrew = U"אבגדהוזחטיכלמנסעפצקרשת";
        const std::u32string_view arabic = U"ابتثجحخدذرزسشصضطظعغفقكلمنهوي";
        const std::u32string_view marks = U"\u05b0\u05b4\u05b7\u05bc\u064b\u064e\u064f\u0650\u0651\u0652";
        const std::u32string_view controls = U"\u200e\u200f\u202a\u202b\u202c\u202d\u202e\u2066\u2067\u2068\u2069";
        while (text.size() < total) {
            switch (rnd.next(8)) {
            case 0: text += pick(controls); break;
            case 1: text += U' '; break;
            case 2: text += char32_t(U'a' + rnd.next(26)); break;
            case 3: case 4: text += pick(hebrew); text += pick(marks); break;
            default: text += pick(arabic); if (rnd.next(2)) text += pick(marks); break;
            }
        }
    } else if (name == "emoji") {
        const std::u32string_view sequences[] = {
            U"\U0001f468\u200d\U0001f469\u200d\U0001f467\u200d\U0001f466",
            U"\U0001f3f3\ufe0f\u200d\U0001f308",
            U"\U0001f1f7\U0001f1fa",
            U"\U0001f1fa\U0001f1e6",
            U"\U0001f1ef\U0001f1f5",
            U"\U0001f44d\U0001f3fd",
            U"\U0001f9d1\u200d\U0001f4bb",
            U"\u2764\ufe0f",
            U"\U0001f600",
            U" ",
        };
        while (text.size() < total)
            text += sequences[rnd.next(std::size(sequences))];
    } else if (name == "controls") {
        while (text.size() < total) {
            switch (rnd.next(6)) {
            case 0: text += char32_t(rnd.next(0x20)); break;
            case 1: text += char32_t(0x80 + rnd.next(0x20)); break;
            case 2: text += pick(U"\u2028\u2029\ufeff\u007f"); break;
            default: text += char32_t(U'a' + rnd.next(26)); break;
            }
        }
    } else if (name == "marks") {
        text += U'a';
        text.append(total - 1, char32_t(0x0301));
    } else {
        return {};
    }
    text.resize(total);
    // A cut may have left a lone half of a sequence at the end: harmless, it is still text.
    return text;
}

// Two million bytes that are no UTF-8 at all: lone continuation bytes and bytes that never
// start a sequence.
std::string invalidUtf8()
{
    std::string bytes(2'000'000, '\0');
    Random rnd;
    for (char &byte : bytes)
        byte = char(rnd.next(2) ? 0x80 + rnd.next(0x40) : 0xf8 + rnd.next(8));
    return bytes;
}

int writePayload(const char *name, const char *file)
{
    if (std::string_view(name) == "invalid") {
        const std::string bytes = invalidUtf8();
        std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        return 0;
    }
    const std::u32string text = payload(name);
    if (text.empty()) {
        std::fprintf(stderr, "unknown payload %s\n", name);
        return 2;
    }
    std::string utf8;
    utf8.reserve(text.size() * 3);
    for (char32_t c : text)
        appendUtf8(utf8, c);
    std::ofstream(file, std::ios::binary).write(utf8.data(), std::streamsize(utf8.size()));
    return 0;
}

// ---- talking to the window ----

class Probe
{
public:
    Probe(Display *dpy, Window win, pid_t pid)
        : m_dpy(dpy), m_win(win), m_pid(pid),
          m_protocols(XInternAtom(dpy, "WM_PROTOCOLS", False)),
          m_ping(XInternAtom(dpy, "_NET_WM_PING", False))
    {
        // The window answers a ping by sending it to the root window, for those that watch the
        // root's own structure (Qt) or its children's (Wine).
        XSelectInput(dpy, DefaultRootWindow(dpy), StructureNotifyMask | SubstructureNotifyMask);
        XSync(dpy, False);
    }

    // Sends a ping and waits for its answer; the time in milliseconds, or -1 after `timeoutMs`.
    double ping(double timeoutMs = 60000)
    {
        const long id = ++m_serial;
        XEvent ev{};
        ev.xclient.type = ClientMessage;
        ev.xclient.window = m_win;
        ev.xclient.message_type = m_protocols;
        ev.xclient.format = 32;
        ev.xclient.data.l[0] = long(m_ping);
        ev.xclient.data.l[1] = id;
        ev.xclient.data.l[2] = long(m_win);
        const auto t0 = Clock::now();
        XSendEvent(m_dpy, m_win, False, NoEventMask, &ev);
        XFlush(m_dpy);
        while (msSince(t0) < timeoutMs) {
            while (XPending(m_dpy)) {
                XEvent in;
                XNextEvent(m_dpy, &in);
                if (in.type == ClientMessage && in.xclient.message_type == m_protocols
                    && Atom(in.xclient.data.l[0]) == m_ping && in.xclient.data.l[1] == id)
                    return msSince(t0);
            }
            fd_set fds;
            FD_ZERO(&fds);
            FD_SET(ConnectionNumber(m_dpy), &fds);
            timeval tv{0, 2000};
            select(ConnectionNumber(m_dpy) + 1, &fds, nullptr, nullptr, &tv);
        }
        return -1;
    }

    // Runs `input`, then waits for two pings in a row; the time from the input to the second reply.
    double settle(const std::function<void()> &input)
    {
        const auto t0 = Clock::now();
        input();
        XFlush(m_dpy);
        if (ping() < 0 || ping() < 0)
            return -1;
        return msSince(t0);
    }

    void key(KeySym sym, bool shift = false, bool ctrl = false)
    {
        const KeyCode shiftCode = XKeysymToKeycode(m_dpy, XK_Shift_L);
        const KeyCode ctrlCode = XKeysymToKeycode(m_dpy, XK_Control_L);
        const KeyCode code = XKeysymToKeycode(m_dpy, sym);
        if (ctrl)
            XTestFakeKeyEvent(m_dpy, ctrlCode, True, 0);
        if (shift)
            XTestFakeKeyEvent(m_dpy, shiftCode, True, 0);
        XTestFakeKeyEvent(m_dpy, code, True, 0);
        XTestFakeKeyEvent(m_dpy, code, False, 0);
        if (shift)
            XTestFakeKeyEvent(m_dpy, shiftCode, False, 0);
        if (ctrl)
            XTestFakeKeyEvent(m_dpy, ctrlCode, False, 0);
    }

    void click(int x, int y)
    {
        int wx = 0, wy = 0;
        Window child;
        XTranslateCoordinates(m_dpy, m_win, DefaultRootWindow(m_dpy), x, y, &wx, &wy, &child);
        XTestFakeMotionEvent(m_dpy, -1, wx, wy, 0);
        XTestFakeButtonEvent(m_dpy, 1, True, 0);
        XTestFakeButtonEvent(m_dpy, 1, False, 0);
    }

    // User and system CPU time of the program so far, in seconds.
    double cpuSeconds() const
    {
        std::ifstream in("/proc/" + std::to_string(m_pid) + "/stat");
        std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t close = stat.rfind(')');
        if (close == std::string::npos)
            return 0;
        std::vector<std::string> fields;
        std::size_t at = close + 2;
        while (at < stat.size()) {
            const std::size_t sp = stat.find(' ', at);
            fields.push_back(stat.substr(at, sp - at));
            if (sp == std::string::npos)
                break;
            at = sp + 1;
        }
        // Fields 14 and 15 of the file; the list starts at field 3.
        if (fields.size() < 13)
            return 0;
        return double(std::stoll(fields[11]) + std::stoll(fields[12])) / double(sysconf(_SC_CLK_TCK));
    }

private:
    Display *m_dpy;
    Window m_win;
    pid_t m_pid;
    Atom m_protocols;
    Atom m_ping;
    long m_serial = 0;
};

struct Series {
    std::vector<double> values;
    double median() const
    {
        std::vector<double> v = values;
        std::sort(v.begin(), v.end());
        return v.empty() ? -1 : v[v.size() / 2];
    }
    double max() const { return values.empty() ? -1 : *std::max_element(values.begin(), values.end()); }
};

int measure(Window win, pid_t pid)
{
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    Probe probe(dpy, win, pid);
    const int reps = std::getenv("KEY_REPS") ? std::atoi(std::getenv("KEY_REPS")) : 10;
    const double idleSeconds = 3.0;

    // Page 1's answer box and answer button, in the window's coordinates.
    const int editX = 16 + 288 + 200, editY = 56 + 29 + 256 + 18;
    const int buttonX = 16 + 712 + 60, buttonY = 56 + 29 + 512 + 24;

    // Twice, as a user would when the first click only brings the window forward.
    probe.settle([&] { probe.click(editX, editY); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    probe.settle([&] { probe.click(editX, editY); });
    const double paste = probe.settle([&] { probe.key(XK_v, false, true); });
    Series verdict;
    for (int i = 0; i < 5; ++i) {
        verdict.values.push_back(probe.settle([&] { probe.click(buttonX, buttonY); }));
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    // Back into the box, where the caret blinks, for the idle figures and the keys.
    probe.settle([&] { probe.click(editX, editY); });

    // Idle CPU over a few quiet seconds with the caret blinking, then the slowest of the
    // pings sent every 20 ms for as long again.
    const double cpu0 = probe.cpuSeconds();
    const auto idle0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(int(idleSeconds * 1000)));
    const double cpuPercent = (probe.cpuSeconds() - cpu0) / (msSince(idle0) / 1000) * 100;
    double slowest = 0;
    const auto pings0 = Clock::now();
    while (msSince(pings0) < idleSeconds * 1000) {
        slowest = std::max(slowest, probe.ping());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    struct Step {
        const char *name;
        std::function<void()> before;
        std::function<void()> input;
    };
    const auto key = [&](KeySym sym, bool shift = false, bool ctrl = false) {
        return [&probe, sym, shift, ctrl] { probe.key(sym, shift, ctrl); };
    };
    const std::vector<Step> steps = {
        {"End", key(XK_Home), key(XK_End)},
        {"Home", key(XK_End), key(XK_Home)},
        {"Right", key(XK_Home), key(XK_Right)},
        {"Left", key(XK_End), key(XK_Left)},
        {"Shift+Right", key(XK_Home), key(XK_Right, true)},
        {"Shift+Left", key(XK_End), key(XK_Left, true)},
        {"Ctrl+Left", key(XK_End), key(XK_Left, false, true)},
        {"typing", key(XK_End), key(XK_x)},
        {"Backspace", key(XK_End), key(XK_BackSpace)},
    };
    std::printf("paste %.0f ms | verdict %.0f ms (slowest of 5: %.0f ms) | slowest idle ping %.1f ms"
                " | idle CPU %.1f %%\n",
                paste, verdict.median(), verdict.max(), slowest, cpuPercent);
    // KEY_STEPS (names separated by commas) keeps only those steps.
    const std::string only = std::getenv("KEY_STEPS") ? std::getenv("KEY_STEPS") : "";
    for (const Step &step : steps) {
        if (!only.empty() && ("," + only + ",").find("," + std::string(step.name) + ",") == std::string::npos)
            continue;
        Series s;
        for (int i = 0; i < reps; ++i) {
            probe.settle(step.before);
            s.values.push_back(probe.settle(step.input));
        }
        std::printf("  %-12s median %7.2f ms, max %7.2f ms\n", step.name, s.median(), s.max());
    }
    // Leave the whole text selected and copied, for the caller to read back.
    probe.settle([&] { probe.key(XK_a, false, true); });
    const double copy = probe.settle([&] { probe.key(XK_c, false, true); });
    std::printf("  select all + copy %.0f ms\n", copy);
    std::fflush(stdout);
    XCloseDisplay(dpy);
    return 0;
}

// Pastes, then types `keys` letters spread over `seconds` and clicks the close picture at once:
// prints when the burst ended and how long after the click the program was gone.
int burst(Window win, pid_t pid, int keys, double seconds)
{
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    Probe probe(dpy, win, pid);
    const int editX = 16 + 288 + 200, editY = 56 + 29 + 256 + 18;
    const int closeX = 864 + 16, closeY = 16;
    probe.settle([&] { probe.click(editX, editY); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    probe.settle([&] { probe.click(editX, editY); });
    const double paste = probe.settle([&] { probe.key(XK_v, false, true); });
    std::printf("paste %.0f ms; burst of %d keys in %.1f s begins\n", paste, keys, seconds);
    std::fflush(stdout);
    const auto t0 = Clock::now();
    for (int i = 0; i < keys; ++i) {
        probe.key(XK_x);
        XFlush(dpy);
        const double due = seconds * 1000 * (i + 1) / keys;
        if (const double ahead = due - msSince(t0); ahead > 0)
            std::this_thread::sleep_for(std::chrono::microseconds(long(ahead * 1000)));
    }
    probe.click(closeX, closeY);
    XFlush(dpy);
    const auto clicked = Clock::now();
    std::printf("burst sent in %.1f s, close clicked\n", msSince(t0) / 1000);
    std::fflush(stdout);
    while (kill(pid, 0) == 0 && msSince(clicked) < 600'000)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::printf("gone %.1f s after the click\n", msSince(clicked) / 1000);
    XCloseDisplay(dpy);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "payload") == 0)
        return writePayload(argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], "measure") == 0)
        return measure(Window(std::strtoul(argv[2], nullptr, 0)), pid_t(std::atoi(argv[3])));
    if (argc == 6 && std::strcmp(argv[1], "burst") == 0)
        return burst(Window(std::strtoul(argv[2], nullptr, 0)), pid_t(std::atoi(argv[3])),
                     std::atoi(argv[4]), std::atof(argv[5]));
    std::fprintf(stderr, "usage: %s payload NAME FILE | measure WINDOW PID | burst WINDOW PID KEYS SECONDS\n", argv[0]);
    return 2;
}
