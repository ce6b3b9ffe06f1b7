#pragma once

#include <vector>

#include "platform/gdi/fonts/VCFont.h"

// Fonts known by name and style only (a document's missing or embedded
// fonts), one entry a face: adding a face again adds its weights to it.
class VCMissingFontCollection
{
public:
    void Add(const VCFont& font);
    // By face name, ignoring case; false when the collection lacks it.
    bool Find(const CString& face, VCFont& font) const;
    bool Contains(const CString& face) const;
    // By face name, ignoring case.
    void Sort();
    const std::vector<VCFont>& GetFonts() const { return m_fonts; }
    std::vector<CString> GetNames() const;

private:
    VCFont* FindFont(const CString& face);

    std::vector<VCFont> m_fonts;
};
