#include "ScreenDensity.h"

#include <QApplication>
#include <QFont>
#include <QScreen>

#include <algorithm>

namespace ScreenDensity {

int bounded(int ppi)
{
    return core::boundedDensity(ppi);
}

void useOwnScalingOnly()
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // Each of these would scale the window again, over the layout's scaling; a scale factor of
    // 0 leaves a process with no window at all.
    for (const char *name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                             "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_DEVICE_PIXEL_RATIO"})
        qunsetenv(name);
}

void boundQtSizes(QApplication &app)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const int ppi = qRound(screen->logicalDotsPerInchY());
    const int wanted = bounded(ppi);
    if (wanted == ppi)
        return;
    // Measured by the screen's density, the style's frames, margins and icons would make a
    // message box tens of thousands of pixels high.
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    QFont font = QApplication::font();
    if (font.pointSizeF() > 0) {
        font.setPixelSize(qMax(1, qRound(font.pointSizeF() * wanted / 72.0)));
        app.setFont(font);
    }
}

} // namespace ScreenDensity
