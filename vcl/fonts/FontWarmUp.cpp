#include "FontWarmUp.h"

#include <QFontDatabase>
#include <QList>

#include <fontconfig/fontconfig.h>

#include <thread>

namespace FontWarmUp {

namespace {

// Left alone when the application object cannot be made: the program then ends at once, while
// fontconfig may still be reading.
std::thread *reading = nullptr;
std::thread *filling = nullptr;

void join(std::thread *&thread)
{
    if (!thread)
        return;
    thread->join();
    delete thread;
    thread = nullptr;
}

} // namespace

void begin()
{
    if (!reading)
        reading = new std::thread([] { FcInit(); });
}

void configurationRead()
{
    join(reading);
}

void fillDatabase()
{
    join(reading);
    if (!filling) {
        // Fills the database without listing every family, as asking for the families would.
        filling = new std::thread([] { (void)QFontDatabase::writingSystems(); });
    }
}

void finish()
{
    join(reading);
    join(filling);
}

} // namespace FontWarmUp
