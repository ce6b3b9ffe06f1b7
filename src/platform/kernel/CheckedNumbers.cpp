#include "platform/kernel/CheckedNumbers.h"

#include <climits>
#include <cmath>

namespace Kernel {

std::optional<int> ToIntChecked(double v)
{
    // Both ends as doubles are exact; -2^31 - 0.5 truncates to INT_MIN.
    if (!(v > double(INT_MIN) - 1.0 && v < double(INT_MAX) + 1.0))
        return std::nullopt;
    return int(v);
}

int ClampToInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v <= double(INT_MIN))
        return INT_MIN;
    if (v >= double(INT_MAX))
        return INT_MAX;
    return int(v);
}

} // namespace Kernel
