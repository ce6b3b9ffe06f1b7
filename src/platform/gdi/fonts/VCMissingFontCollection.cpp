/*
 * Holds one font per face name, compared without case, and merges the native weights of repeated
 * faces. Lookups scan the list in order; as Add keeps the faces unique, the first match is the
 * only one.
 */
#include "platform/gdi/fonts/VCMissingFontCollection.h"

#include <QString>

#include <algorithm>

namespace {

bool SameFace(const CString& a, const CString& b)
{
    return a.ToQString().compare(b.ToQString(), Qt::CaseInsensitive) == 0;
}

} // namespace

// The pointer leads into m_fonts, so it must not be kept across a push_back or a sort.
VCFont* VCMissingFontCollection::FindFont(const CString& face)
{
    for (VCFont& font : m_fonts)
        if (SameFace(font.GetFaceName(), face))
            return &font;
    return nullptr;
}

void VCMissingFontCollection::Add(const VCFont& font)
{
    VCFont* known = FindFont(font.GetFaceName());
    if (!known) {
        m_fonts.push_back(font);
        return;
    }
    // Only weight and slant pairs are merged; the entry added first otherwise stays as it is.
    for (int i = 0; i < font.GetNumNativeWeights(); ++i) {
        int weight = 0;
        bool italic = false;
        font.GetNativeWeight(i, weight, italic);
        known->AddNativeWeight(weight, italic);
    }
}

bool VCMissingFontCollection::Find(const CString& face, VCFont& font) const
{
    for (const VCFont& known : m_fonts)
        if (SameFace(known.GetFaceName(), face)) {
            font = known;
            return true;
        }
    return false;
}

bool VCMissingFontCollection::Contains(const CString& face) const
{
    VCFont unused;
    return Find(face, unused);
}

// Add appends new faces at the end, so sort again after adding.
void VCMissingFontCollection::Sort()
{
    std::stable_sort(m_fonts.begin(), m_fonts.end(), [](const VCFont& a, const VCFont& b) {
        return a.GetFaceName().ToQString().compare(b.GetFaceName().ToQString(), Qt::CaseInsensitive) < 0;
    });
}

std::vector<CString> VCMissingFontCollection::GetNames() const
{
    std::vector<CString> names;
    for (const VCFont& font : m_fonts)
        names.push_back(font.GetFaceName());
    return names;
}
