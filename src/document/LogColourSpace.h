#pragma once

#include <cstdint>

#include "platform/mfc/CString.h"

// A colour space as the colour-management layer describes one: the record
// tag, its version and size, the kind of space, the rendering intent and the
// profile file (empty for a built-in space).
struct LogColourSpace
{
    static constexpr std::uint32_t kSignature = 0x50534F43; // "PSOC", read as "COSP"
    static constexpr std::uint32_t kVersion = 0x400;
    static constexpr std::uint32_t kSize = 588;
    static constexpr std::uint32_t kTypeSRGB = 0x73524742; // "sRGB", read as "BGRs"
    static constexpr std::int32_t kIntentImages = 4;

    std::uint32_t signature = kSignature;
    std::uint32_t version = kVersion;
    std::uint32_t size = kSize;
    std::uint32_t type = 0;
    std::int32_t intent = kIntentImages;
    CString profile;

    // The screen's space: built-in sRGB.
    static LogColourSpace Screen() { return LogColourSpace{kSignature, kVersion, kSize, kTypeSRGB, kIntentImages, {}}; }
    // The CMYK space: the standard press profile.
    static LogColourSpace Cmyk()
    {
        return LogColourSpace{kSignature, kVersion, kSize, 0, kIntentImages, CString(u"EuroscaleCoated.icc")};
    }
};
