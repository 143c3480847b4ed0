// Who draws the title bar of a framed window on Wayland. A compositor that offers xdg-decoration
// (KWin, sway) draws it; one that does not (mutter, GNOME Shell) leaves it to the client, and Qt
// then draws it itself, with the only title bar that Qt 6.4 has, which shows minimise and
// maximise buttons whatever the window's flags say.
#pragma once

namespace TitleBars {

// Whether Qt draws the title bars of the program's framed windows: on Wayland, where the
// compositor offers no xdg-decoration, unless QT_WAYLAND_DISABLE_WINDOWDECORATION tells Qt to
// draw none. Asked once; false off Wayland.
bool drawnByQt();

} // namespace TitleBars
