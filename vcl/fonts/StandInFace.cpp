#include "StandInFace.h"

#include "FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

namespace StandInFace {

QFont resolve(const QFont &font)
{
    const QString family = font.family();
    if (family.compare(u"MS Sans Serif", Qt::CaseInsensitive) != 0)
        return font;
    FontWarmUp::finish(); // the look-up reads Qt's families without its lock
    if (QFontDatabase::hasFamily(family))
        return font;
    QFont standIn = font;
    standIn.setStyleHint(QFont::SansSerif);
    const QString platform = u"DejaVu Sans"_qs;
    standIn.setFamilies(QStringList(QFontDatabase::hasFamily(platform) ? platform : u"sans-serif"_qs));
    return standIn;
}

} // namespace StandInFace
