// screen-reader.exe TABLE STEP...: works the program's main window (captioned "Form1") as a
// screen reader does, through the system's accessibility interface from another process, and
// checks what it finds against TABLE, the tree that every platform's build shows. Steps:
//   tree            prints the tree (role, name, value, state of each object) and checks that
//                   the window, the page control and each page hold exactly the table's objects,
//                   each answer box empty and page 1 selected
//   listen PAGE     from here on, hears the name changes of PAGE's verdict label
//   hear TEXT       waits until the label listened to is heard to be named TEXT
//   value PAGE TEXT checks that the answer box of PAGE holds TEXT
//   select PAGE     selects PAGE through its page button's default action
//   press PAGE NAME presses the button NAME on PAGE ("-": on the window) by its default action
//   print           (alone) prints the tree as it is, checking nothing
// Prints one line for each thing done or heard; on the first failure prints why and exits 1.
#include <windows.h>
#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// mingw's import library gives IID_IAccessible as a jump to the name, not the identifier.
const GUID iidAccessible{0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

const std::map<std::string, long> roles = {
    {"PushButton", ROLE_SYSTEM_PUSHBUTTON}, {"PageTabList", ROLE_SYSTEM_PAGETABLIST},
    {"PageTab", ROLE_SYSTEM_PAGETAB},       {"Pane", ROLE_SYSTEM_PANE},
    {"Graphic", ROLE_SYSTEM_GRAPHIC},       {"StaticText", ROLE_SYSTEM_STATICTEXT},
    {"EditableText", ROLE_SYSTEM_TEXT},     {"Client", ROLE_SYSTEM_CLIENT},
    {"Window", ROLE_SYSTEM_WINDOW},
};

std::string roleName(long role)
{
    for (const auto &[name, value] : roles) {
        if (value == role)
            return name;
    }
    return "role " + std::to_string(role);
}

std::string utf8(const std::wstring &text)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(length > 0 ? length - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), length, nullptr, nullptr);
    return out;
}

[[noreturn]] void fail(const std::string &why)
{
    std::fprintf(stderr, "FAIL: %s\n", why.c_str());
    std::fflush(stderr);
    ExitProcess(1);
}

void say(const std::string &line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// One object as a client meets it: an object of its own, or a simple element of its parent.
struct Node {
    IAccessible *object = nullptr;
    long id = CHILDID_SELF;
    VARIANT child() const
    {
        VARIANT v;
        v.vt = VT_I4;
        v.lVal = id;
        return v;
    }
    long role() const
    {
        VARIANT r;
        VariantInit(&r);
        return SUCCEEDED(object->get_accRole(child(), &r)) && r.vt == VT_I4 ? r.lVal : -1;
    }
    long state() const
    {
        VARIANT s;
        VariantInit(&s);
        return SUCCEEDED(object->get_accState(child(), &s)) && s.vt == VT_I4 ? s.lVal : 0;
    }
    std::string text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR *)) const
    {
        BSTR value = nullptr;
        if (FAILED((object->*get)(child(), &value)) || !value)
            return {};
        std::string out = utf8(value);
        SysFreeString(value);
        return out;
    }
    std::string name() const { return text(&IAccessible::get_accName); }
    std::string value() const { return text(&IAccessible::get_accValue); }
    std::string describe() const { return roleName(role()) + " «" + name() + "»"; }
};

Node client(HWND window)
{
    Node node;
    if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, iidAccessible,
                                          reinterpret_cast<void **>(&node.object)))
        || !node.object)
        fail("no object for the client area of a window");
    return node;
}

// The children as a screen reader walks them: a child window's object stands for its client
// area, which is what the window is to the reader.
std::vector<Node> children(const Node &node)
{
    std::vector<Node> result;
    long count = 0;
    if (node.id != CHILDID_SELF || FAILED(node.object->get_accChildCount(&count)) || count <= 0)
        return result;
    std::vector<VARIANT> list(count);
    long got = 0;
    if (FAILED(AccessibleChildren(node.object, 0, count, list.data(), &got)))
        fail(node.describe() + ": its children cannot be read");
    for (long i = 0; i < got; ++i) {
        if (list[i].vt == VT_I4) {
            result.push_back({node.object, list[i].lVal});
        } else if (list[i].vt == VT_DISPATCH && list[i].pdispVal) {
            IAccessible *object = nullptr;
            list[i].pdispVal->QueryInterface(iidAccessible, reinterpret_cast<void **>(&object));
            list[i].pdispVal->Release();
            if (!object)
                continue;
            Node child{object};
            HWND window = nullptr;
            // Wine's object for a window answers no role; Windows' says ROLE_SYSTEM_WINDOW.
            const long role = child.role();
            if ((role == ROLE_SYSTEM_WINDOW || role == -1)
                && SUCCEEDED(WindowFromAccessibleObject(object, &window)) && window)
                child = client(window);
            result.push_back(child);
        }
    }
    return result;
}

std::string states(long bits)
{
    std::string out;
    const std::pair<long, const char *> known[] = {
        {STATE_SYSTEM_INVISIBLE, "invisible"}, {STATE_SYSTEM_SELECTED, "selected"},
        {STATE_SYSTEM_FOCUSED, "focused"},     {STATE_SYSTEM_READONLY, "read-only"},
        {STATE_SYSTEM_FOCUSABLE, "focusable"}, {STATE_SYSTEM_UNAVAILABLE, "unavailable"},
    };
    for (const auto &[bit, word] : known) {
        if (bits & bit)
            out += out.empty() ? word : std::string(", ") + word;
    }
    return out;
}

void print(const Node &node, int depth)
{
    std::string line(2 * depth, ' ');
    line += node.describe();
    if (const std::string value = node.value(); !value.empty())
        line += " value «" + value + "»";
    if (const std::string s = states(node.state()); !s.empty())
        line += " (" + s + ")";
    say(line);
    for (const Node &child : children(node))
        print(child, depth + 1);
}

struct Row {
    std::string page, control, role, name;
};

std::vector<Row> readTable(const char *path)
{
    std::ifstream in(path);
    if (!in)
        fail(std::string("cannot read ") + path);
    std::vector<Row> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        for (size_t from = 0;;) {
            const size_t tab = line.find('\t', from);
            fields.push_back(line.substr(from, tab - from));
            if (tab == std::string::npos)
                break;
            from = tab + 1;
        }
        fields.resize(4);
        if (!roles.count(fields[2]))
            fail("the table names an unknown role: " + line);
        rows.push_back({fields[0], fields[1], fields[2], fields[3]});
    }
    return rows;
}

// The objects under `node`, as "role «name»", against the rows that should be there.
void compare(const std::string &where, const std::vector<Node> &found, std::vector<Row> rows)
{
    std::vector<std::string> seen, expected;
    for (const Node &n : found)
        seen.push_back(n.describe());
    for (const Row &r : rows)
        expected.push_back(roleName(roles.at(r.role)) + " «" + r.name + "»");
    std::sort(seen.begin(), seen.end());
    std::sort(expected.begin(), expected.end());
    if (seen != expected) {
        std::string got, want;
        for (const auto &s : seen)
            got += " [" + s + "]";
        for (const auto &s : expected)
            want += " [" + s + "]";
        fail(where + " holds" + got + ", expected" + want);
    }
}

HWND mainWindow()
{
    for (int tries = 0; tries < 100; ++tries) {
        if (HWND window = FindWindowW(L"RebusWindow", L"Form1"))
            return window;
        Sleep(100);
    }
    fail("no window captioned Form1");
}

struct Tree {
    std::vector<Row> rows;
    Node window, pageControl;
    std::map<std::string, Node> tabs, panes;
};

Node only(const std::vector<Node> &nodes, long role, const std::string &name, const std::string &where)
{
    std::vector<Node> matching;
    for (const Node &n : nodes) {
        if (n.role() == role && n.name() == name)
            matching.push_back(n);
    }
    if (matching.size() != 1)
        fail(where + " holds " + std::to_string(matching.size()) + " of " + roleName(role) + " «" + name + "»");
    return matching.front();
}

Tree tree(const std::vector<Row> &rows)
{
    Tree t;
    t.rows = rows;
    t.window = client(mainWindow());
    const std::vector<Node> top = children(t.window);
    t.pageControl = only(top, ROLE_SYSTEM_PAGETABLIST, "", "the window");
    const std::vector<Node> pages = children(t.pageControl);
    for (const Row &r : rows) {
        if (r.role == "PageTab")
            t.tabs[r.page] = only(pages, ROLE_SYSTEM_PAGETAB, r.name, "the page control");
        else if (r.role == "Pane")
            t.panes[r.page] = only(pages, ROLE_SYSTEM_PANE, r.name, "the page control");
    }
    return t;
}

std::vector<Row> rowsOf(const std::vector<Row> &rows, bool (*take)(const Row &))
{
    std::vector<Row> out;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(out), take);
    return out;
}

void stepTree(const Tree &t)
{
    say("the tree as read:");
    print(t.window, 1);
    compare("the window", children(t.window), rowsOf(t.rows, [](const Row &r) { return r.page == "-"; }));
    compare("the page control", children(t.pageControl),
            rowsOf(t.rows, [](const Row &r) { return r.role == "PageTab" || r.role == "Pane"; }));
    for (const auto &[page, pane] : t.panes) {
        std::vector<Row> onPage;
        for (const Row &r : t.rows) {
            if (r.page == page && r.role != "PageTab" && r.role != "Pane")
                onPage.push_back(r);
        }
        const std::vector<Node> held = children(pane);
        compare("page " + page, held, onPage);
        for (const Node &n : held) {
            if (n.role() == ROLE_SYSTEM_TEXT && !n.value().empty())
                fail("the answer box of page " + page + " holds «" + n.value() + "»");
        }
    }
    std::string selected;
    for (const auto &[page, tab] : t.tabs) {
        if (tab.state() & STATE_SYSTEM_SELECTED)
            selected += (selected.empty() ? "" : " ") + page;
    }
    if (selected != "Ребус1")
        fail("selected at the start: «" + selected + "»");
    say("ok: the window, the page control and its " + std::to_string(t.panes.size()) +
        " pages hold the table's " +
        std::to_string(t.rows.size()) + " objects; «Ребус1» selected");
}

// --- Hearing the verdict ---------------------------------------------------------------------
HWND listenedPage = nullptr;
std::vector<std::string> heard;

void CALLBACK onNameChange(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    if (window != listenedPage)
        return;
    IAccessible *source = nullptr;
    VARIANT id;
    VariantInit(&id);
    if (FAILED(AccessibleObjectFromEvent(window, object, child, &source, &id)) || !source)
        return;
    const Node node{source, id.vt == VT_I4 ? id.lVal : CHILDID_SELF};
    if (node.role() == ROLE_SYSTEM_STATICTEXT) {
        heard.push_back(node.name());
        say("heard: the verdict is now «" + node.name() + "»");
    }
}

void stepListen(const Tree &t, const std::string &page)
{
    if (!t.panes.count(page))
        fail("no page " + page);
    if (FAILED(WindowFromAccessibleObject(t.panes.at(page).object, &listenedPage)))
        fail("page " + page + " has no window");
    DWORD process = 0;
    GetWindowThreadProcessId(listenedPage, &process);
    if (!SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, onNameChange,
                         process, 0, WINEVENT_OUTOFCONTEXT))
        fail("cannot listen to the program's events");
    say("listening to the verdict of " + page);
}

void stepHear(const std::string &text)
{
    const DWORD deadline = GetTickCount() + 30000;
    while (std::find(heard.begin(), heard.end(), text) == heard.end()) {
        if (GetTickCount() > deadline)
            fail("«" + text + "» was never heard");
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
            DispatchMessageW(&message);
    }
    say("ok: «" + text + "» heard");
}

void stepValue(const Tree &t, const std::string &page, const std::string &text)
{
    if (!t.panes.count(page))
        fail("no page " + page);
    const Node box = only(children(t.panes.at(page)), ROLE_SYSTEM_TEXT, page, "page " + page);
    if (box.value() != text)
        fail("the answer box of page " + page + " holds «" + box.value() + "», not «" + text + "»");
    say("ok: the answer box of " + page + " holds «" + text + "»");
}

void stepSelect(const Tree &t, const std::string &page)
{
    if (!t.tabs.count(page))
        fail("no page button " + page);
    const Node &tab = t.tabs.at(page);
    if (FAILED(tab.object->accDoDefaultAction(tab.child())))
        fail("the page button «" + page + "» cannot be pressed");
    for (int tries = 0; !(tab.state() & STATE_SYSTEM_SELECTED); ++tries) {
        if (tries > 100)
            fail("«" + page + "» is not selected after its button was pressed");
        Sleep(100);
    }
    if (t.panes.at(page).state() & STATE_SYSTEM_INVISIBLE)
        fail("page " + page + " is selected but not shown");
    say("ok: «" + page + "» selected through its page button, its page shown");
}

void stepPress(const Tree &t, const std::string &page, const std::string &name)
{
    const Node holder = page == "-" ? t.window : t.panes.at(page);
    const Node button = only(children(holder), ROLE_SYSTEM_PUSHBUTTON, name, page == "-" ? "the window" : "page " + page);
    if (FAILED(button.object->accDoDefaultAction(button.child())))
        fail("«" + name + "» cannot be pressed");
    say("ok: «" + name + "» pressed");
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (argc < 3)
        fail("usage: screen-reader.exe TABLE STEP...");
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(utf8(argv[i]));
    if (args[1] == "print") {
        print(client(mainWindow()), 0);
        return 0;
    }
    const Tree t = tree(readTable(args[0].c_str()));
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string &step = args[i];
        auto next = [&]() -> const std::string & {
            if (++i >= args.size())
                fail(step + " needs an argument");
            return args[i];
        };
        if (step == "tree")
            stepTree(t);
        else if (step == "listen")
            stepListen(t, next());
        else if (step == "hear")
            stepHear(next());
        else if (step == "value") {
            const std::string page = next();
            stepValue(t, page, next());
        } else if (step == "select")
            stepSelect(t, next());
        else if (step == "press") {
            const std::string page = next();
            stepPress(t, page, next());
        } else
            fail("no step " + step);
    }
    return 0;
}
