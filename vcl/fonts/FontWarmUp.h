// Reading the installed fonts on threads of their own while the program starts up.
//
// The first text that any control measures makes Qt fill its font database: fontconfig reads its
// configuration and caches, then Qt registers every installed face. Most of that time the main
// thread would only wait. Instead, fontconfig reads while the main thread makes the application
// object, and Qt fills its database while the main thread builds the form and shows its window.
// Qt's font database is thread-safe: a control that needs a font before the filling is done waits
// for it there. One look-up is not: asking whether a family is installed reads the families'
// list without Qt's lock, while the filling thread may be moving it; it waits for the filling.
//
// Neither thread runs while the program connects to the screen readers' bus: connecting may fork
// a helper (D-Bus's autolaunch), and a child forked while another thread holds a lock that it
// needs in turn, such as a memory allocator's, waits for good instead of starting the helper.
#pragma once

namespace FontWarmUp {

// Call just before the application object is made: fontconfig starts reading.
void begin();
// Call once the application object exists: waits until fontconfig has read.
void configurationRead();
// Where there is no room for threads: fontconfig reads its configuration and caches now, on the
// calling thread, in place of begin() and configurationRead().
void readConfigurationHere();
// Call once the program is connected to the screen readers' bus: Qt starts filling its database.
void fillDatabase();
// Call before the application object goes, and on the main thread before asking whether a
// family is installed: waits until the threads are done.
void finish();

} // namespace FontWarmUp
