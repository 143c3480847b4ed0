#pragma once

#include <QFont>

// The classic desktop's system face, "MS Sans Serif", is missing on most systems here. What
// stands in for it is a fixed choice of ours, not fontconfig's, which follows the user's language
// and the installed fonts (a Chinese face under a Chinese locale, another sans face where a large
// font collection is installed) and with it the size of a layout scaled by that face.
namespace StandInFace {

// font itself, or, where its family is the classic system face and is not installed, the same
// font in DejaVu Sans, which the package depends on; where that is missing too, in the system's
// sans-serif face.
QFont resolve(const QFont &font);

} // namespace StandInFace
