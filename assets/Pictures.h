// The program's embedded pictures, by role. They are Qt resources of the library rebus_assets.
#pragma once

#include <QString>

namespace assets {

inline const QString backgroundPicture = QStringLiteral(":/pictures/background.bmp");
inline const QString closePicture = QStringLiteral(":/pictures/close.bmp");
inline const QString applicationIcon = QStringLiteral(":/icons/MAINICON");

// The folder of the pictures in the resources, and the path of the picture of a name
// ("background", "puzzle1"), as the form description names it.
inline const QString pictureFolder = QStringLiteral(":/pictures");
QString picturePath(const QString &name);

} // namespace assets
