#include "web/export/text/TextExportDecision.h"

#include <algorithm>
#include <cstring>

#include "model/Border.h"
#include "model/DrawObject.h"
#include "model/Spread.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/WarpObject.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/arttext/ArtTextLayout.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/arttext/ArtTextRenderCheck.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/frames/CurveFrame.h"
#include "model/text/frames/Frame.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/text/attributes/LineStyleAtt.h"
#include "model/text/pathtext/PathTextObject.h"
#include "model/text/frames/ShapedFrame.h"
#include "model/text/attributes/TransparencyAtt.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/VCAssertFailed.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/CWrapShape.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/visitors/CVisitorLogical.h"
#include "platform/table/CCell.h"
#include "platform/table/CVisitorLayout.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/checks/ObjectOverlaps.h"
#include "web/export/PictureDecisions.h"
#include "web/export/text/StoryFontFaceStrictVisitor.h"

namespace {

constexpr int kTreeSingleGraphic = 2;
constexpr int kTextPicture = 1;
constexpr int kErrorConvertToGraphic = 0, kErrorIgnore = 1;
// Artistic text whose lines are stretched to the box (the layout's own
// justified alignment) cannot be reproduced by a browser.
constexpr int kArtisticJustified = 3;

bool IsExactly(const CObject* object, const char* className)
{
    return std::strcmp(object->GetRuntimeClass()->m_lpszClassName, className) == 0;
}

bool IsNoneOrSolid(const VorelGDI::CFill* fill)
{
    return !fill || fill->IsNone() || fill->GetKind() == VorelGDI::CFill::Kind::Solid;
}

bool IsNone(const VorelGDI::CFill* fill)
{
    return !fill || fill->IsNone();
}

CRect WorldBox(DrawObject* object, const CRect& local)
{
    RECT world = local;
    object->GetWorldTransform().ApplyTo(world);
    CRect box(world);
    box.NormalizeRect();
    return box;
}

// The page rectangle the object must lie within; false when there is none
// (a master object asked about without a page).
bool GetPageRectFor(DrawObject* object, Spread* page, CRect& rect)
{
    Spread* spread = page ? page : dynamic_cast<Spread*>(object->GetSpread());
    if (!spread)
        return false;
    const int index = page ? spread->GetPageIndexAt(object->GetWorldBBox(), true)
                           : spread->GetPageIndexOfObject(object, false);
    if (index < 0 || index >= spread->GetPageCount())
        return false;
    rect = spread->GetPageRect(index);
    return true;
}

bool WrapsAroundOtherObjects(Frame* frame)
{
    for (int index = 0; index < frame->GetColumnCount(); ++index)
        if (Story::CColumn* column = frame->GetColumn(index))
            for (const auto& shape : column->GetWrapShapes())
                if (shape && !shape->IsColumn())
                    return true;
    return false;
}

bool HasSingleGraphicParent(DrawObject* object)
{
    for (DrawObject* group = object->GetParentGroup(); group; group = group->GetParentGroup())
        if (WebExportInfo* info = group->GetWebExportInfo(false);
            info && info->GetTreeOutputType() == kTreeSingleGraphic)
            return true;
    return false;
}

// Finds whether a table draws a box of its own: a border, a cell fill or
// a border line (its text does not count).
class TableBoxFinder : public Table::CVisitorLayout
{
public:
    bool IsFound() const { return m_bFound; }
    void VisitTable(Table::CTable& table) override
    {
        for (auto it = table.cell_begin(); it != table.cell_end() && !m_bFound; ++it)
            VisitCell(**it);
    }
    void VisitCell(Table::CCell& cell) override
    {
        CPoint from, to;
        for (int side = 0; side < 2; ++side)
            if (cell.GetBorder(side).IsVisible() && cell.GetOwnBorderLine(side, from, to))
                m_bFound = true;
        if (!cell.IsHiddenEdgeCell() && !cell.IsBrokenInto() && !IsNone(cell.GetBrushFill()))
            m_bFound = true;
    }

private:
    bool m_bFound = false;
};

bool HasVisibleBox(TableObject* table)
{
    if (const Border* border = table->GetBorder(); border && border->IsVisible())
        return true;
    TableBoxFinder finder;
    if (CTableProxy* cells = table->GetTable(); cells && !cells->IsEmpty())
        finder.VisitTable(*cells);
    return finder.IsFound();
}

bool HasTransformedCell(TableObject* table)
{
    CTableProxy* cells = table->GetTable();
    if (!cells)
        return false;
    for (int y = 0; y < cells->GetRowCount(); ++y)
        for (int x = 0; x < cells->GetColumnCount(); ++x)
            // The cell transform places the text as well; only its turn
            // is more than a position.
            if (const Table::CCell* cell = cells->GetCell(x, y); cell && cell->GetRotation() % 36000 != 0)
                return true;
    return false;
}

// Draws nothing: notes the text fills a browser cannot paint as well as
// the text that needs glyph outlines.
class ArtTextHtmlCheck : public ArtTextRenderCheck
{
public:
    using ArtTextRenderCheck::ArtTextRenderCheck;
    bool HasPatternFill() const { return m_bPatternFill; }

protected:
    void DrawTextRun(const CPoint& point, const CString& text, const std::vector<int>& advances) override
    {
        ArtTextRenderCheck::DrawTextRun(point, text, advances);
        m_bPatternFill = m_bPatternFill || !IsNoneOrSolid(textFill.get());
    }

private:
    bool m_bPatternFill = false;
};


// Finds the first run of text formatting a browser cannot show: a text
// colour that is a pattern, transparency, an outline stroke with a colour,
// or slanted glyphs.
class UnexportableRunFinder : public Story::CVisitorLogical
{
public:
    bool IsFound() const { return m_bFound; }
    void VisitRun(Story::CParagraph& paragraph, int first, int last) override
    {
        if (m_bFound || first >= last)
            return;
        const Story::CGlyphAtts* atts = paragraph[first].GetAtts();
        m_bFound = atts && IsUnexportable(*atts);
    }

private:
    static bool IsUnexportable(const Story::CGlyphAtts& atts)
    {
        if (const auto* colour = dynamic_cast<const ColourAtt*>(atts.Get(Story::GlyphAtt::Colour));
            colour && !IsNoneOrSolid(colour->GetFill()))
            return true;
        if (const auto* transparency =
                dynamic_cast<const TransparencyAtt*>(atts.Get(Story::GlyphAtt::Transparency));
            transparency && !IsNone(transparency->GetTransparency()))
            return true;
        if (const auto* line = dynamic_cast<const LineStyleAtt*>(atts.Get(Story::GlyphAtt::OutlineStyle));
            line && line->GetLineStyle() && !line->GetLineStyle()->IsNone()) {
            const auto* colour = dynamic_cast<const ColourAtt*>(atts.Get(Story::GlyphAtt::LineColour));
            if (colour && !IsNone(colour->GetFill()))
                return true;
        }
        return atts.Get(Story::GlyphInt::Slant) != 0;
    }

    bool m_bFound = false;
};

bool HasUnexportableRun(TextObject* object)
{
    Story::CSelection selection;
    object->AddTextToSelection(&selection, 255);
    UnexportableRunFinder finder;
    finder.VisitSelection(selection);
    return finder.IsFound();
}

} // namespace

TextWalkAnswers WalkTextOf(DrawObject* object)
{
    auto* text = dynamic_cast<TextObject*>(object);
    if (!text)
        return {};
    TextWalkAnswers answers;
    StoryFontFaceStrictVisitor fonts;
    fonts.VisitAllColumns(text);
    answers.drawnFace = fonts.IsFound();
    answers.unexportableRun = (dynamic_cast<Frame*>(object) || dynamic_cast<TableObject*>(object)) &&
                              HasUnexportableRun(text);
    return answers;
}

bool ColumnHoldsVisibleText(Story::CColumn* column)
{
    if (!column)
        return false;
    // One look at the composed lines: each asks the column's lock.
    auto composed = column->GetComposed();
    if (!composed)
    {
        column->Compose(true);
        composed = column->GetComposed();
    }
    if (!composed)
        return false;
    // Glyph by glyph: a line's paragraph may be long, and only the line's
    // own glyphs matter.
    for (const Story::CLinePart& line : composed->lines)
    {
        const Story::CParagraph* paragraph = line.GetParagraph();
        if (!paragraph)
            continue;
        const int end = std::min(line.GetEnd(), paragraph->size());
        for (int i = std::max(line.GetFirst(), 0); i < end; ++i)
        {
            const Story::CGlyph* glyph = (*paragraph)[i].GetGlyph();
            if (!glyph || glyph->IsEop())
                continue;
            if (glyph->IsChar())
            {
                if (!QChar::isSpace(glyph->Get()))
                    return true;
                continue;
            }
            if (!glyph->GetText().ToQString().trimmed().isEmpty())
                return true;
        }
    }
    return false;
}

bool ArtTextNeedsDrawing(ArtTextObject* art)
{
    if (ArtTextLayout* layout = art->GetArtLayout();
        layout && layout->ArtisticAlignOveridesPara() && layout->GetArtisticAlignType() == kArtisticJustified)
        return true;
    Story::CColumn* column = art->GetArtColumn();
    if (!column)
        return false;
    if (!column->IsComposed())
        column->Compose(true);
    ArtTextHtmlCheck check(art);
    check.RenderColumn(*column);
    return check.NeedsOutlinesFound() || check.HasPatternFill();
}

bool CanExportTextAsHtml(DornelDoc* document, DrawObject* object, bool ignoreOwnBox,
                         bool ignoreExportSettings, const TextExportContext* context, Spread* page,
                         bool /*forCache*/)
{
    // 1. Kinds that are always pictures.
    if (!document || !object || DrawObject::IsKindOfNamed(object, "ThemeGraphicObject") ||
        IsExactly(object, "ShapedFrame") || IsExactly(object, "CurveFrame") ||
        IsExactly(object, "WarpObject"))
        return false;
    // 2. Text kinds.
    auto* frame = dynamic_cast<Frame*>(object);
    auto* table = frame ? nullptr : dynamic_cast<TableObject*>(object);
    ArtTextObject* art = nullptr;
    if (!frame && !table) {
        if (object->IsKindOf(RUNTIME_CLASS(PathTextObject)))
            return false;
        art = dynamic_cast<ArtTextObject*>(object);
        if (!art)
            return false;
    }
    // 3. HTML frames and tables.
    if ((frame && frame->IsHtmlText()) || (table && table->IsHtmlTable()))
        return true;
    // 4. Crops, rotation, effects, image buttons.
    if (IsRotatedOrClipped(object) || object->HasEnabledEffects())
        return false;
    if (WebFormObjectInfo* form = object->GetWebFormObjectInfo(false); form && form->GetImageButton())
        return false;
    // 5. Wholly on its page.
    if (CRect pageRect; GetPageRectFor(object, page, pageRect)) {
        const CRect box = WorldBox(object, object->GetVisibleBBox(true));
        if (box.left < pageRect.left || box.top < pageRect.top || box.right > pageRect.right ||
            box.bottom > pageRect.bottom)
            return false;
    }
    // 6. The object's own box.
    if (!ignoreOwnBox) {
        if (table && HasVisibleBox(table))
            return false;
        if (frame) {
            const VorelGDI::CFill* fill = frame->GetBrushFill();
            if (!IsNoneOrSolid(fill) || (!IsNone(fill) && !IsNone(frame->GetBrushTransparency())))
                return false;
            if (frame->GetBorder() || frame->GetFrontDecoration() || frame->GetBackDecoration())
                return false;
        }
    }
    // 7. Text flowing around other objects.
    if (frame && WrapsAroundOtherObjects(frame))
        return false;
    // 8. The page writer's context.
    if (context && (context->skip || HasSingleGraphicParent(object)))
        return false;
    // 9. The object's export settings.
    WebExportInfo* settings = object->GetWebExportInfo(false);
    if (settings && !ignoreExportSettings) {
        if (settings->GetTextExportOption() == kTextPicture)
            return false;
        if (!settings->GetErrorFree() && settings->GetErrorActionValue() == kErrorConvertToGraphic)
            return false;
        if (settings->GetWebErrorAction() != 0)
            return false;
    }
    // 10. A line round the object.
    const VorelGDI::CLineStyle& line = object->GetEffectiveLineStyle();
    if (&line != &VorelGDI::CLineStyle::GetNull() && !line.IsNone() && (!frame || !ignoreOwnBox))
        return false;
    // Steps 11 and 14 read the characters: one walk serves both.
    const TextWalkAnswers walked = context && context->walkText ? context->walkText(object) : WalkTextOf(object);
    // 11. Faces that must be drawn.
    const bool settingsConsulted = settings && !ignoreExportSettings;
    if ((!settings || !settingsConsulted || settings->GetErrorFree() ||
         settings->GetErrorActionValue() == kErrorIgnore) &&
        walked.drawnFace)
        return false;
    // 12. Cells drawn turned or skewed.
    if (table && HasTransformedCell(table))
        return false;
    // 13. Artistic text a browser cannot draw.
    if (art && ArtTextNeedsDrawing(art))
        return false;
    // 14. Character formatting a browser cannot draw.
    if (walked.unexportableRun)
        return false;
    // 15. Nothing over the text.
    return IsTextUnobstructed(document, object);
}

void CollectTextLineRects(TextObject* object, std::vector<CRect>& rects, const DrawObject* anchored)
{
    if (!object)
        return;
    Story::CLayPos anchor;
    if (const auto* glyph =
            anchored ? dynamic_cast<const GlyphObject*>(anchored->GetAnchorPlaceHolder()) : nullptr)
        anchor = glyph->GetLayPos();
    for (int index = 0; index < object->GetColumnCount(); ++index) {
        Story::CColumn* column = object->GetColumn(index);
        const auto composed = column ? column->GetComposed() : nullptr;
        if (!composed || composed->lines.empty())
            continue;
        const bool anchorColumn = anchor.HasPosition() && anchor.GetLayout() == column->GetLayout() &&
                                  anchor.GetLayout()->GetColumnOrOverflow(anchor.GetColumnIndex()) == column;
        CRect united;
        bool any = false;
        const auto add = [&](const CRect& box) {
            if (box.IsRectEmpty() && box.Width() == 0 && box.Height() == 0)
                return;
            united = any ? CRect(std::min(united.left, box.left), std::min(united.top, box.top),
                                 std::max(united.right, box.right), std::max(united.bottom, box.bottom))
                         : box;
            any = true;
        };
        for (int line = 0; line < int(composed->lines.size()); ++line) {
            const Story::CLinePart& part = composed->lines[size_t(line)];
            if (anchorColumn && line == anchor.GetLineIndex()) {
                if (anchor.GetGlyph() > part.GetFirst())
                    add(part.GetBBox(part.GetFirst(), anchor.GetGlyph()));
                if (anchor.GetGlyph() + 1 < part.GetEnd())
                    add(part.GetBBox(anchor.GetGlyph() + 1, part.GetEnd()));
            } else {
                add(part.GetBBox(part.GetFirst(), part.GetEnd()));
            }
        }
        if (any)
            rects.push_back(WorldBox(object, united));
    }
}

bool InlineObjectFitsText(DrawObject* object)
{
    const auto* glyph = object ? dynamic_cast<const GlyphObject*>(object->GetAnchorPlaceHolder()) : nullptr;
    if (!glyph)
        return true;
    std::vector<CRect> rects;
    CollectTextLineRects(glyph->GetHostTextObject(), rects, object);
    return !ObjectHitsAnyRect(object, rects);
}

bool IsTextUnobstructed(DornelDoc* document, DrawObject* object)
{
    auto* spread = object ? dynamic_cast<Spread*>(object->GetSpread()) : nullptr;
    if (!document || !object || !spread) {
        VCAssertFailed("document, object and spread", __func__, __FILE__, __LINE__);
        return true;
    }
    auto* text = dynamic_cast<TextObject*>(object);
    const CRect box = WorldBox(object, object->GetVisibleBBox(true));
    const std::vector<DrawObject*> hits = HitTestSpread(spread, box, false);
    if (!hits.empty() && hits.front() != object) {
        std::vector<CRect> lines;
        CollectTextLineRects(text, lines);
        for (DrawObject* found : hits) {
            if (found == object)
                break;
            if (!found->HasAncestor(object) && ObjectHitsAnyRect(found, lines) &&
                HTMLExportVisitor::IsMergedWithBackground(document, found))
                return false;
        }
    }
    for (Tree* child = object->GetFirstChild(); child; child = child->GetNextSibling()) {
        auto* inlineObject = dynamic_cast<DrawObject*>(child);
        const auto* glyph =
            inlineObject ? dynamic_cast<const GlyphObject*>(inlineObject->GetAnchorPlaceHolder()) : nullptr;
        if (!glyph || InlineObjectFitsText(inlineObject))
            continue;
        if (HTMLExportVisitor::IsMergedWithBackground(document, inlineObject) || !glyph->FitsInLineArea())
            return false;
    }
    return true;
}
