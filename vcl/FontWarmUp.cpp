#include "FontWarmUp.h"

#include <QFontDatabase>
#include <QList>

#include <fontconfig/fontconfig.h>

#include <future>
#include <thread>

namespace FontWarmUp {

namespace {

struct WarmUp
{
    std::promise<bool> applicationReady;
    bool told = false;
    std::thread thread;
};

// Left alone when the application object cannot be made: the program then ends at once, while
// the thread may still be reading or waiting.
WarmUp *warmUp = nullptr;

void tell(bool applicationExists)
{
    if (warmUp && !warmUp->told) {
        warmUp->told = true;
        warmUp->applicationReady.set_value(applicationExists);
    }
}

} // namespace

void begin()
{
    if (warmUp)
        return;
    warmUp = new WarmUp;
    std::future<bool> ready = warmUp->applicationReady.get_future();
    warmUp->thread = std::thread([ready = std::move(ready)]() mutable {
        FcInit();
        if (ready.get())
            (void)QFontDatabase::writingSystems();
    });
}

void applicationReady()
{
    tell(true);
}

void finish()
{
    if (!warmUp)
        return;
    tell(false);
    warmUp->thread.join();
    delete warmUp;
    warmUp = nullptr;
}

} // namespace FontWarmUp
