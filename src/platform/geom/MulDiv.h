#pragma once

#include <climits>
#include <cstdint>
#include <cstdlib>

// number * numerator / denominator through a 64-bit product, rounded to the
// nearest integer with halves away from zero; -1 for a zero denominator or
// a result outside int.
inline int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    const std::int64_t product = std::int64_t(number) * numerator;
    const std::int64_t magnitude = std::llabs(product);
    const std::int64_t divisor = std::llabs(std::int64_t(denominator));
    std::int64_t quotient = (magnitude + divisor / 2) / divisor;
    if ((product < 0) != (denominator < 0))
        quotient = -quotient;
    if (quotient > INT_MAX || quotient < INT_MIN)
        return -1;
    return int(quotient);
}
