#pragma once

#include "model/text/SimpleTextSelectionHighlighter.h"
#include "platform/geom/V2DLtGeneral.h"

class DrawObject;
class ITileEngine;
class PathTextCurve;

// Highlights selected text that lives in page objects (frames, art text,
// path text, table cells): each column is drawn in the place, rotation and
// clip of the object that shows it, only on spreads the view shows, and
// the objects standing in the selected text get their boxes highlighted.
class TextSelectionHighlighter : public SimpleTextSelectionHighlighter
{
public:
    TextSelectionHighlighter(VorelGDI::CRenderContextStack& stack, ITileEngine* tileEngine, bool filled);

    void VisitColumnRange(Story::CColumn& column, int firstLine, int first, int lastLine, int end) override;
    void VisitColumnRect(Story::CColumn& column, const CRect& rect) override;
    void VisitLine(const Story::CLinePart& line, int first, int end) override;
    using SimpleTextSelectionHighlighter::VisitLine;

    // The object's box in its own place; nothing for an object on no
    // layer or on a spread the view does not show.
    void HighlightObject(DrawObject* object);
    // The boxes of the objects placed in the range of the column.
    void HighlightAnchoredObjects(Story::CColumn& column, int firstLine, int first, int lastLine, int end);

private:
    // The object that shows the column and the transform from the column
    // into it; false when the column shows in no object (a table column
    // outside a cell, path text without its curve).
    bool FindColumnObject(Story::CColumn& column, DrawObject*& object, V2DLtGeneral& extra);
    bool IsShown(DrawObject* object) const;
    // Opens the spread's, the object's and the extra transform, and the
    // object's clip, around the drawing.
    template <typename Draw> void InObjectSpace(DrawObject* object, const V2DLtGeneral& extra, Draw&& draw);

    ITileEngine* m_pTileEngine;
    PathTextCurve* m_pPathCurve = nullptr;
};
