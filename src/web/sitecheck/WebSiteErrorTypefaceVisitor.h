#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "web/export/text/StoryAttsVisitor.h"

class DrawObject;
class TextObject;
namespace Story {
class CParagraph;
} // namespace Story

// Whether a text object still has a font its page cannot count on. In
// HTML text a bullet drawn in the bullet face is safe; in creative text
// every bullet is drawn in a symbol font and so unsafe.
class WebSiteErrorTypefaceVisitor : public StoryAttsVisitor
{
public:
    explicit WebSiteErrorTypefaceVisitor(bool htmlText = false);

    // Whether some run of the object's text uses an unsafe face, read as
    // HTML text when the object is (or when told so).
    bool HasUnsafeFont(TextObject* object);
    bool HasUnsafeFont(TextObject* object, bool htmlText);

    void VisitRun(const Story::CLinePart& line, int first, int last) override;
    bool IsFound() const { return m_bFound; }

protected:
    void VisitGlyphAtts(const Story::CGlyphAtts& atts) override;

private:
    std::vector<CString> m_Safe;
    bool m_bFound = false;
    bool m_bInBullets = false;
    bool m_bHtml;
};

// The unsafe faces of creative text, each once: those not among the usable
// faces (GetWebUsableFonts, which a scan lists once); symbol faces,
// published as pictures, count as safe here and below.
std::vector<CString> FindUnsafeCreativeFonts(DrawObject* object, const std::vector<CString>& usableFaces);
// The faces of HTML text that are not usable, runs in bulleted list
// paragraphs left out (their bullets are the page's own).
std::vector<CString> FindUnsafeHtmlTextFonts(DrawObject* object, const std::vector<CString>& usableFaces);
// The paragraph is a bulleted list paragraph.
bool IsBulletedParagraph(const Story::CParagraph& paragraph);
