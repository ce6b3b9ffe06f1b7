#pragma once

#include <vector>

#include "platform/gdi/fonts/VCFont.h"
#include "platform/mfc/CString.h"

// A named list of font families, each once (letter case ignored), in the
// order they were added.
class VCFontCollection
{
public:
    VCFontCollection() = default;
    explicit VCFontCollection(const CString& name) : m_strName(name) {}

    const CString& GetName() const { return m_strName; }
    const std::vector<VCFont>& GetFonts() const { return m_fonts; }
    int GetCount() const { return int(m_fonts.size()); }
    // The family of that name; null when the collection lacks it.
    const VCFont* Find(const CString& face) const;
    bool Contains(const CString& face) const { return Find(face) != nullptr; }
    // False when the family is there already.
    bool Add(const VCFont& font);
    // False when the family was not there.
    bool Remove(const CString& face);
    void RemoveAll() { m_fonts.clear(); }

private:
    CString m_strName;
    std::vector<VCFont> m_fonts;
};
