/*
 * Composes the background in one image; the title must follow the strip it lies on.
 */
#include "Background.h"

#include <QImage>

namespace assets {

QImage drawBackground()
{
    QImage image(backgroundWidth, backgroundHeight, QImage::Format_RGB32);
    image.fill(fieldColour);
    paintStrip(image);
    paintTitle(image);
    paintPanel(image);
    return image;
}

} // namespace assets
