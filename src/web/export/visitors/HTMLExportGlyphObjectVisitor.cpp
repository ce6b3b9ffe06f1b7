/*
 * Writes one object placed in HTML text as an image element within the text flow. WriteInText
 * builds a visitor around the object's glyph and walks the object; groups, logos, frames, tables
 * and artistic text go to WriteObjectAsPicture. The overridden slots answer for an object in text:
 * its pixel rectangle, its text position, the owner of its code items and its host.
 * WriteImageElement writes the markup, with a style that GetPlacementStyle works out from the
 * layout. The glyph, text object, context and layout position given at construction are shared by
 * all of this and have to outlive the walk.
 */
#include "web/export/visitors/HTMLExportGlyphObjectVisitor.h"

#include <QScopeGuard>

#include "document/DNProgress.h"

#include <algorithm>

#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "model/text/TextObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "web/export/ExportUnits.h"
#include "web/export/HTMLExport.h"
#include "web/export/HTMLExportTarget.h"
#include "web/export/HtmlEscape.h"

namespace {

// Where an object's code items go: into the page head, before the image element, after it, or
// among the attributes inside its tag.
constexpr int kPlacementHead = 6830;
constexpr int kPlacementPreamble = 6831;
constexpr int kPlacementPostamble = 6832;
constexpr int kPlacementInTag = 6838;

} // namespace

HTMLExportGlyphObjectVisitor::HTMLExportGlyphObjectVisitor(HTMLExport* exporter, int optimisation,
                                                           TextObject* textObject, GlyphObject* glyph,
                                                           CObject* context, const Story::CLayPos& position)
    : HTMLExportVisitor(exporter, optimisation), m_pTextObject(textObject), m_pGlyph(glyph), m_pContext(context),
      m_position(position)
{
}

// False only for a glyph without an object, when nothing is written; true means that the object
// was walked.
bool HTMLExportGlyphObjectVisitor::WriteInText(HTMLExport& exporter, TextObject* textObject, GlyphObject& glyph,
                                               CObject* context)
{
    DrawObject* object = glyph.GetDrawObject();
    if (!object)
        return false;
    HTMLExportGlyphObjectVisitor visitor(&exporter, GetSiteOptimisation(exporter.GetDocument()), textObject,
                                         &glyph, context, glyph.GetLayPos());
    // The object counts as one object of the page, whatever it holds.
    DNProgress& progress = exporter.GetProgress();
    progress.BeginNested();
    // The guard ends the nested count on every way out, an exception included, so the progress
    // stays balanced.
    const QScopeGuard ended([&progress] { progress.EndNested(); });
    visitor.WalkSubtree(object);
    return true;
}

bool HTMLExportGlyphObjectVisitor::HasObjectLink(const GlyphObject& glyph)
{
    return glyph.GetDrawObject() && glyph.GetDrawObject()->GetHyperlink();
}

// ---------------------------------------------------------------- kinds

int HTMLExportGlyphObjectVisitor::VisitGroupObject(GroupObject* group)
{
    // The visit as a plain DrawObject runs first and its result is handed to WriteObjectAsPicture;
    // the four kinds below take the same way.
    return WriteObjectAsPicture(VisitAsParent<DrawObject>(group));
}

int HTMLExportGlyphObjectVisitor::VisitLogoObject(LogoObject* logo)
{
    return WriteObjectAsPicture(VisitAsParent<DrawObject>(logo));
}

int HTMLExportGlyphObjectVisitor::VisitFrame(Frame* frame)
{
    return WriteObjectAsPicture(VisitAsParent<DrawObject>(frame));
}

int HTMLExportGlyphObjectVisitor::VisitTableObject(TableObject* table)
{
    return WriteObjectAsPicture(VisitAsParent<DrawObject>(table));
}

int HTMLExportGlyphObjectVisitor::VisitArtTextObject(ArtTextObject* text)
{
    return WriteObjectAsPicture(VisitAsParent<DrawObject>(text));
}

// ---------------------------------------------------------------- own slots

bool HTMLExportGlyphObjectVisitor::GetObjectRect(DrawObject* object, CRect& pixels, const CRect* rect, bool)
{
    // The picture is drawn where the object stands on the page; the image
    // element takes only its size, the text places it.
    RECT world = rect ? *rect : CRect(object->GetVisibleBBox(true));
    // The transform applies to a rectangle passed in as well as to the object's own box, so
    // callers give it in coordinates from before the world transform. A mirroring transform can
    // swap the edges, hence the normalising.
    object->GetWorldTransform().ApplyTo(world);
    CRect box(world);
    box.NormalizeRect();
    return ClipToPage(box, pixels, true);
}

bool HTMLExportGlyphObjectVisitor::ClipToPage(const CRect& rect, CRect& pixels, bool)
{
    // Objects in text are never clipped to the page.
    CRect used = rect;
    used.NormalizeRect();
    if (Spread* spread = GetExporter()->GetCurrentPage())
        if (spread->GetPageCount() > 0) {
            const CRect page = spread->GetPageRectChecked(0);
            // Makes the page's top left corner the origin: with the page's left at 1000, an object
            // at 1500 lands at 500. Without a current page, or with one that has no pages, the
            // coordinates stay as they are.
            used.OffsetRect(-page.left, -page.top);
        }
    pixels = RectToPixels(used);
    // Keeps at least one pixel each way, so a thin line from 10 to 10 becomes 10 to 11 and its
    // image does not get a width or height of 0.
    pixels.right = std::max(pixels.right, pixels.left + 1);
    pixels.bottom = std::max(pixels.bottom, pixels.top + 1);
    return true;
}

void HTMLExportGlyphObjectVisitor::CollectObjectsBelow(DrawObject* object, const CRect&,
                                                       std::vector<DrawObject*>& objects)
{
    // Only the page's background lies under an object in text: the text
    // around it is HTML.
    objects.push_back(object);
}

Story::CLogPos HTMLExportGlyphObjectVisitor::GetTextPosition() const
{
    return m_pGlyph ? m_pGlyph->GetLogPos() : Story::CLogPos();
}

CObject* HTMLExportGlyphObjectVisitor::GetCodeItemOwner(CObject*)
{
    // Code items belong to the context the caller gave, whichever object is asked about;
    // WriteImageElement passes it with each annotation.
    return m_pContext;
}

DrawObject* HTMLExportGlyphObjectVisitor::GetHostObject(DrawObject*)
{
    return m_pTextObject;
}

bool HTMLExportGlyphObjectVisitor::PrepareObjectCode(DrawObject*)
{
    const Story::CLogPos position = m_pGlyph ? m_pGlyph->GetLogPos() : Story::CLogPos();
    // With no place in the text there are no inline resources to copy, which counts as success.
    if (!position.HasPosition())
        return true;
    return GetExporter()->CopyInlineCodeItemResources(position);
}

bool HTMLExportGlyphObjectVisitor::IsInlineWriter() const
{
    return true;
}

// ---------------------------------------------------------------- the image element

void HTMLExportGlyphObjectVisitor::WriteImageElement(DrawObject* object, const CRect& pixels,
                                                     const CString& imagePath, bool, int flags,
                                                     const LinkAreaList*, const CString*,
                                                     const CString* extraAttributes)
{
    if (!object)
        return;
    HTMLExport* exporter = GetExporter();
    HTMLExportTarget* head = exporter->GetPageTarget();
    HTMLExportTarget* body = exporter->GetBodyTarget();
    CObject* context = GetCodeItemOwner(object);
    // One flag switches off all four placements together.
    const bool codeItems = !(flags & ElementNoCodeItems);
    const UINT codePage = exporter->GetCodePage();
    // Line ends would be spaces in the text flow: the items stand as they are.
    if (codeItems) {
        // The head is no part of the text flow, so a line end does no harm there.
        head->WriteAnnotation(DrawObjectAnnotations::Of(object), kPlacementHead, context, CString(u"\r\n"));
        body->WriteAnnotation(DrawObjectAnnotations::Of(object), kPlacementPreamble, context, CString());
    }
    bool openedLink = false;
    // WriteLinkStart tells whether it opened a link, and only then is the end written below, so
    // the tags stay paired. The extra attributes go to the link alone: without a hyperlink they
    // are not used.
    if (const Hyperlink* link = object->GetHyperlink())
        openedLink = WriteLinkStart(object, link, extraAttributes ? *extraAttributes : CString());
    // The tag stays open until the closing bracket below: whatever is written in between has to be
    // attributes, each with a space before it.
    body->WriteFormat(u"<img src=\"%s\" width=\"%d\" height=\"%d\" border=\"0\"",
                      EscapeForContext(exporter->MakeResourceUrl(imagePath), EscapeContext::Url, codePage,
                                       exporter->GetWarnings()),
                      pixels.Width(), pixels.Height());
    // The transparency work-around of old browsers was an attribute HTML 4
    // does not have: nothing is written for it.
    WriteTitleAndAlt(object, object->GetWebExportInfo(false), pixels);
    CString style = GetPlacementStyle();
    // The separator is added only after an existing style, so a cursor style standing alone does
    // not begin with a semicolon.
    if (const CString cursor = GetFormButtonCursorStyle(object); !cursor.IsEmpty())
        style += style.IsEmpty() ? cursor : u"; " + cursor;
    body->WriteFormat(u" style=\"%s\"", style);
    WriteFormButtonClick(object);
    if (codeItems)
        body->WriteAnnotationWithPrefix(CString(u" "), DrawObjectAnnotations::Of(object), kPlacementInTag,
                                        context, CString());
    body->Write(CString(u">"));
    if (openedLink)
        exporter->WriteLinkEnd();
    if (codeItems)
        body->WriteAnnotation(DrawObjectAnnotations::Of(object), kPlacementPostamble, context, CString());
}

// Chooses among three placements: an object that does not float sits on the baseline, a floating
// one in a frame with a known line and column becomes a CSS float, and any other floating one is
// positioned absolutely. Without a glyph or its object the style is empty.
CString HTMLExportGlyphObjectVisitor::GetPlacementStyle() const
{
    CString style;
    if (!m_pGlyph || !m_pGlyph->GetDrawObject())
        return style;
    const CRect r = m_pGlyph->GetObjectBounds();
    const CRect m = m_pGlyph->ScaledMargins(m_position);
    // Takes 64-bit values, as the differences below are widened before subtracting and so cannot
    // overflow an int.
    const auto px = [](long long units) { return UnitsToPixels(units); };
    if (!m_pGlyph->GetSettings().isFloating) {
        // A browser stands an image's bottom margin on the raised baseline:
        // the margin is counted in, so the picture's own bottom falls where
        // the layout has it.
        const int baseline = m_position.HasPosition() ? m_position.GetPos().y : r.bottom + m.bottom;
        // Positive values raise the image: with a baseline of 1000, a bottom of 900 and a bottom
        // margin of 40, it goes up by 60 units. Without a layout position the baseline was set to
        // make this 0. CSS reads the margins as top, right, bottom, left.
        style.Format(u"vertical-align:%dpx; margin:%dpx %dpx %dpx %dpx",
                     px((long long)baseline - r.bottom - m.bottom), px(m.top), px(m.right), px(m.bottom), px(m.left));
        return style;
    }
    const auto* frame = dynamic_cast<const Frame*>(m_pTextObject);
    const Story::CLinePart* line = m_position.GetLine();
    const Story::CColumn* column = m_position.GetColumn();
    if (frame && frame->GetColumnCount() >= 1 && line && column) {
        // A browser puts a float's top at the top of the line it is met on,
        // words before it on the line or not: the margin is counted from
        // there.
        const CRect l = line->GetLineRect();
        const int y0 = l.top;
        // The object floats to the side with the smaller gap: on a line from 0 to 1000, an object
        // from 700 to 900 has gaps of 700 and 100 and goes right. Equal gaps go right too.
        const bool right = (long long)r.left - l.left >= (long long)l.right - r.right;
        // The engine gives no indented area of its own: the column's box.
        const CRect k = column->GetFlowBox();
        // On the side it floats to, the margin is the distance to the column's edge: with the
        // column ending at 1000 and the object at 900, the right margin is 100 units. The side
        // facing the text keeps the glyph's own scaled margin. The top margin is negative if the
        // object starts above the line.
        style.Format(u"float:%s; margin:%dpx %dpx %dpx %dpx", CString(right ? u"right" : u"left"),
                     px((long long)r.top - y0), px(right ? (long long)k.right - r.right : m.right), px(m.bottom),
                     px(right ? m.left : (long long)r.left - k.left));
        return style;
    }
    // Reached when the text object is no frame, or when the line or column is unknown. Offsets
    // count from the text object's box: a box top of 200 and an object top of 350 give 150 units.
    // They fit only where the browser positions against that same box.
    const CRect box = m_pTextObject ? CRect(m_pTextObject->GetVisibleBBox(true)) : CRect();
    style.Format(u"position:absolute; top:%dpx; left:%dpx", px((long long)r.top - box.top),
                 px((long long)r.left - box.left));
    return style;
}
