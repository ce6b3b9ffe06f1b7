#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "web/export/text/StoryAttsVisitor.h"

// Lists the typefaces of the text that are not web-safe, each once.
class StoryFontFaceVisitor : public StoryAttsVisitor
{
public:
    StoryFontFaceVisitor();
    // With the faces that count as safe given.
    explicit StoryFontFaceVisitor(std::vector<CString> safeFaces);
    const std::vector<CString>& GetFoundFonts() const { return m_Found; }

protected:
    void VisitGlyphAtts(const Story::CGlyphAtts& atts) override;

private:
    std::vector<CString> m_Found;
    std::vector<CString> m_Safe;
};
