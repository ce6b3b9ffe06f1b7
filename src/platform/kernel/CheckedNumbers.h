#pragma once

#include <concepts>
#include <optional>

// Checked arithmetic for numbers read from files: sizes, counts and
// coordinates that a hostile file can set to anything.
namespace Kernel {

// The sum or product, or nothing where it does not fit in T.
template <std::integral T>
std::optional<T> CheckedAdd(T a, T b)
{
    T out;
    if (__builtin_add_overflow(a, b, &out))
        return std::nullopt;
    return out;
}

template <std::integral T>
std::optional<T> CheckedMul(T a, T b)
{
    T out;
    if (__builtin_mul_overflow(a, b, &out))
        return std::nullopt;
    return out;
}

// v without its fraction (towards zero), or nothing for NaN, an infinity or
// a value outside the int range.
std::optional<int> ToIntChecked(double v);

// v without its fraction (towards zero), held in the int range: infinities
// and values beyond it give the nearest end, NaN gives 0.
int ClampToInt(double v);

} // namespace Kernel
