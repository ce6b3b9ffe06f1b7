/*
 * Keeps a repeating area's rectangle, its tiling and its stored forms in step. FitToRect and
 * ApplyTransform change the rectangle and then call UpdateLayout, which hands the world box and
 * the pages of the surrounding spread to the layout manager and has the tiles recounted. Both
 * stored forms carry the tiling, the inner spread and the merge part, though in different orders,
 * and reading also replaces the cached document and names the area as the tiling's owner again. On
 * screen the content is drawn between a captioned box, whose text comes from the tile counts, and
 * a form marker.
 */
#include "model/merge/MergeArea.h"

#include "model/IDornelDoc.h"
#include "model/PropertyFunctions.h"
#include "model/Spread.h"
#include "model/kinds/KindCapabilities.h"
#include "model/visitors/VisitAccept.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/render/CBrushSession.h"
#include "platform/gdi/render/CPenSession.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/kernel/IDocument.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_SERIAL(MergeArea, InnerSpread, VERSIONABLE_SCHEMA | 10)
TESSARY_KIND_CAPABILITIES(MergeArea, .ExportsAsGraphic = No, .SuitsFixedGraphic = No,
                          .HasOnlyUnrotatedContent = Yes, .CanRotate = No, .CanHaveLineAndBorder = No,
                          .CanHaveBorder = No, .CanHaveLineStyle = No, .CapabilityN = No);

TESSARY_VISIT_ACCEPT(MergeArea)

namespace {

// 2 added the merge part.
constexpr int kSchema = 2;
// Archives of a lower schema have no merge part after the inner spread, so it must not be read
// from them.
constexpr int kFirstMergeObjectSchema = 2;
// Draw modes that print or make print pictures show the content alone.
constexpr int kDrawModePrintPicture = 4;
constexpr int kBoxPenWidth = 500;
// The pen runs centred on the rectangle's edge, so drawing it 500 / 2 = 250 further in keeps the
// whole line within the area's box.
constexpr LONG kBoxInset = kBoxPenWidth / 2;
constexpr BYTE kBoxOpacity = 192;
// Negative, as LOGFONT has it, to give the height of the characters rather than of the line cell.
constexpr LONG kCaptionFontHeight = -16000;
const char16_t kEllipsis[] = u"...";

// Null when the node has no session or the session's document is of another kind; reading
// properties then caches that null.
IDornelDoc* DocumentOf(IClassProperty* node)
{
    const VCClassPropertySession* session = node->GetSession();
    return session ? dynamic_cast<IDornelDoc*>(session->GetDocument()) : nullptr;
}

// The text, or as much of it as fits the width followed by an ellipsis.
CString FitWithEllipsis(const VorelGDI::CRenderContextStack& context, const CString& text, LONG width)
{
    if (context.GetTextExtent(text).cx <= width)
        return text;
    const QString& whole = text.ToQString();
    // Drops one more character from the end each round and measures the rest together with the
    // ellipsis. Trimming keeps a blank from standing before the dots, and length 0 tries the
    // ellipsis alone.
    for (qsizetype length = whole.size() - 1; length >= 0; --length) {
        const CString shortened(whole.left(length).trimmed() + QString::fromUtf16(kEllipsis));
        if (context.GetTextExtent(shortened).cx <= width)
            return shortened;
    }
    // Not even the ellipsis fits, or the width is negative; RenderBox then draws no caption.
    return CString();
}

} // namespace

// The layout manager's constructor only stores the pointer to this area, so the area is not used
// before it is complete.
MergeArea::MergeArea(IDornelDoc* document)
    : InnerSpread(document), m_pCachedDocument(document), m_LayoutManager(document, this)
{
}

MergeArea::~MergeArea() = default;

void MergeArea::SetDocument(IDornelDoc* document)
{
    InnerSpread::SetDocument(document);
    m_LayoutManager.SetOwner(this);
}

void MergeArea::UpdateLayout()
{
    // This is the page spread around the area, not the area itself, although an area is a Spread
    // too.
    auto* spread = dynamic_cast<Spread*>(GetSpread());
    if (!spread)
        return;
    // World coordinates, because the tile is compared with page and margin rectangles. Tile and
    // pages must all be set before the fit at the end, which reads them.
    m_LayoutManager.SetTile(GetWorldBBox());
    // Pages the spread no longer has would still count as touched.
    m_LayoutManager.SetPageCount(spread->GetPageCount());
    for (int i = 0; i < spread->GetPageCount(); ++i)
        m_LayoutManager.SetPage(i, spread->GetPageRect(i), spread->GetMarginRect(i));
    m_LayoutManager.FitLayoutToMargins();
}

// ---------------------------------------------------------------- stored forms

void MergeArea::Serialize(CArchive& ar)
{
    // The order of the calls is the archive format: schema, tiling, inner spread, merge part.
    // Changing it would make existing archives unreadable.
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    m_LayoutManager.Serialize(ar);
    InnerSpread::Serialize(ar);
    if (!ar.IsStoring())
        m_pCachedDocument = dynamic_cast<IDornelDoc*>(ar.m_pDocument);
    // The owner is not part of the tiling's archive form, so it is set again here.
    m_LayoutManager.SetOwner(this);
    if (ar.IsStoring() || schema >= kFirstMergeObjectSchema)
        SerializeMergeObject(ar);
}

// The first part that fails ends the exchange with false, and whatever was read before it stays in
// place.
bool MergeArea::ExchangeProperties(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        if (!WriteEmbeddedProperties(node, &m_LayoutManager, u"LayoutManager"))
            return false;
    } else {
        m_pCachedDocument = DocumentOf(node);
        // An area stored without its tiling keeps the default one.
        if (IClassProperty* layout = node->FindChild(u"LayoutManager"))
            if (!m_LayoutManager.SetProperties(layout))
                return false;
        m_LayoutManager.SetOwner(this);
    }
    if (!ExchangeMergeObjectProperties(ex))
        return false;
    return InnerSpread::ExchangeProperties(ex);
}

// ---------------------------------------------------------------- tree

Tree* MergeArea::RelinkChildren()
{
    Tree* answer = InnerSpread::RelinkChildren();
    // The area has no document of its own to answer with, so the parent is asked when the
    // surrounding spread gives none.
    IDornelDoc* document = GetDocument();
    if (!document)
        if (DrawObject* parent = GetParentDrawObject())
            document = parent->GetDocument();
    // An area on no document's page keeps the one it had.
    if (document)
        m_pCachedDocument = document;
    return answer;
}

TreeConnection* MergeArea::Disconnect()
{
    // The cache must not outlive the link to the page; RelinkChildren fills it again once a
    // document can be found.
    m_pCachedDocument = nullptr;
    return InnerSpread::Disconnect();
}

// Does nothing and does not pass the call on, so the base's handling of a removal does not run for
// an area.
void MergeArea::OnRemovedFromDocument()
{
}

// ---------------------------------------------------------------- geometry

void MergeArea::FitToRect(const CRect& rect, bool)
{
    // The extent goes into the size and the position alone into the transform, which replaces any
    // earlier one. A rectangle from (1000, 2000) to (5000, 8000) gives a size of 4000 by 6000 and
    // a shift of (1000, 2000). UpdateLayout comes last because it reads the world box that results
    // from both.
    SetSize(CSize(rect.Width(), rect.Height()));
    SetTransform(V2DLtGeneral(V2DLtTranslate(rect.left, rect.top)));
    InvalidateBounds(InvalidateDelay);
    UpdateLayout();
}

void MergeArea::ApplyTransform(const V2DLtGeneral& transform, int flags)
{
    // An identity leaves the rectangle where it is, so the tile counts are not worked out again
    // either.
    if (transform.IsIdentity())
        return;
    InnerSpread::ApplyTransform(transform, flags);
    UpdateLayout();
}

CString MergeArea::GetDescription() const
{
    return LoadResString(IdsDescription);
}

// ---------------------------------------------------------------- drawing

int MergeArea::Render(VorelGDI::CRenderContextStack& context)
{
    const int mode = context.GetDrawMode();
    if (mode == VorelGDI::CRenderContext::DrawModePrint || mode == kDrawModePrintPicture || context.IsPrinterDC())
        return InnerSpread::Render(context);
    // The box goes first so that it lies under the content, the form marker last so that it lies
    // over it. The result is that of the content alone.
    RenderBox(context);
    const int result = InnerSpread::Render(context);
    RenderFormMarker(context);
    return result;
}

void MergeArea::RenderBox(VorelGDI::CRenderContextStack& context)
{
    CRect box = GetBBox(true);
    box.DeflateRect(kBoxInset, kBoxInset);
    {
        // The inner block ends the pen and brush sessions before the clip area is pushed, so they
        // do not reach the text below.
        const VorelGDI::CPenSession pen(context, VorelGDI::CFillSolid(VorelGDI::MakeColourWord(0, 0, 0)),
                                        VorelGDI::CTransparencyNone(), VorelGDI::CLineStyleSolid(kBoxPenWidth));
        const VorelGDI::CBrushSession brush(context, VorelGDI::CFillSolid(VorelGDI::MakeColourWord(255, 255, 255)),
                                            VorelGDI::CTransparencyFlat(kBoxOpacity));
        context.Rectangle(box);
    }
    // Cuts off corner texts that are larger than the box.
    context.PushClipArea(box);

    const CSize layout = m_LayoutManager.GetTileLayout();
    CString corner;
    CString caption;
    // An extended page names only the columns, since its rows go on for as long as there are
    // records. Otherwise 3 across and 2 down give "3x2" in the corners.
    if (m_LayoutManager.GetExtendPage()) {
        corner.Format(LoadResString(IdsCornerExtended), layout.cx);
        caption.Format(LoadResString(IdsCaptionExtended), layout.cx);
    } else {
        corner.Format(u"%dx%d", layout.cx, layout.cy);
        caption.Format(LoadResString(IdsCaptionTiled), layout.cx, layout.cy);
    }

    LOGFONT font = GetDefaultGuiFont();
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfHeight = kCaptionFontHeight;
    context.PushFont(font);
    // Text is painted with the brush: black, over the box.
    context.PushBrush(VorelGDI::CFillSolid(VorelGDI::MakeColourWord(0, 0, 0)));
    using Stack = VorelGDI::CRenderContextStack;
    context.TextOutW(CPoint(box.left, box.top), corner, Stack::AlignLeft | Stack::AlignTop);
    context.TextOutW(CPoint(box.right, box.bottom), corner, Stack::AlignRight | Stack::AlignBottom);
    const LONG cornerWidth = context.GetTextExtent(corner).cx;
    // The caption gets what the two corner texts leave free: a box 20000 wide with corners of 3000
    // leaves 14000. Corners wider than half the box make the width negative, and the caption is
    // left out.
    CRect middle = box;
    middle.left += cornerWidth;
    middle.right -= cornerWidth;
    const CString fitted = FitWithEllipsis(context, caption, middle.Width());
    if (!fitted.IsEmpty())
        context.TextOutW(middle.CenterPoint(), fitted, Stack::AlignCentre | Stack::AlignMiddle);
    // Undone in the reverse order of the pushes; a return added above would have to do the same.
    context.PopBrush();
    context.PopFont();
    context.PopClipArea();
}

// Replaces the base's highlight with nothing.
void MergeArea::RenderHighlight(VorelGDI::CRenderContextStack&)
{
}
