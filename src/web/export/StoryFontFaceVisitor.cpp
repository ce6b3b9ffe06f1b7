/*
 * Gathers the font names of the visited text that are not among the web-safe fonts.
 */
#include "web/export/StoryFontFaceVisitor.h"

#include <algorithm>

#include "platform/gdi/fonts/VCInstalledFonts.h"

namespace {

bool Holds(const std::vector<CString>& list, const QString& face)
{
    return std::any_of(list.begin(), list.end(), [&](const CString& entry) {
        return entry.ToQString().compare(face, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

StoryFontFaceVisitor::StoryFontFaceVisitor() : m_Safe(GetWebSafeFonts())
{
}

void StoryFontFaceVisitor::VisitGlyphAtts(const Story::CGlyphAtts& atts)
{
    const CString face = atts.Get(Story::GlyphString::FontName);
    const QString name = face.ToQString();
    // Both lists are compared without regard to case, so after "Foo" a run in "foo" adds nothing
    // and the spelling met first is kept.
    if (!Holds(m_Found, name) && !Holds(m_Safe, name))
        m_Found.push_back(face);
}
