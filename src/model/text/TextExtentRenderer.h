#pragma once

#include "model/text/TextRenderer.h"

// Measures how wide text is without drawing it: every flushed run adds its
// width to a running total. Tabs with a character leader add nothing.
class TextExtentRenderer : public TextRenderer
{
public:
    TextExtentRenderer() : TextRenderer(nullptr, Kernel::CPtr<ColourScheme>()) {}

    int GetWidth() const { return m_nWidth; }
    void Clear() { m_nWidth = 0; }

    // Skips empty columns, and those whose box or lines cannot show.
    void VisitColumn(Story::CColumn& column) override;

protected:
    void Flush() override;
    void DrawTextRun(const CPoint& point, const CString& text, const std::vector<int>& advances) override {}
    void DrawCharLeader(WORD character, const Story::CLogGlyphState& state) override {}
    void DrawRuleLine(Story::CColumn& column, const CRect& rect, const LineAtt& line) override {}
    void DrawSpellingMarks() override {}

private:
    int m_nWidth = 0;
};
