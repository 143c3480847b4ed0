#include "Pictures.h"

namespace assets {

QString puzzlePicture(int number)
{
    return QStringLiteral(":/pictures/puzzle%1.bmp").arg(number);
}

} // namespace assets
