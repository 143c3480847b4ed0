#include "OnWayland.h"

#include <QGuiApplication>

bool onWayland()
{
    return QGuiApplication::platformName() == QLatin1String("wayland");
}
