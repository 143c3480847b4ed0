// Filling the font database on a thread of its own while the program starts up.
//
// The first text that any control measures makes Qt fill its font database: fontconfig reads its
// configuration and caches, then Qt registers every installed face. Most of that time the main
// thread would only wait. Instead, fontconfig starts reading as the program starts, beside the
// making of the application object, and Qt's database is filled on the same thread as soon as
// the application object exists, beside the making of the forms. Qt's font database is
// thread-safe: a control that needs a font before the filling is done waits for it there.
#pragma once

namespace FontWarmUp {

// Call just before the application object is made.
void begin();
// Call as soon as the application object exists.
void applicationReady();
// Call before the application object goes: waits until the thread is done.
void finish();

} // namespace FontWarmUp
