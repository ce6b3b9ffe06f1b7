#pragma once

#include <vector>

#include "platform/gdi/VCFont.h"
#include "platform/mfc/CString.h"

// The font families installed on this machine, one entry a family in
// fontconfig's order, listed afresh on each call.
class VCInstalledFonts
{
public:
    static std::vector<VCFont> GetAll();
    // The family of that name (ignoring case); false when not installed.
    static bool Find(const CString& face, VCFont& font);
    static bool HasFont(const CString& face);
};

// The installed faces a page may name as they are: not raster, not of the
// OEM character set, web export strategy 1.
std::vector<CString> GetWebSafeFonts();
