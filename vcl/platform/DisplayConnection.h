// Starting without a display. When Qt finds no display to connect to, it prints a few lines
// about its platform plugins and aborts, which leaves a core file behind. While the application
// object is being made, Qt's messages are therefore held back: if it cannot start, the program
// prints one line that says what is missing and exits with code 1; where Qt's messages tell that
// memory ran out (the plugin's libraries could not be mapped), the line says that instead. Once
// the application object exists, the messages held are passed on as they came and Qt's own
// message handling is back.
#pragma once

namespace DisplayConnection {

// Call just before the application object is made; `program` is argv[0], `errors` the file the
// one line goes to.
void begin(const char *program, int errors = 2);
// Call as soon as the application object exists.
void end();

} // namespace DisplayConnection
