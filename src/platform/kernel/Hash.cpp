/*
 * Folds each UTF-16 unit into the running hash as two bytes, relying on unsigned wrap-around; an
 * empty string gives the offset basis.
 */
#include "platform/kernel/Hash.h"

namespace Kernel {

std::uint32_t GetHash(const CString& text)
{
    constexpr std::uint32_t kOffsetBasis = 2166136261u;
    constexpr std::uint32_t kPrime = 16777619u;
    std::uint32_t hash = kOffsetBasis;
    const char16_t* units = text.GetString();
    for (int i = 0; i < text.GetLength(); ++i)
    {
        for (const unsigned byte : {units[i] & 0xFFu, (units[i] >> 8) & 0xFFu})
        {
            hash ^= byte;
            hash *= kPrime;
        }
    }
    return hash;
}

} // namespace Kernel
