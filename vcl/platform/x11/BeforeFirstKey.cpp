#include "BeforeFirstKey.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

namespace BeforeFirstKey {

namespace {

class Filter : public QAbstractNativeEventFilter
{
public:
    explicit Filter(void (*check)()) : m_check(check) {}

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (!m_check || eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & ~0x80) != XCB_KEY_PRESS)
            return false;
        void (*check)() = m_check;
        m_check = nullptr;
        check();
        return false;
    }

private:
    void (*m_check)();
};

} // namespace

void install(void (*check)())
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // Lives as long as the program: the application object lists it until it goes.
    static Filter filter(check);
    QCoreApplication::instance()->installNativeEventFilter(&filter);
}

} // namespace BeforeFirstKey
