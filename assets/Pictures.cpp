#include "PictureLocation.h"
#include "Pictures.h"

namespace assets {

std::u16string pictureLocation(std::u16string_view name)
{
    return (pictureFolder + QLatin1Char('/') + QString::fromUtf16(name.data(), name.size()) +
            QStringLiteral(".bmp"))
        .toStdU16String();
}

} // namespace assets
