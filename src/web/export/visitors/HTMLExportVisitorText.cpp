// Text objects on a page: text frames, HTML frames, tables and artistic
// text, as HTML text where the text export decision allows.

#include "model/webinfo/DrawObjectAnnotations.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/objects/SiteMapNavBarObject.h"

#include <algorithm>
#include <cmath>

#include "document/DocumentKeyValues.h"
#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/StoryLayoutList.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/ColumnProxy.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "model/webinfo/NodeAnnotations.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/CFrame.h"
#include "platform/story/layout/VAlignTypes.h"
#include "platform/story/text/CParagraph.h"
#include "platform/table/CCell.h"
#include "web/export/HTMLExport.h"
#include "web/export/visitors/HTMLExportSimpleTableVisitor.h"
#include "web/export/visitors/HTMLExportSimpleTextVisitor.h"
#include "web/export/visitors/HTMLExportTableVisitor.h"
#include "web/export/HTMLExportTarget.h"
#include "web/export/visitors/HTMLExportTextVisitor.h"
#include "web/export/text/TextExportDecision.h"

namespace {

constexpr int kPlacementHead = 6830;
constexpr int kPlacementPreamble = 6831;
constexpr int kPlacementPostamble = 6832;
constexpr int kColumnPreamble = 6840;
constexpr int kColumnPostamble = 6841;
constexpr int kCellDivFlags = 6;
constexpr int kAlignRight = 2, kAlignCentre = 1;
// A browser may set text a little wider than the design. Lines end where
// the layout ends them (the text writer breaks each one), so this room on
// the side the text grows to is no wider measure: it only keeps a wider
// line from wrapping once more and pushing the text out of its box.
constexpr int kWrapAllowance = 20;
constexpr int kAlignJustified = 3;

bool IsNoneOrSolid(const VorelGDI::CFill* fill)
{
    return !fill || fill->IsNone() || fill->GetKind() == VorelGDI::CFill::Kind::Solid;
}

bool IsNone(const VorelGDI::CFill* fill)
{
    return !fill || fill->IsNone();
}

// Whether the id of a column, row or cell is written: 0 follows the site.
bool WritesId(LONG setting, bool siteDefault)
{
    return setting == 0 ? siteDefault : setting == 1;
}

// Half the leading the layout added above the first line (spread lines,
// exact or least leading, or a line-spacing factor), toward zero.
int GetFirstLineOffset(const Story::CColumn& column, const Story::CComposedColumn& composed)
{
    const Story::CLinePart& line = composed.lines.front();
    const Story::CParagraph* paragraph = line.GetParagraph();
    if (!paragraph)
        return 0;
    int offset = HTMLExportTextVisitor::GetSpreadLineGap(column, composed);
    const Story::CParaAtts& atts = *paragraph->GetAtts();
    const int kind = atts.Get(Story::ParaInt::LeadingKind);
    if (kind == Story::Leading::AtLeast || kind == Story::Leading::Exactly ||
        atts.Get(Story::ParaFloat::LineSpacing) != 1.0) {
        const int leading = int(line.GetLineRect().Height());
        const int raw = line.GetAscent() + line.GetDescent();
        offset = int((leading - raw) * 1.2 + offset);
    }
    return offset / 2;
}

// The picture of an object holds the objects standing in its text: its
// text cannot go over it as HTML without showing them twice.
bool HoldsInlineObjects(const DrawObject* object)
{
    for (const Tree* child = object->GetFirstChild(); child; child = child->GetNextSibling())
        if (const auto* node = dynamic_cast<const DrawObject*>(child); node && node->GetAnchorPlaceHolder())
            return true;
    return false;
}

} // namespace

bool HTMLExportVisitor::CanWriteTextAsHtml(DrawObject* object, bool ignoreOwnBox, bool ignoreExportSettings)
{
    if (m_nOptimisation == GroupSingleGraphic || !object)
        return false;
    // Only within a page's walk: elsewhere the document may change between asks.
    Spread* page = m_pExporter->GetCurrentPage();
    const std::tuple<const DrawObject*, const Spread*, bool, bool> key{object, page, ignoreOwnBox,
                                                                        ignoreExportSettings};
    if (m_pWalkedPage)
        if (const auto known = m_TextDecisions.find(key); known != m_TextDecisions.end())
            return known->second;
    TextExportContext context;
    if (m_pWalkedPage)
        context.walkText = [this](DrawObject* text) { return WalkTextOnce(text); };
    const bool html =
        CanExportTextAsHtml(m_pDocument, object, ignoreOwnBox, ignoreExportSettings, &context, page, m_bForCache);
    if (m_pWalkedPage)
        m_TextDecisions.emplace(key, html);
    return html;
}

TextWalkAnswers HTMLExportVisitor::WalkTextOnce(DrawObject* object)
{
    if (const auto known = m_TextWalks.find(object); known != m_TextWalks.end())
        return known->second;
    TextWalkAnswers answers;
    auto* text = dynamic_cast<TextObject*>(object);
    // As its columns are written: no other page writer reads this text.
    if (text && !m_bRelockLater && IsTextOwnedByPage(text))
        RunOutsideDrawingLock(CString(), [&] {
            answers = WalkTextOf(object);
            return true;
        });
    else
        answers = WalkTextOf(object);
    m_TextWalks.emplace(object, answers);
    return answers;
}

bool HTMLExportVisitor::IsTextOwnedByPage(TextObject* object) const
{
    // A story that runs through frames of other pages, or of a master that
    // every page shows, may be read and composed by other page writers.
    Spread* page = m_pExporter->GetCurrentPage();
    auto* frame = dynamic_cast<Frame*>(object);
    if (!frame || !page || page->IsMasterSpread() || frame->GetSpread() != page)
        return false;
    Story::CStory* story = frame->GetStory(0);
    auto* layout = dynamic_cast<FrameLayout*>(frame->GetLayout(0));
    if (!story || !layout)
        return false;
    // A frame may keep its layout itself, unlisted; any listed one must be it.
    for (const auto& listed : m_pDocument->GetTextRoot().GetStoryLayouts().GetLayouts(story))
        if (listed.get() != layout)
            return false;
    for (int index = 0; index < layout->GetFrameCount(); ++index)
        if (layout->GetFrame(index)->GetSpread() != page)
            return false;
    for (int index = 0; index < frame->GetColumnCount(); ++index)
        if (Story::CColumn* column = frame->GetColumn(index); column && !column->IsComposed())
            return false;
    // Objects in the text are drawn with it.
    return !HoldsInlineObjects(frame);
}

void HTMLExportVisitor::WriteCodeItemsBefore(DrawObject* object)
{
    CObject* context = GetCodeItemOwner(object);
    m_pExporter->GetPageTarget()->WriteAnnotation(DrawObjectAnnotations::Of(object), kPlacementHead, context,
                                                  CString(u"\r\n"));
    m_pExporter->GetBodyTarget()->WriteAnnotation(DrawObjectAnnotations::Of(object), kPlacementPreamble,
                                                  context, CString(u"\r\n"));
}

void HTMLExportVisitor::WriteCodeItemsAfter(DrawObject* object)
{
    m_pExporter->GetBodyTarget()->WriteAnnotation(DrawObjectAnnotations::Of(object), kPlacementPostamble,
                                                  GetCodeItemOwner(object), CString(u"\r\n"));
}

// ---------------------------------------------------------------- frames

int HTMLExportVisitor::VisitFrame(Frame* frame)
{
    WriteObjectComment(DrawObjectAnnotations::Of(frame));
    if (frame->GetObjectID().IsEmpty())
        frame->SetObjectID(m_pDocument->GetHtmlIds()->MakeId(frame));
    PrepareObjectCode(frame);
    if (m_nOptimisation == GroupSingleGraphic) {
        WriteAsPicture(frame, ElementNoCodeItems);
    } else if (frame->IsHtmlText()) {
        WriteHtmlTextFrame(frame);
    } else {
        WriteCodeItemsBefore(frame);
        if (CanWriteTextAsHtml(frame, false, false)) {
            WriteFrameBox(frame, frame, true);
            if (IsTextOwnedByPage(frame))
                RunOutsideDrawingLock(CString(), [&] {
                    WriteTextColumns(frame);
                    return true;
                });
            else
                WriteTextColumns(frame);
        } else if (!HoldsInlineObjects(frame) && CanWriteTextAsHtml(frame, true, false)) {
            WritePictureUnderText(frame);
        } else {
            WriteAsPicture(frame, ElementNoCodeItems);
        }
        WriteCodeItemsAfter(frame);
    }
    EndObject();
    return Visitor::SkipChildren;
}

bool HTMLExportVisitor::WriteFrameBox(Frame* frame, DrawObject* owner, bool close)
{
    const VorelGDI::CFill* fill = frame->GetBrushFill();
    const VorelGDI::CLineStyle& line = frame->GetEffectiveLineStyle();
    const VorelGDI::CFill& lineFill = frame->GetEffectiveLineFill();
    const bool html = frame->IsHtmlText();
    if (!html) {
        if (IsNone(fill) && (line.IsNone() || IsNone(&lineFill)))
            return false;
        // Our line styles are all solid strokes, so no dashed line comes
        // this far.
        if (!IsNoneOrSolid(fill) || !IsNoneOrSolid(&lineFill)) {
            WritePicture(frame, QUuid(), ElementNoCodeItems);
            return false;
        }
    }
    CRect pixels;
    if (!GetObjectRect(frame, pixels))
        return false;
    CString style(u"-moz-box-sizing:border-box;-webkit-box-sizing:border-box;box-sizing:border-box;");
    style += GetBackgroundCss(frame);
    CString overflow;
    if (html) {
        switch (frame->GetHtmlTextOverflowOption()) {
        case 1:
            break;
        case 2:
            overflow = CString(u"overflow:scroll;");
            break;
        case 3:
            overflow = CString(u"overflow:auto;");
            break;
        default:
            overflow = CString(u"overflow:hidden;");
            break;
        }
    }
    m_pExporter->BeginBorderDiv(pixels, owner ? owner : frame, html, style, GetBorderCss(frame), overflow);
    if (close)
        m_pExporter->GetBodyTarget()->Write(CString(u"</div>\r\n"));
    return true;
}

int HTMLExportVisitor::VisitSiteMapNavBarObject(SiteMapNavBarObject* map)
{
    map->UpdateGenerated();
    WriteCodeItemsBefore(map);
    for (Tree* child = map->GetFirstChild(); child; child = child->GetNextSibling()) {
        auto* frame = dynamic_cast<Frame*>(child);
        if (!frame)
            continue;
        WriteFrameBox(frame, nullptr, false);
        if (Story::CStory* story = frame->GetStory(0)) {
            HTMLExportSimpleTextVisitor text(*m_pExporter, frame, frame);
            text.WriteStory(*story, frame->GetLayout(0));
        }
        m_pExporter->GetBodyTarget()->Write(CString(u"</div>\r\n"));
    }
    WriteCodeItemsAfter(map);
    EndObject();
    return Visitor::SkipChildren;
}

void HTMLExportVisitor::WriteHtmlTextFrame(Frame* frame)
{
    WriteCodeItemsBefore(frame);
    // A frame wholly off the page gets no box, so neither its text nor the
    // box's end may be written: they would close an element of the page.
    if (!WriteFrameBox(frame, frame, false)) {
        WriteCodeItemsAfter(frame);
        return;
    }
    if (Story::CStory* story = frame->GetStory(0)) {
        HTMLExportSimpleTextVisitor text(*m_pExporter, frame, frame);
        text.SetLabelTarget(GetLabelledControlId(frame));
        text.SetObjectLink(GetLinkOfSelfOrAncestor(frame));
        text.WriteStory(*story, frame->GetLayout(0));
    }
    m_pExporter->GetBodyTarget()->Write(CString(u"</div>\r\n"));
    WriteCodeItemsAfter(frame);
}

// ---------------------------------------------------------------- artistic text

int HTMLExportVisitor::VisitArtTextObject(ArtTextObject* text)
{
    WriteObjectComment(DrawObjectAnnotations::Of(text));
    PrepareObjectCode(text);
    if (CanWriteTextAsHtml(text, false, false)) {
        WriteCodeItemsBefore(text);
        WriteTextColumns(text);
        WriteCodeItemsAfter(text);
    } else {
        WriteAsPicture(text, 0);
    }
    EndObject();
    return Visitor::SkipChildren;
}

// ---------------------------------------------------------------- tables

int HTMLExportVisitor::VisitTableObject(TableObject* table)
{
    CTableProxy* cells = table->GetTable();
    if (m_nOptimisation == GroupSingleGraphic) {
        WriteAsPicture(table, ElementNoCodeItems);
    } else if (table->IsHtmlTable()) {
        WriteTableObject(table);
    } else if (cells && !cells->IsEmpty()) {
        WriteObjectComment(DrawObjectAnnotations::Of(table));
        PrepareObjectCode(table);
        WriteCodeItemsBefore(table);
        if (!HoldsInlineObjects(table) && CanWriteTextAsHtml(table, true, false)) {
            WritePictureUnderText(table);
        } else {
            WriteAsPicture(table, ElementNoCodeItems);
        }
        WriteCodeItemsAfter(table);
    }
    EndObject();
    return Visitor::SkipChildren;
}

void HTMLExportVisitor::WritePictureUnderText(TextObject* object)
{
    m_bPictureWithoutText = true;
    WriteAsPicture(object, ElementNoCodeItems);
    auto* table = dynamic_cast<TableObject*>(object);
    if (CTableProxy* cells = table ? table->GetTable() : nullptr)
        HTMLExportTableVisitor(*this, *table).VisitTable(*cells);
    else
        WriteTextColumns(object);
    m_bPictureWithoutText = false;
}

void HTMLExportVisitor::WriteTableObject(TableObject* table)
{
    WriteObjectComment(DrawObjectAnnotations::Of(table));
    HTMLExportSimpleTableVisitor(*this, *table, false).WriteTable();
}

// ---------------------------------------------------------------- columns

CString HTMLExportVisitor::GetLabelledControlId(DrawObject* object) const
{
    auto* parent = object ? dynamic_cast<DrawObject*>(object->GetParent()) : nullptr;
    WebFormObjectInfo* role = object ? object->GetWebFormObjectInfo(false) : nullptr;
    if (!parent || !role || !role->GetLabelNextWebFormItem() || !object->CanBeFormLabel() ||
        !DrawObject::IsKindOfNamed(parent, "WebFormBaseObject"))
        return CString();
    return parent->GetObjectID();
}

void HTMLExportVisitor::WriteTextColumns(TextObject* object)
{
    for (int index = 0; index < object->GetColumnCount(); ++index)
        if (Story::CColumn* column = object->GetColumn(index))
            WriteTextColumn(object, column);
}

int HTMLExportVisitor::GetFirstBaselineShift(TextObject* object, Story::CColumn* column,
                                             const Story::CLinePart& line, int divTop)
{
    // The line's baseline and top in the object's coordinates (a cell's
    // through the cell's placing), then on the page.
    double x = line.GetX(), baseline = line.GetBaseline(), topX = line.GetX(), top = line.GetLineRect().top;
    if (auto* table = dynamic_cast<TableObject*>(object))
        if (const Table::CCell* cell = table->GetTable()->GetCell(column)) {
            cell->GetTransform().ApplyTo(x, baseline);
            cell->GetTransform().ApplyTo(topX, top);
        }
    double baselinePixels = 0, topPixels = 0;
    if (!GetPagePixelY(object, x, baseline, baselinePixels) || !GetPagePixelY(object, topX, top, topPixels))
        return 0;
    // A browser sets the first baseline a whole number of pixels below the
    // div's top, the line's ascent rounded down; the editor draws the glyphs
    // on the baseline rounded to the nearest pixel. Without this the
    // browser's text stands up to a pixel higher.
    const int browser = divTop + int(std::floor(baselinePixels - topPixels));
    const int editor = int(std::floor(baselinePixels + 0.5));
    const int shift = editor - browser;
    return std::abs(shift) <= 1 ? shift : 0;
}

void HTMLExportVisitor::WriteTextColumn(TextObject* object, Story::CColumn* column)
{
    if (!column->IsComposed())
        column->Compose();
    const auto composed = column->GetComposed();
    if (!composed || composed->lines.empty())
        return;
    const Story::CLinePart& firstLine = composed->lines.front();
    const Story::CLinePart& lastLine = composed->lines.back();
    if (composed->lines.size() == 1 && firstLine.GetFirst() == lastLine.GetEnd())
        return;

    auto* table = dynamic_cast<TableObject*>(object);
    auto* frame = dynamic_cast<Frame*>(object);
    auto* art = dynamic_cast<ArtTextObject*>(object);
    const bool htmlTable = table && table->IsHtmlTable();

    // The column's box from its first line down, in the object's own
    // coordinates (a cell's through the cell's placing).
    CRect box = column->GetFlowBox();
    box.top = std::max(box.top, firstLine.GetLineRect().top);
    const CRect lines = column->GetBBox();
    if (column->IsArtistic())
        box = lines;
    if (table)
        if (const Table::CCell* cell = table->GetTable()->GetCell(column)) {
            RECT placed = box;
            cell->GetTransform().ApplyTo(placed);
            box = CRect(placed);
            box.NormalizeRect();
        }
    CRect pixels;
    if (!GetObjectRect(object, pixels, &box))
        return;
    // A browser shares a line's extra leading out above and below its text,
    // where the layout set it all above: the div goes up by half of it.
    if (const int offset = GetFirstLineOffset(*column, *composed); offset != 0) {
        CRect raised = box;
        raised.top -= offset;
        if (CRect moved; GetObjectRect(object, moved, &raised))
            pixels.top = moved.top;
    } else if (!column->IsArtistic()) {
        pixels.OffsetRect(0, GetFirstBaselineShift(object, column, firstLine, pixels.top));
    }
    if (!column->IsArtistic()) {
        const Story::CParagraph* paragraph = firstLine.GetParagraph();
        const int align = paragraph ? paragraph->GetAtts()->Get(Story::ParaInt::Alignment) : 0;
        // Justified lines are wrapped and stretched by the browser: they
        // keep the designed measure.
        if (align == kAlignRight)
            pixels.left -= kWrapAllowance;
        else if (align == kAlignCentre) {
            pixels.left -= kWrapAllowance / 2;
            pixels.right += kWrapAllowance / 2;
        } else if (align != kAlignJustified) {
            pixels.right += kWrapAllowance;
        }
    }

    auto* proxy = dynamic_cast<ColumnProxy*>(column);
    HTMLAnnotationListOwner* columnOwner = proxy ? &proxy->GetAnnotationPart() : nullptr;
    HTMLExportTarget* body = m_pExporter->GetBodyTarget();
    if (frame) {
        body->WriteAnnotation(columnOwner, kColumnPreamble, GetCodeItemOwner(frame), CString(u"\r\n"));
    }
    LONG objectId = 0, columnId = 0, rowId = 0, cellId = 0;
    object->GetWriteIds(objectId, columnId, rowId, cellId);
    const DocumentKeyValues& site = m_pDocument->GetKeyValues();
    if (art) {
        m_pExporter->BeginObjectDiv(pixels, DrawObjectAnnotations::Of(art), art, 0, CString(), CString());
    } else if (table && !htmlTable) {
        // The div would take the table's id, which its picture has.
        m_pExporter->BeginObjectDiv(pixels, nullptr, table, 0, CString(), CString());
    } else if (frame) {
        // Ids are unique on a page: the frame's goes to its first column,
        // unless the frame's picture under the text has it; later columns,
        // the notes' columns after the text's, are named after the frame.
        int index = 0;
        while (index < frame->GetColumnCount() && frame->GetColumn(index) != column)
            ++index;
        if (index == frame->GetColumnCount())
            index = column->GetIndexInFrame();
        const bool id = (index > 0 || !m_bPictureWithoutText) && WritesId(columnId, site.m_bWriteIdColumn);
        m_pExporter->BeginObjectDiv(pixels, columnOwner, frame, id ? HTMLExport::DivWriteId : 0, CString(),
                                    CString(), index > 0 ? HTMLExportTextVisitor::MakeColumnId(frame->GetObjectID(), index) : CString());
    }

    HTMLExportTextVisitor text(*m_pExporter, object, GetCodeItemOwner(object), object->GetScale());
    text.SetLabelTarget(GetLabelledControlId(object));
    text.SetObjectLink(GetLinkOfSelfOrAncestor(object));
    text.WriteColumn(*column, pixels.Width(), frame != nullptr, table && !htmlTable);

    if (art)
        m_pExporter->EndObjectDiv(DrawObjectAnnotations::Of(art), 0);
    else if (table && !htmlTable)
        m_pExporter->EndObjectDiv(nullptr, kCellDivFlags);
    else if (frame)
        m_pExporter->EndObjectDiv(columnOwner, 0);
    if (frame)
        body->WriteAnnotation(columnOwner, kColumnPostamble, GetCodeItemOwner(frame), CString(u"\r\n"));
}
