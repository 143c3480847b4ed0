// Libraries that the system loads into this process the first time one of its windows takes the
// focus, loaded ahead on a thread of their own while the main window is being shown.
#pragma once

namespace win32 {

// Starts the loading and returns at once. The libraries stay loaded for the life of the process,
// as they would after the first focus, and the thread stays, asleep, until the process ends; when
// the thread cannot be made, the system loads them at the first focus as before.
void loadFocusLibrariesAhead();

} // namespace win32
