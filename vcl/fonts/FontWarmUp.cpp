#include "FontWarmUp.h"

#include <QFontDatabase>
#include <QList>

#include <fontconfig/fontconfig.h>

#include <system_error>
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

// A thread doing `work`; where no thread can be made (no memory for its stack, too many
// threads), none: the work is done here and now, on the calling thread.
template <class Work>
std::thread *startOrDo(Work work)
{
    try {
        return new std::thread(work);
    } catch (const std::system_error &) {
        work();
        return nullptr;
    }
}

void readConfiguration()
{
    FcInit();
}

void fill()
{
    // Fills the database without listing every family, as asking for the families would.
    (void)QFontDatabase::writingSystems();
}

} // namespace

void begin()
{
    if (!reading)
        reading = startOrDo(readConfiguration);
}

void configurationRead()
{
    join(reading);
}

void readConfigurationHere()
{
    readConfiguration();
}

void fillDatabase()
{
    join(reading);
    if (!filling)
        filling = startOrDo(fill);
}

void finish()
{
    join(reading);
    join(filling);
}

} // namespace FontWarmUp
