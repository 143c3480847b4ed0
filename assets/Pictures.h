// The program's embedded pictures, by role. They are Qt resources of the library rebus_assets.
#pragma once

#include <QString>

namespace assets {

inline const QString backgroundPicture = QStringLiteral(":/pictures/background.bmp");
inline const QString closePicture = QStringLiteral(":/pictures/close.bmp");
inline const QString applicationIcon = QStringLiteral(":/icons/MAINICON");

// The folder of the pictures in the resources; pictureLocation() gives the path of one.
inline const QString pictureFolder = QStringLiteral(":/pictures");

} // namespace assets
