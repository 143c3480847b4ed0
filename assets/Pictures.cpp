#include "Pictures.h"

namespace assets {

QString picturePath(const QString &name)
{
    return pictureFolder + QLatin1Char('/') + name + QStringLiteral(".bmp");
}

} // namespace assets
