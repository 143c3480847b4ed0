#include "Scaling.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace core {

int MulDiv(int n, int m, int d)
{
    if (d == 0)
        return -1;
    std::int64_t product = std::int64_t(n) * m;
    std::int64_t divisor = d;
    if (divisor < 0) {
        product = -product;
        divisor = -divisor;
    }
    const std::int64_t half = divisor / 2;
    const std::int64_t quotient = product >= 0 ? (product + half) / divisor
                                               : -((-product + half) / divisor);
    return quotient < INT_MIN || quotient > INT_MAX ? -1 : int(quotient);
}

int boundedDensity(int ppi)
{
    return ppi <= 0 ? ppi : std::clamp(ppi, lowestDensity, highestDensity);
}

bool scalesForDensity(int ppi, int madeAtPpi)
{
    ppi = boundedDensity(ppi);
    return ppi > 0 && madeAtPpi > 0 && ppi != madeAtPpi;
}

int fontHeightForDensity(int height, int ppi, int madeAtPpi)
{
    if (!scalesForDensity(ppi, madeAtPpi))
        return height;
    return MulDiv(height, boundedDensity(ppi), madeAtPpi);
}

Rect scaled(const Rect &bounds, int m, int d)
{
    const int left = MulDiv(bounds.left, m, d);
    const int top = MulDiv(bounds.top, m, d);
    return {left, top, MulDiv(bounds.left + bounds.width, m, d) - left,
            MulDiv(bounds.top + bounds.height, m, d) - top};
}

} // namespace core
