#pragma once

#include "platform/story/selection/CSelection.h"
#include "platform/story/visitors/CVHitTest.h"

class Frame;
class TableObject;

// The text position under a point of a text object: the engine's search
// over composed lines, limited to one layout while a selection is being
// extended, with inline objects hit as a whole on a plain click. Built on
// the caller's stack for one query; coordinates are the object's own.
class TextHitTest : public Story::CVHitTest
{
public:
    TextHitTest(const CPoint& point, bool extending, Story::CLayout* layout);

    void SetPlaceholderHits(bool on) { placeholderHits = on; }

    // Whether a point over the glyph's right half means after it.
    bool SplitsGlyph(const Story::CLinePart& line, int glyph) const override;
    // Strictness is also kept for the hit tests of table cells.
    void SetStrictness(int value)
    {
        strictness = value;
        Story::CVHitTest::SetStrictness(value);
    }
    // The cell under the point (the nearest one; while a selection is
    // extended, the cell of its layout), tested in the cell's own
    // coordinates, so that rotated cells hit as drawn.
    virtual void HitTestTable(TableObject* table);
    // The frame's text columns in order, then its note columns.
    virtual void HitTestFrame(Frame& frame);

    void VisitColumn(Story::CColumn& column) override;

    // Puts the caret (or the selection of the mode) at the hit; with
    // multiRange the new range joins a selection of several ranges, which
    // the caller completes (CSelection::CompleteMultiRange).
    void ApplyToSelection(Story::CSelection& selection, Story::SelectMode::Type mode, bool multiRange);

protected:
    bool IsExtending() const { return extending; }

    Story::CLayout* layout;
    bool placeholderHits = true;

private:
    CPoint point;
    bool extending;
    int strictness = 0;
};
