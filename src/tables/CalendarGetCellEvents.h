#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/story/visitors/CVisitorGlyph.h"

namespace Story {
class CStory;
}

// The texts of the personal events a cell shows, line breaks as "\r\n".
class CalendarGetCellEvents : public Story::CVisitorGlyph
{
public:
    void VisitStory(const Story::CStory* story);
    void VisitField(Story::CGlyphField& glyph, const Story::CLogGlyphState& state) override;

    const std::vector<CString>& GetTexts() const { return m_texts; }

private:
    std::vector<CString> m_texts;
};
