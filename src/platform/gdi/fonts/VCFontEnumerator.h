#pragma once

#include <QByteArray>

#include <vector>

#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/mfc/CString.h"

// One font file of an installed family.
struct VCEnumeratedFont
{
    LOGFONT logFont;
    CString fullName;
    CString filePath;
    int kind = 0; // VCEmbeddedFont::Kind
};

// The fonts installed on this machine, as fontconfig lists them. A family's
// own files only: fonts the process registered privately are not listed.
class VCFontEnumerator
{
public:
    // Every font of the family (matched by any of a font's family names,
    // ignoring case), ordered by file path. Each logical font is the family
    // at 10 points with the font's weight and slant.
    static std::vector<VCEnumeratedFont> EnumerateFamily(const CString& family);
    // The kind of the family's first font; KindNotInstalled when it has none.
    static int GetFamilyKind(const CString& family);
    // Whether the family's first font has the restricted-licence bit.
    static bool IsFamilyRestricted(const CString& family);
    // The whole file; empty when it cannot be read or is larger than
    // VCEmbeddedFont::kMaxFontFileSize.
    static QByteArray ReadFontFile(const CString& path);
};
