#pragma once

#include <vector>

#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/mfc/CString.h"

// The family of a font, in the high nibble of LOGFONT::lfPitchAndFamily.
constexpr BYTE FF_DONTCARE = 0x00;
constexpr BYTE FF_ROMAN = 0x10;
constexpr BYTE FF_SWISS = 0x20;
constexpr BYTE FF_MODERN = 0x30;
constexpr BYTE FF_SCRIPT = 0x40;
constexpr BYTE FF_DECORATIVE = 0x50;
// The pitch, in the low bits.
constexpr BYTE DEFAULT_PITCH = 0;
constexpr BYTE FIXED_PITCH = 1;
constexpr BYTE VARIABLE_PITCH = 2;

class VCFont;

// Lookups of the fonts installed on this machine.
class VCInstalledFonts
{
public:
    // The logical font of the installed family (its first font file, at 10
    // points), with the pitch and family read from the file's own tables;
    // false when no font of that family is installed. Answers are kept
    // until ForgetLogFonts, so a page export asks fontconfig once a family.
    static bool GetLogFont(const CString& family, LOGFONT& font);
    // Fonts were installed or removed: GetLogFont asks fontconfig again.
    static void ForgetLogFonts();
    // The pitch and family byte of a font file's bytes (a TrueType or
    // OpenType font, or the first font of a collection); FF_DONTCARE with
    // DEFAULT_PITCH when the tables cannot be read.
    static BYTE ReadPitchAndFamily(const QByteArray& fontFile);

    // Every installed family once, in fontconfig's order, listed afresh.
    static std::vector<VCFont> GetAll();
    // The family of that name (ignoring case); false when not installed.
    static bool Find(const CString& face, VCFont& font);
    // Find, with the weights and slants of the family's faces added.
    static bool FindWithWeights(const CString& face, VCFont& font);
    static bool HasFont(const CString& face);
};

// The installed faces a page may name as they are: not raster, not of the
// OEM character set, web export strategy 1.
std::vector<CString> GetWebSafeFonts();
// The same test with strategy 1 or 2: also the symbol faces, whose text is
// published as a picture, so that no visitor lacks them.
std::vector<CString> GetWebUsableFonts();
