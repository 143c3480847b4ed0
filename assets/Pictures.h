// The program's embedded pictures, by role. They are Qt resources of the library rebus_assets.
#pragma once

#include <QString>

namespace assets {

inline const QString backgroundPicture = QStringLiteral(":/pictures/background.bmp");
inline const QString closePicture = QStringLiteral(":/pictures/close.bmp");
inline const QString applicationIcon = QStringLiteral(":/icons/MAINICON");

// Puzzle picture 1 to 6.
QString puzzlePicture(int number);

} // namespace assets
