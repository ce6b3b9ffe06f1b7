#pragma once

#include <memory>

#include "platform/story/visitors/CVisitorGlyph.h"

namespace Story {
class CSelection;
class CStory;
} // namespace Story
namespace Table {
class CCell;
}

// Walks one calendar cell's story and selects its date or event fields,
// each as a whole with what belongs to it before.
class CalendarFieldVisitor : public Story::CVisitorGlyph
{
public:
    CalendarFieldVisitor();
    ~CalendarFieldVisitor() override;

    // The selection of the cell's fields; it lives as long as the visitor.
    Story::CSelection& Select(Table::CCell* cell);
    Story::CSelection& GetSelection() const { return *m_selection; }

    void VisitField(Story::CGlyphField& glyph, const Story::CLogGlyphState& state) override;

protected:
    virtual bool Takes(const Story::CGlyphField& glyph) const = 0;
    // Where a taken field's range starts: the blanks before it, or (for the
    // events deleter) the paragraph end before it.
    virtual bool StartsAtParagraphEnd() const { return false; }

private:
    std::unique_ptr<Story::CSelection> m_selection;
    Story::CStory* m_pStory = nullptr;
    int m_nPara = 0;
    int m_nGlyph = 0;
};
