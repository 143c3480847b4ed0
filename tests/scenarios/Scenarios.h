// The window's behaviour as rows of input and expected state, compiled into the tests of both
// platforms: the core's own test program (on Linux and under Wine), the Qt layer's test of its
// controls and the Windows layer's probe of its windows. A behaviour changed on one platform
// and not on the other fails one of them.
#pragma once

#include <climits>

namespace scenarios {

enum Platforms { onLinux = 1, onWindows = 2, onBoth = onLinux | onWindows };

// --- The title from the program file's name ---------------------------------------------------
// `path` is the file name's bytes (UTF-8 where it is valid); a Windows file name is UTF-16, so
// the rows of broken bytes are Linux's alone, as are Windows' folder separators Windows'.
struct TitleRow {
    const char *path;
    const char *title; // UTF-8
    int platforms;
};

inline constexpr TitleRow titles[] = {
    {"/usr/games/rebus", "rebus", onBoth},
    {"rebus", "rebus", onBoth},
    {"rEBUS", "rebus", onBoth},
    {"/opt/MyProgram", "Myprogram", onBoth},
    {"xYZ.Abc", "xyz", onBoth},
    {"7zip.bin", "7zip", onBoth},
    {"/opt/QUIZ.EXE", "Quiz", onBoth},
    {"/media/usb/Rebus.Final.v2.exe", "Rebus", onBoth},
    {"/srv/dir.with.dots/REBUS", "Rebus", onBoth},
    {"/home/u/РЕБУСЫ.exe", "Ребусы", onBoth},
    {"/Ё", "Ё", onBoth},
    {"/home/u/.hidden", "", onBoth},
    {"C:\\Games\\QUIZ.EXE", "Quiz", onWindows},
    {"\\\\server\\share\\dir.with.dots\\REBUS", "Rebus", onWindows},
    {"C:/mixed/slashes/ReBuS.exe", "Rebus", onWindows},
    {"E:\\РЕБУСЫ.exe", "Ребусы", onWindows},
    // A name that is not UTF-8: each byte that is no part of a character stands as U+FFFD.
    {"/tmp/R\xC9" "BUS", "R\xEF\xBF\xBD" "bus", onLinux},
    {"/tmp/\xFF\xFEquiz.bin", "\xEF\xBF\xBD\xEF\xBF\xBDquiz", onLinux},
    {"/tmp/\xD0", "\xEF\xBF\xBD", onLinux},
};

// --- Scaling ------------------------------------------------------------------------------------
struct MulDivRow {
    int n, m, d, result;
};

inline constexpr MulDivRow mulDivs[] = {
    {11, 120, 96, 14},     // 13.75
    {-21, 120, 96, -26},   // -26.25
    {5, 3, 2, 8},          // halves away from zero
    {-5, 3, 2, -8},
    {7, 3, -2, -11},
    {39, 120, 96, 49},     // 48.75
    {1, 1, 0, -1},         // no divisor
    {INT_MAX, 2, 1, -1},   // too big for an int
    {0, 5, 7, 0},
};

// The form's font height on a screen of `ppi`, for a form made at 96 dpi: the density is taken
// within 72 to 480 dpi, and an unknown one (0 or less) scales nothing.
struct DensityRow {
    int ppi;
    int fontHeight; // the form's, -21 at 96 dpi
};

inline constexpr int madeAtPpi = 96;
inline constexpr int madeFontHeight = -21;

inline constexpr DensityRow densities[] = {
    {96, -21},
    {120, -26},
    {144, -32},
    {480, -105},
    {960, -105}, // beyond the highest: as at 480
    {30, -16},   // below the lowest: as at 72
    {72, -16},
    {0, -21},    // unknown
    {-5, -21},
};

// --- The text of a failure --------------------------------------------------------------------
// `message` is what the handler's exception says; nullptr: an exception that is no
// std::exception and carries no message at all.
struct FailureRow {
    const char *message;
    const char *text; // UTF-8
};

inline constexpr FailureRow failures[] = {
    {nullptr, "Неизвестная ошибка."},
    {"", "Неизвестная ошибка."},
    {"Ошибка в обработчике", "Ошибка в обработчике"},
    {"plain ASCII", "plain ASCII"},
};

// --- The keyboard's walk and the focus after a page switch ------------------------------------
// The fixture: a form holding a page control of three pages: page 1 an answer box and its
// button, page 2 an answer box, its button and a result button, page 3 a picture only (nothing
// on it takes the focus).
enum Control { pageButtons, box1, button1, box2, button2, result2 };
enum Action { Tab, ShiftTab, CtrlTab, CtrlShiftTab, Left, Up, Right, Down, Click1, Click2, Click3 };

struct FocusRow {
    const char *name;
    int page;       // the active page at the start, 1 to 3
    Control from;   // the focus at the start
    Action action;
    int pageAfter;
    Control focusAfter;
    bool selectedWhole; // an answer box that takes the focus has its whole text selected
};

inline constexpr FocusRow focusRows[] = {
    {"tab from the page buttons to the box", 1, pageButtons, Tab, 1, box1, true},
    {"tab from the box to its button", 1, box1, Tab, 1, button1, false},
    {"tab from the last control round", 1, button1, Tab, 1, pageButtons, false},
    {"shift+tab from the page buttons round", 1, pageButtons, ShiftTab, 1, button1, false},
    {"shift+tab from the button to the box", 1, button1, ShiftTab, 1, box1, true},
    {"tab through the result button", 2, button2, Tab, 2, result2, false},
    {"right from a button to the next", 2, button2, Right, 2, result2, false},
    {"down from the last button round", 2, result2, Down, 2, box2, true},
    {"left from a button to the box", 1, button1, Left, 1, box1, true},
    {"up from the box's button", 2, button2, Up, 2, box2, true},
    {"ctrl+tab from a box to the next page's box", 1, box1, CtrlTab, 2, box2, true},
    {"ctrl+tab from a button to the next page's box", 1, button1, CtrlTab, 2, box2, true},
    {"ctrl+shift+tab from a box to the previous page's", 2, box2, CtrlShiftTab, 1, box1, true},
    {"ctrl+tab on the page buttons stays there", 1, pageButtons, CtrlTab, 2, pageButtons, false},
    {"ctrl+shift+tab from the first page round", 1, pageButtons, CtrlShiftTab, 3, pageButtons, false},
    // A page whose controls take no focus: the focus goes to the page buttons.
    {"ctrl+tab to a page with no stop", 2, box2, CtrlTab, 3, pageButtons, false},
    {"click to a page with no stop", 1, box1, Click3, 3, pageButtons, false},
    // A click on a page button moves a focus on the page being left as the keyboard does.
    {"click from a box to the next page's box", 1, box1, Click2, 2, box2, true},
    {"click from a button to the other page's box", 2, result2, Click1, 1, box1, true},
    {"click from the page buttons keeps them", 1, pageButtons, Click2, 2, pageButtons, false},
};

// --- The picture's left button -----------------------------------------------------------------
// What a picture of 100 × 100 hears, as a string of its handlers: "down", "move", "click",
// "up" with the place of the release, "up(-1,-1)" for a capture lost.
enum MouseStep { Press, DoublePress, MoveInside, MoveOutside, ReleaseInside, ReleaseOutside, Lose };

struct MouseRow {
    const char *name;
    MouseStep steps[6];
    int stepCount;
    const char *heard;
    bool capturedAfter;
};

inline constexpr MouseRow mouseRows[] = {
    {"a click", {Press, ReleaseInside}, 2, "down click up(50,50)", false},
    {"a drag out of the picture", {Press, MoveOutside, ReleaseOutside}, 3,
     "down move(150,150) up(150,150)", false},
    {"a drag back over it is a click", {Press, MoveOutside, MoveInside, ReleaseInside}, 4,
     "down move(150,150) move(50,50) click up(50,50)", false},
    {"a double click is one click", {Press, ReleaseInside, DoublePress, ReleaseInside}, 4,
     "down click up(50,50) down up(50,50)", false},
    {"a capture lost during a drag", {Press, MoveOutside, Lose}, 3,
     "down move(150,150) up(-1,-1)", false},
    {"a capture lost with no button held", {Lose}, 1, "", false},
    {"held", {Press, MoveInside}, 2, "down move(50,50)", true},
};

// --- Fonts -----------------------------------------------------------------------------------
// A control's font where its description gives only the height: face, colour and style are
// the parent's.
struct FontRow {
    const char *name;
    int ownHeight;   // 0: not given
    int heightAfter; // the face and the bold style always the parent's
};

inline constexpr const char16_t parentFace[] = u"Palatino Linotype";
inline constexpr int parentHeight = -13;

inline constexpr FontRow fontRows[] = {
    {"height only", -21, -21},
    {"nothing of its own", 0, -13},
};

// --- The answer box -------------------------------------------------------------------------
// Its height is one line of its face plus this, whatever height the form gives it.
inline constexpr int answerBoxMargins = 8;
inline constexpr int formAnswerBoxHeight = 39;

// --- Moving and closing the main window --------------------------------------------------------
// The main form as the program makes it, at the screen's origin. A script is a list of steps
// separated by blanks, at screen points: "L+100,10" a press of the left button (R right,
// M middle, X a side button), "L*100,10" the second press of a double click, "L-100,10" a
// release, "_>150,40" a movement with whatever buttons are held; "lost" the mouse taken away
// (a box opened over the window), "alt+F4" the system's close keystroke, "taskbar" close from
// the menu of the program's taskbar button. The mouse's events go in where the window system
// puts them: to the window under the cursor, or to the one holding the mouse; a press or a
// release elsewhere than the last point comes after a movement there, as the cursor gets there
// first.
struct WindowRow {
    const char *name;
    const char *script;
    int left, top; // the window's, after the script
    bool dragging;
    bool closed;   // the close granted: the event loop ends
};

inline constexpr WindowRow windowRows[] = {
    {"click, no movement", "L+100,10 L-100,10", 0, 0, false, false},
    {"left drag", "L+100,10 _>150,40 _>130,70 L-130,70", 30, 60, false, false},
    {"movement to the origin point", "L+100,10 _>100,10 L-100,10", 0, 0, false, false},
    {"movement before the press", "_>300,20 L+100,10 L-100,10", 0, 0, false, false},
    {"after the release nothing follows", "L+100,10 _>110,20 L-110,20 _>300,300", 10, 10, false, false},
    {"left, fast over the page control", "L+100,10 _>100,300 L-100,300", 0, 290, false, false},
    {"left, fast into the close box", "L+800,10 _>894,20 L-894,20", 94, 10, false, false},
    {"left, beyond the window", "L+100,10 _>1200,900 L-1200,900", 1100, 890, false, false},
    {"off the screen, top left", "L+10,10 _>-500,-300 L--500,-300", -510, -310, false, false},
    {"right drag, steady", "R+100,10 _>110,15 _>125,5 R-125,5", 25, -5, false, false},
    {"middle drag, steady", "M+100,10 _>110,15 M-110,15", 10, 5, false, false},
    {"right, fast over the page control: the window waits", "R+100,10 _>100,300", 0, 0, true, false},
    {"right, released over the page control: the drag goes on",
     "R+100,10 _>100,300 R-100,300 _>5,300", -95, 290, true, false},
    {"right, released elsewhere, then a click on the background ends it",
     "R+100,10 _>100,300 R-100,300 _>5,300 L+5,300 L-5,300 _>50,350", -95, 290, false, false},
    {"right, released in the close box leaves it on", "R+850,10 _>880,20 R-880,20", 0, 0, true, false},
    {"right press and release end a left drag",
     "L+100,10 _>120,20 R+120,20 R-120,20 _>200,100 L-200,100", 20, 10, false, false},
    {"double click, no movement", "L+100,10 L-100,10 L*100,10 L-100,10", 0, 0, false, false},
    {"double click, then a drag on the second press",
     "L+100,10 L-100,10 L*100,10 _>140,30 L-140,30", 40, 20, false, false},
    {"a side button starts nothing", "X+100,10 _>150,40 X-150,40", 0, 0, false, false},
    // Presses that the background picture does not receive.
    {"press on the page control", "L+400,300 _>450,350", 0, 0, false, false},
    {"press on a page button", "L+40,65 _>90,95", 0, 0, false, false},
    {"press in the close box beside the picture", "L+894,30 _>800,100", 0, 0, false, false},
    {"right press on the close picture", "R+870,5 _>800,100", 0, 0, false, false},
    {"press on the last column", "L+897,300 _>800,300", 0, 0, false, false},
    {"press on the last row", "M+400,697 _>400,600", 0, 0, false, false},
    {"press outside the window", "R+1000,300 _>990,290", 0, 0, false, false},
    // The mouse taken away: what the left button held ends, an uncaptured drag goes on.
    {"lost during a left drag", "L+100,10 _>120,20 lost _>300,200", 20, 10, false, false},
    {"lost with a left press over a right drag",
     "R+100,10 L+100,10 lost R-100,10 _>300,200", 0, 0, false, false},
    {"lost during a right drag", "R+100,10 lost _>110,20", 10, 10, true, false},
    // The close picture's click, and the other ways of closing.
    {"left click on the close picture", "L+870,5 L-870,5", 0, 0, false, true},
    {"left click beside the close picture, in its box", "L+894,30 L-894,30", 0, 0, false, true},
    {"close box corners", "L+864,0 L-896,32", 0, 0, false, true},
    {"out of the close box and back before the release",
     "L+870,5 _>600,300 _>880,20 L-880,20", 0, 0, false, true},
    {"close picture released outside its box", "L+870,5 L-860,5", 0, 0, false, false},
    {"close picture released below its box", "L+870,5 _>870,33 L-870,33", 0, 0, false, false},
    {"close picture, lost before the release", "L+870,5 lost L-870,5", 0, 0, false, false},
    {"right click on the close picture", "R+870,5 R-870,5", 0, 0, false, false},
    {"middle click on the close picture", "M+870,5 M-870,5", 0, 0, false, false},
    {"release on the close picture without a press", "L-870,5", 0, 0, false, false},
    {"a drag released on the close picture", "L+800,10 L-870,5", 70, -5, false, false},
    {"the close keystroke", "alt+F4", 0, 0, false, true},
    {"the close keystroke during a right drag", "R+100,10 _>110,20 alt+F4", 10, 10, true, true},
    {"close from the taskbar", "taskbar", 0, 0, false, true},
};

} // namespace scenarios
