/*
 * Keeps the families in a plain vector searched from the front, with names compared regardless of
 * case. Adding or removing a family can invalidate pointers that Find gave out.
 */
#include "platform/gdi/fonts/VCFontCollection.h"

#include <algorithm>

namespace {

bool SameFace(const VCFont& font, const CString& face)
{
    // The sought name is trimmed; the family's own is compared as it stands.
    return font.GetFaceName().ToQString().compare(face.ToQString().trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

const VCFont* VCFontCollection::Find(const CString& face) const
{
    for (const VCFont& font : m_fonts)
        if (SameFace(font, face))
            return &font;
    return nullptr;
}

bool VCFontCollection::Add(const VCFont& font)
{
    // A blank name is refused just like a duplicate.
    if (font.GetFaceName().ToQString().trimmed().isEmpty() || Contains(font.GetFaceName()))
        return false;
    m_fonts.push_back(font);
    return true;
}

bool VCFontCollection::Remove(const CString& face)
{
    const auto found = std::find_if(m_fonts.begin(), m_fonts.end(), [&](const VCFont& font) { return SameFace(font, face); });
    if (found == m_fonts.end())
        return false;
    m_fonts.erase(found);
    return true;
}
