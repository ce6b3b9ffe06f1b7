#pragma once

#include "platform/common/VCUnit.h"
#include "platform/mfc/Types.h"

namespace VorelGDI {

// How a filter writes a picture: what its options dialog edits and what the
// filter manager renders the export with. A filter keeps one; the lists'
// settings keep them across sessions.
struct tagExportInfo
{
    enum : DWORD
    {
        TransparentColourSet = 0x01,
        // Any of these keeps an alpha channel in the picture.
        AlphaChannel = 0x01 | 0x04 | 0x10,
        // Metafile render contexts get this as their render-context flag 64.
        MetafileOption = 0x20,
        KnownOptions = 0x3F,
    };
    // 40 bits per pixel is CMYK.
    static constexpr int CMYKBitsPerPixel = 40;
    // What the stored settings may hold; a value outside refuses them.
    static constexpr int MinResolution = 1;
    static constexpr int MaxResolution = 9600;
    static constexpr int MaxRenderOption = 0xFFFF;
    static bool IsKnownDepth(int bitsPerPixel)
    {
        return bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 24 ||
               bitsPerPixel == 32 || bitsPerPixel == CMYKBitsPerPixel;
    }

    DWORD dwOptions = 0;
    int nBitsPerPixel = 24;
    // The exported area; set for each export.
    VCUnit width;
    VCUnit height;
    int nResolution = 96;
    int nRenderOption = 0;
    COLORREF crTransparent = 0xFFFFFF;
    // Bands a banded vector export is drawn in.
    int nBands = 10;

    bool HasTransparentColour() const { return (dwOptions & TransparentColourSet) != 0; }
    bool KeepsAlpha() const { return (dwOptions & AlphaChannel) != 0; }
    bool IsCMYK() const { return nBitsPerPixel == CMYKBitsPerPixel; }
    // The settings the lists keep (the area is not one of them).
    bool SameSettings(const tagExportInfo& other) const
    {
        return dwOptions == other.dwOptions && nBitsPerPixel == other.nBitsPerPixel &&
               nResolution == other.nResolution && nRenderOption == other.nRenderOption &&
               crTransparent == other.crTransparent;
    }
};

} // namespace VorelGDI
