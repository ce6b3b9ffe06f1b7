/*
 * Draws the selection of text that stands in page objects. Each column is first resolved to its
 * object and an extra transform; drawing happens only when the object's spread is shown, inside a
 * nest of transforms and clip pushed on the render context stack. For path text the lookup also
 * leaves the curve in m_pPathCurve, which switches VisitLine from the base drawing to one turned
 * box per glyph, so the visiting methods clear it when a column is done. Objects placed in the
 * selected glyphs are highlighted afterwards, each in its own space.
 */
#include "model/text/TextSelectionHighlighter.h"

#include <algorithm>

#include "model/DrawObject.h"
#include "model/ITileEngine.h"
#include "model/Spread.h"
#include "model/tables/TableLayout.h"
#include "model/tables/TableObject.h"
#include "model/text/arttext/ArtTextLayout.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextObject.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"

namespace {

// Finds the objects placed in the glyphs it is walked over.
class AnchorVisitor : public Story::CVisitorLayout
{
public:
    explicit AnchorVisitor(TextSelectionHighlighter& highlighter) : m_highlighter(highlighter) {}
    // The range is half open and also cut at the paragraph's size: with first 3, last 9 and 7
    // glyphs, indexes 3 to 6 are looked at. A null draw object may be passed on, since
    // HighlightObject tests for it.
    void VisitRun(const Story::CLinePart& line, int first, int last) override
    {
        const Story::CParagraph& paragraph = *line.GetParagraph();
        for (int i = first; i < last && i < paragraph.size(); ++i)
            if (const auto* placed = dynamic_cast<const GlyphObject*>(paragraph[i].GetGlyph()))
                m_highlighter.HighlightObject(placed->GetDrawObject());
    }

private:
    TextSelectionHighlighter& m_highlighter;
};

} // namespace

TextSelectionHighlighter::TextSelectionHighlighter(VorelGDI::CRenderContextStack& stack, ITileEngine* tileEngine,
                                                   bool filled)
    : SimpleTextSelectionHighlighter(stack, filled), m_pTileEngine(tileEngine)
{
}

// False for a null object, an object on no spread and a missing tile engine. InObjectSpace
// dereferences all of these untested, so it may be called only after this returned true.
bool TextSelectionHighlighter::IsShown(DrawObject* object) const
{
    auto* spread = object ? dynamic_cast<Spread*>(object->GetSpread()) : nullptr;
    return spread && m_pTileEngine && m_pTileEngine->IsSpreadShown(spread);
}

template <typename Draw>
void TextSelectionHighlighter::InObjectSpace(DrawObject* object, const V2DLtGeneral& extra, Draw&& draw)
{
    VorelGDI::CRenderContextStack& stack = GetStack();
    const auto* spread = dynamic_cast<const Spread*>(object->GetSpread());
    stack.PushWorldTransform(m_pTileEngine->GetSpreadTransform(spread));
    stack.PushWorldTransform(object->GetWorldTransform());
    // Asked once, so that the pop below pairs with the push. The clip goes on before the extra
    // transform, which therefore applies to the column's drawing only; the pops run in exact
    // reverse order.
    const bool clipped = object->HasClipArea();
    if (clipped)
        stack.PushClipArea(object->GetClipArea());
    stack.PushWorldTransform(extra);
    draw();
    stack.PopWorldTransform();
    if (clipped)
        stack.PopClipArea();
    stack.PopWorldTransform();
    stack.PopWorldTransform();
}

// Besides its result this sets m_pPathCurve, which the caller must clear after drawing. On false,
// object may still be set: path text without its curve is reported that way, and VisitColumnRange
// depends on it.
bool TextSelectionHighlighter::FindColumnObject(Story::CColumn& column, DrawObject*& object, V2DLtGeneral& extra)
{
    object = nullptr;
    extra = V2DLtGeneral();
    m_pPathCurve = nullptr;
    // Without a layout this stays null, each cast below gives null and the column counts as shown
    // nowhere.
    Story::CLayout* owning = column.GetLayout() ? column.GetLayout()->GetFinalOwningLayout() : nullptr;
    if (auto* frames = dynamic_cast<FrameLayout*>(owning)) {
        object = frames->GetFrameForColumn(&column);
        return object != nullptr;
    }
    if (auto* art = dynamic_cast<ArtTextLayout*>(owning)) {
        ArtTextObject* owner = art->GetOwner();
        if (!owner)
            return false;
        object = owner;
        if (dynamic_cast<PathTextObject*>(owner)) {
            // Path text follows its curve glyph by glyph.
            m_pPathCurve = dynamic_cast<PathTextCurve*>(column.GetFrame());
            return m_pPathCurve != nullptr;
        }
        extra = V2DLtGeneral(owner->GetScale());
        return true;
    }
    if (auto* cells = dynamic_cast<TableLayout*>(owning)) {
        TableObject* table = cells->GetTableObject();
        if (!table || !cells->GetCell())
            return false;
        object = table;
        // The column is named by its index in its own layout, as the table needs to know which of
        // the cell's columns is meant.
        extra = table->GetTextTransform(Story::CLayPos(column.GetLayout(), column.GetLayout()->Find(&column), 0, 0));
        return true;
    }
    return false;
}

void TextSelectionHighlighter::VisitColumnRange(Story::CColumn& column, int firstLine, int first, int lastLine,
                                                int end)
{
    DrawObject* object = nullptr;
    V2DLtGeneral extra;
    const bool found = FindColumnObject(column, object, extra);
    // Path text without its curve shows nowhere.
    if (!found && object && dynamic_cast<PathTextObject*>(object))
        return;
    if (found && IsShown(object))
        InObjectSpace(object, extra, [&] {
            // The qualified call runs the base walk; an unqualified one would come back to this
            // override without end.
            SimpleTextSelectionHighlighter::VisitColumnRange(column, firstLine, first, lastLine, end);
        });
    m_pPathCurve = nullptr;
    // Runs after the column's transforms are popped, because each object opens its own. It also
    // runs when the column itself was not drawn, as every object gets its own IsShown test.
    HighlightAnchoredObjects(column, firstLine, first, lastLine, end);
}

void TextSelectionHighlighter::VisitColumnRect(Story::CColumn& column, const CRect& rect)
{
    DrawObject* object = nullptr;
    V2DLtGeneral extra;
    if (FindColumnObject(column, object, extra) && IsShown(object))
        InObjectSpace(object, extra, [&] { HighlightRect(rect); });
    // The lookup may have set the curve; left in place it would bend the lines of a later column.
    m_pPathCurve = nullptr;
}

void TextSelectionHighlighter::VisitLine(const Story::CLinePart& line, int first, int end)
{
    if (!m_pPathCurve) {
        SimpleTextSelectionHighlighter::VisitLine(line, first, end);
        return;
    }
    first = std::max(first, line.GetFirst());
    end = std::min(end, line.GetEnd());
    const double start = m_pPathCurve->GetStartDistance();
    const CRect content = line.GetContentRect();
    // Both are measured from the baseline: content from 100 to 1100 with the baseline at 900 gives
    // ascent 800 and descent 200, so the box below spans -800 to 200 and the height passed on is
    // 1000.
    const int ascent = line.GetBaseline() - content.top;
    const int descent = content.bottom - line.GetBaseline();
    V2DPolyPolygon boxes;
    for (int glyph = first; glyph < end; ++glyph) {
        const int advance = line.GetGlyphAdvance(glyph);
        const double x = line.GetGlyphX(glyph);
        CPoint at;
        double angle = 0;
        // A glyph the curve gives no place to gets no box; the rest of the line still does.
        if (!m_pPathCurve->GetPlacement(&at, &angle, x + start, line.GetBaseline(), advance, ascent + descent))
            continue;
        POINT box[4] = {{0, -ascent}, {advance, -ascent}, {advance, descent}, {0, descent}};
        // The box is built around the glyph's origin on the baseline, so it must be turned first
        // and moved second; the other way round it would swing about the page origin.
        V2DLtGeneral place{V2DLtRotate(angle)};
        place += V2DLtTranslate(at.x, at.y);
        place.ApplyTo(box, 4);
        boxes.AddPolygon(box, 4);
    }
    DrawPolygons(boxes);
}

void TextSelectionHighlighter::HighlightObject(DrawObject* object)
{
    if (!object || !object->GetLayer() || !IsShown(object))
        return;
    InObjectSpace(object, V2DLtGeneral(), [&] {
        const VCRect box = object->GetBBox(true);
        HighlightRect(CRect(box.left, box.top, box.right, box.bottom));
    });
}

void TextSelectionHighlighter::HighlightAnchoredObjects(Story::CColumn& column, int firstLine, int first,
                                                        int lastLine, int end)
{
    AnchorVisitor anchors(*this);
    anchors.VisitColumnRange(column, firstLine, first, lastLine, end);
}
