#include "web/export/text/StoryFontFaceVisitor.h"

#include <algorithm>
#include <utility>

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

StoryFontFaceVisitor::StoryFontFaceVisitor(std::vector<CString> safeFaces) : m_Safe(std::move(safeFaces))
{
}

void StoryFontFaceVisitor::VisitGlyphAtts(const Story::CGlyphAtts& atts)
{
    const CString face = atts.Get(Story::GlyphString::FontName);
    const QString name = face.ToQString();
    if (!Holds(m_Found, name) && !Holds(m_Safe, name))
        m_Found.push_back(face);
}
