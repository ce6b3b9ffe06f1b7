/*
 * Checks integer arithmetic that reports overflow and the two ways of turning a double into an
 * int. CheckedAdd, CheckedMul and ToIntChecked give an empty optional when the result does not
 * fit, while ClampToInt always gives a number. The tables run each input through both functions of
 * a pair, so their results can be compared side by side.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/kernel/CheckedNumbers.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

TEST(CheckedNumbers, SizesThatOverflowGiveNothing)
{
    constexpr std::int64_t max64 = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t min64 = std::numeric_limits<std::int64_t>::min();
    struct Case
    {
        const char* name;
        std::int64_t a, b;
        std::optional<std::int64_t> sum, product;
    };
    // Two rows sit around the 64-bit limit. 2^45 * 2^31 is 2^76, far past 2^63 - 1, though the sum
    // of the two still fits. 2^31 * (2^31 - 1) is 2^62 - 2^31, which fits.
    const Case cases[] = {
        {"small", 3, 4, 7, 12},
        {"zero times the largest", 0, max64, max64, 0},
        {"largest plus one", max64, 1, std::nullopt, max64},
        {"smallest minus one", min64, -1, std::nullopt, std::nullopt},
        {"negative size", -5, 7, 2, -35},
        {"row bytes times rows past 2^63", std::int64_t(1) << 45, std::int64_t(1) << 31, (std::int64_t(1) << 45) + (std::int64_t(1) << 31),
         std::nullopt},
        {"just fits", std::int64_t(1) << 31, (std::int64_t(1) << 31) - 1, (std::int64_t(1) << 32) - 1,
         (std::int64_t(1) << 62) - (std::int64_t(1) << 31)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Kernel::CheckedAdd(c.a, c.b), c.sum) << c.name;
        EXPECT_EQ(Kernel::CheckedMul(c.a, c.b), c.product) << c.name;
    }
    // int sizes: twice a page wider than half the range does not fit.
    EXPECT_EQ(Kernel::CheckedMul(2, INT_MAX / 2), std::optional<int>(INT_MAX - 1));
    // INT_MAX / 2 + 1 is 1073741824, and twice that is 2147483648, one more than INT_MAX.
    EXPECT_EQ(Kernel::CheckedMul(2, INT_MAX / 2 + 1), std::nullopt);
    EXPECT_EQ(Kernel::CheckedAdd(INT_MAX, 1), std::nullopt);
    EXPECT_EQ(Kernel::CheckedAdd(INT_MIN, -1), std::nullopt);
    // The range has one more negative number than positive ones, so INT_MIN has no positive
    // counterpart.
    EXPECT_EQ(Kernel::CheckedMul(INT_MIN, -1), std::nullopt);
}

TEST(CheckedNumbers, DoublesToInt)
{
    struct Case
    {
        const char* name;
        double v;
        std::optional<int> checked;
        int clamped;
    };
    // The fraction is dropped before the range is judged: INT_MAX + 0.5 still gives INT_MAX, and
    // only INT_MAX + 1 is refused. A double holds all of these sums exactly. NaN has no nearest
    // end, so clamping gives 0.
    const Case cases[] = {
        {"zero", 0.0, 0, 0},
        {"fraction towards zero", 2.75, 2, 2},
        {"negative fraction towards zero", -2.75, -2, -2},
        {"INT_MAX", double(INT_MAX), INT_MAX, INT_MAX},
        {"INT_MAX and a fraction", double(INT_MAX) + 0.5, INT_MAX, INT_MAX},
        {"INT_MAX + 1", double(INT_MAX) + 1.0, std::nullopt, INT_MAX},
        {"INT_MIN", double(INT_MIN), INT_MIN, INT_MIN},
        {"INT_MIN and a fraction", double(INT_MIN) - 0.5, INT_MIN, INT_MIN},
        {"INT_MIN - 1", double(INT_MIN) - 1.0, std::nullopt, INT_MIN},
        {"huge", 1e300, std::nullopt, INT_MAX},
        {"huge negative", -1e300, std::nullopt, INT_MIN},
        {"NaN", kNaN, std::nullopt, 0},
        {"negative NaN", -kNaN, std::nullopt, 0},
        {"+inf", kInf, std::nullopt, INT_MAX},
        {"-inf", -kInf, std::nullopt, INT_MIN},
        {"smallest subnormal", std::numeric_limits<double>::denorm_min(), 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Kernel::ToIntChecked(c.v), c.checked) << c.name;
        EXPECT_EQ(Kernel::ClampToInt(c.v), c.clamped) << c.name;
    }
}
