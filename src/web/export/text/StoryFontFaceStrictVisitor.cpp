#include "web/export/text/StoryFontFaceStrictVisitor.h"

#include "platform/gdi/fonts/VCFont.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"

void StoryFontFaceStrictVisitor::VisitGlyphAtts(const Story::CGlyphAtts& atts)
{
    // Runs of a story mostly share one attribute set, and sets never change.
    if (m_bFound || &atts == m_pLastAtts)
        return;
    m_pLastAtts = &atts;
    const CString face = atts.Get(Story::GlyphString::FontName);
    const QString key = face.ToQString().toLower();
    if (m_Checked.contains(key))
        return;
    m_Checked.insert(key);
    VCFont font;
    m_bFound = VCInstalledFonts::Find(face, font) && font.GetWebExportStrategy() == VCFont::WebDrawAsPicture;
}
