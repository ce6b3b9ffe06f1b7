// How a GlyphObject is measured, placed and drawn while its text is laid out.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include <QImage>
#include <QPainter>

#include "model/DrawObject.h"
#include "model/Spread.h"
#include "model/text/BaseLayout.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/text/pathtext/PathTextObject.h"
#include "model/text/StoryLayoutList.h"
#include "model/text/TextObject.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CTransformSession.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/kernel/CheckedNumbers.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/layout/CWrapShape.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/layout/FontProvider.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace {

// The pair spans 1073741823 + 1073741824 = 2147483647, exactly the largest int, so Width() and
// Height() of the unbounded rectangle still fit. Moving either end outward would make them
// overflow.
constexpr int kUnboundedLow = -1073741824;
constexpr int kUnboundedHigh = 1073741823;
const CRect kUnbounded(kUnboundedLow, kUnboundedLow, kUnboundedHigh, kUnboundedHigh);

// The floating marker's frame and the inline marker bitmap, in pixels.
constexpr int kFloatingMarkerW = 16, kFloatingMarkerH = 16;
constexpr int kInlineMarkerW = 16, kInlineMarkerH = 15;

// Conversions to units held in the int range; a value that is not a number
// counts as 0.
int HalfUp(double x)
{
    // Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
    return Kernel::ClampToInt(std::floor(x + 0.5));
}

int Truncate(double x)
{
    return Kernel::ClampToInt(x);
}

// Rounds to a multiple of the position's target precision. With the default rounding mode ties go
// to the even multiple: at precision 20, 50 becomes 40 and 70 becomes 80.
int Snap(double v, const Story::CLayPos& pos)
{
    // A precision of 0 or less counts as 1, which keeps the division below defined.
    const double q = std::max(pos.GetTargetPrecision(), 1);
    return Kernel::ClampToInt(std::nearbyint(std::nearbyint(v / q) * q));
}

int MulDiv(int a, int b, int c)
{
    // A zero divisor gives -1 instead of a division by zero, so a caller that cares has to tell it
    // from a real -1.
    if (c == 0)
        return -1;
    // The product is formed in double, so it cannot overflow int. The quotient is rounded to
    // nearest and then clamped: 12 * 16 / 15 is 12.8 and gives 13.
    return int(std::clamp(std::llround(double(a) * b / c), (long long)INT_MIN, (long long)INT_MAX));
}

// Bounds by the wrap rule: the box under the transform, or the wrap
// outline's box when the object wraps.
CRect BoundsUnder(DrawObject& object, const V2DLtGeneral& transform)
{
    // Wrap style 0 means that there is no outline to go by. The box is a copy, so transforming it
    // leaves the object as it was.
    if (object.GetWrapOutline().GetWrapStyle() == 0) {
        RECT box = object.GetBBox();
        transform.ApplyTo(box);
        return box;
    }
    return object.GetWrapOutline().GetOutline().GetBBox(&transform);
}

Spread* SpreadOf(TextObject* textObject)
{
    // A null text object and a spread of another class both come out as null, so callers need a
    // single test.
    return dynamic_cast<Spread*>(textObject ? textObject->GetSpread() : nullptr);
}

// The page of the spread under the text object's centre, or -1.
int PageIndexOf(TextObject* textObject, Spread* spread)
{
    if (!spread)
        return -1;
    // The box is taken through the world transform first, because the page rectangles it is tested
    // against are in the spread's coordinates.
    RECT box = textObject->GetBBox();
    textObject->GetWorldTransform().ApplyTo(box);
    const CPoint centre((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    for (int i = 0; i < spread->GetPageCount(); ++i)
        if (spread->GetPageRect(i).PtInRect(centre))
            return i;
    // A centre that lies on no page counts as being on page 0; -1 is left for a missing spread or
    // one without pages.
    return spread->GetPageCount() > 0 ? 0 : -1;
}

// A spread rectangle in the text object's own coordinates.
CRect ToTextObject(TextObject* textObject, const CRect& rect)
{
    const V2DLtGeneral world = textObject->GetWorldTransform();
    // Without an inverse there is no way back to local coordinates, so the rectangle is handed
    // back as it came.
    if (!world.IsInvertible())
        return rect;
    RECT r = rect;
    world.GetInverse().ApplyTo(r);
    return r;
}

// The column's box narrowed to the indents of the position's line: the
// room the line's paragraph gives an object kept beside its glyph.
CRect IndentedColumnArea(const Story::CLayPos& pos)
{
    const Story::CColumn* column = pos.GetColumn();
    if (!column)
        return CRect();
    CRect area = column->GetFlowBox();
    const Story::CLinePart* line = pos.GetLine();
    const Story::CParagraph* paragraph = line ? line->GetParagraph() : nullptr;
    // Without paragraph attributes there are no indents to apply, and the full flow box stands.
    if (!paragraph || !paragraph->GetAtts())
        return area;
    // The sums below run in long long so that large indents cannot overflow. In a column from 0 to
    // 1000, a left indent of 100 with a first indent of -150 gives -50 on the paragraph's first
    // line, which is held at 0; on later lines the left side is 100.
    const Story::CParaAtts& atts = *paragraph->GetAtts();
    // A hanging or negative indent stops at the column's edge.
    const long long left =
        std::max<long long>(area.left, (long long)area.left + atts.Get(Story::ParaInt::LeftIndent) +
                                           (line->StartsParagraph() ? atts.Get(Story::ParaInt::FirstIndent) : 0));
    const long long right =
        std::min<long long>(area.right, (long long)area.right - atts.Get(Story::ParaInt::RightIndent));
    // Indents wider than the column leave it as it is.
    if (left < right) {
        area.left = int(left);
        area.right = int(right);
    }
    return area;
}

// The area of a kind in the text object showing the position. The glyph's
// own area is its line's height at its place; widened, the line's indented
// column area, so that an object taller than its line can stand beside it.
CRect TextObjectArea(TextObject* textObject, const Story::CLayPos& pos, AnchorArea area, bool widen)
{
    // Kept for the fallback at the end: a case that finds nothing to measure breaks out of the
    // switch and gets the flow box of the position's own column.
    Story::CColumn* column = pos.GetColumn();
    switch (area) {
    case AnchorArea::Glyph: {
        const Story::CLinePart* line = pos.GetLine();
        if (!line)
            break;
        if (widen)
            return IndentedColumnArea(pos);
        const CPoint p = pos.GetPos();
        // The rectangle has no width: left and right are both the glyph's x. An object aligned
        // before it therefore ends at the glyph, while one aligned after it or inside left starts
        // there.
        return CRect(p.x, p.y - line->GetAscent(), p.x, p.y + line->GetDescent());
    }
    case AnchorArea::TextMargin: {
        // Joins the flow boxes of the columns that are not overflow. A null rectangle marks that
        // none has been taken yet, and if it is still null after the loop the position's own
        // column is used.
        CRect margins;
        for (int i = 0; i < textObject->GetColumnCount(); ++i)
            if (Story::CColumn* c = textObject->GetColumn(i); c && !c->IsOverflow())
                margins = margins.IsRectNull() ? c->GetFlowBox() : margins | c->GetFlowBox();
        if (!margins.IsRectNull())
            return margins;
        break;
    }
    case AnchorArea::Frame:
        return CRect(textObject->GetBBox());
    case AnchorArea::PageMargin:
    case AnchorArea::Page: {
        Spread* spread = SpreadOf(textObject);
        const int page = PageIndexOf(textObject, spread);
        // Text that stands on no page, for want of a spread or of pages, uses the frame's box in
        // place of the page.
        if (page < 0)
            return CRect(textObject->GetBBox());
        // Page rectangles are in spread coordinates, while the rest of the placement works in the
        // text object's, hence the conversion.
        return ToTextObject(textObject, area == AnchorArea::Page ? spread->GetPageRect(page)
                                                                  : spread->GetMarginRect(page));
    }
    default:
        break;
    }
    return column ? column->GetFlowBox() : CRect();
}

// A framed marker picture, drawn once and kept for the run: the floating
// one a cross, the inline one a filled square.
QImage MakeMarker(int w, int h, bool floating)
{
    QImage m(w, h, QImage::Format_ARGB32_Premultiplied);
    m.fill(Qt::transparent);
    QPainter p(&m);
    const QColor ink(0, 0, 160);
    p.setPen(ink);
    // A one-pixel pen covers one pixel more than the given width and height, so for 16 pixels the
    // frame runs from 1 to 14 and leaves a clear pixel on each side.
    p.drawRect(1, 1, w - 3, h - 3);
    if (floating) {
        p.drawLine(4, h / 2, w - 5, h / 2);
        p.drawLine(w / 2, 4, w / 2, h - 5);
    } else {
        p.fillRect(4, 4, w - 8, h - 8, ink);
    }
    return m;
}

const QImage& Marker(bool floating)
{
    static const QImage floatingMarker = MakeMarker(kFloatingMarkerW, kFloatingMarkerH, true);
    static const QImage inlineMarker = MakeMarker(kInlineMarkerW, kInlineMarkerH, false);
    return floating ? floatingMarker : inlineMarker;
}

// Whether the text object lays its text out in the layout: one of its own
// layouts, or the layout of one of its columns (a note's, a cell's).
bool LaysOutIn(const TextObject& object, const Story::CLayout* layout)
{
    // The loop has no count to stop at: it relies on GetLayout giving null past the last layout.
    for (int i = 0; const Story::CLayout* own = object.GetLayout(i); ++i)
        if (own == layout)
            return true;
    for (int i = 0; i < object.GetColumnCount(); ++i)
        if (const Story::CColumn* column = object.GetColumn(i); column && column->GetLayout() == layout)
            return true;
    return false;
}

} // namespace

TextObject* GetPositionTextObject(const Story::CLayPos& pos)
{
    const Story::CColumn* column = pos.GetColumn();
    // Overflow text is shown by no text object, so it gives null just as a missing column does.
    // Callers take null as "not on a page".
    return column && !column->IsOverflow() ? GetColumnTextObject(column) : nullptr;
}

void GlyphObject::GetTextMetrics(const Story::CGlyphAtts& atts, const Story::CStory* story, int& ascent,
                                 int& descent)
{
    // The fonts of a layout showing the story; the fixed metrics without one.
    Story::FontProvider* fonts = nullptr;
    // The first layout that has a font provider decides the metrics, even if the story is shown in
    // several.
    if (StoryLayoutList* list = story ? StoryLayoutList::Of(story->GetRoot()) : nullptr)
        for (const auto& layout : list->GetLayouts(story))
            if ((fonts = layout->GetFontProvider()))
                break;
    static Story::FixedMetricsFontProvider fixed;
    if (!fonts)
        fonts = &fixed;
    const Story::FontMetrics metrics = fonts->GetMetrics(fonts->Resolve(atts));
    ascent = metrics.ascent;
    descent = metrics.descent;
}

// Gives null when the position has no paragraph or lies past its last glyph, as at the paragraph's
// end. Callers must be ready for that.
const Story::CGlyphAtts* GlyphObject::AttsAt(const Story::CLayPos& pos) const
{
    const Story::CLogPos log = pos.GetLogPos();
    const Story::CParagraph* paragraph = log.GetParagraph();
    if (!paragraph || log.GetIGlyph() >= paragraph->size())
        return nullptr;
    return (*paragraph)[log.GetIGlyph()].GetAtts();
}

// ---------------------------------------------------------------- display

bool GlyphObject::ShowsMarker(const Story::CGlyphAtts* atts) const
{
    if (!atts)
        return false;
    // The two anchorings read different switches. An inline object is replaced by its marker,
    // while a floating one can be drawn together with its marker, since IsFloatingDisplayed does
    // not look at ShowFieldDescriptions.
    return atts->Get(m_settings.isFloating ? Story::GlyphBool::ShowFieldDescriptions
                                           : Story::GlyphBool::InlineMarker);
}

bool GlyphObject::IsInlineDisplayed(const Story::CGlyphAtts* atts) const
{
    // Missing attributes count as "displayed"; the object gives way only to an explicit
    // InlineMarker.
    return !m_settings.isFloating && !(atts && atts->Get(Story::GlyphBool::InlineMarker));
}

bool GlyphObject::IsFloatingDisplayed(const Story::CLayPos& pos) const
{
    // The engine's layouts have no "hide floating objects" flag yet.
    const Story::CGlyphAtts* atts = AttsAt(pos);
    // InlineMarker hides a floating object too, although its marker depends on the other switch.
    return m_settings.isFloating && !(atts && atts->Get(Story::GlyphBool::InlineMarker));
}

bool GlyphObject::IsDisplayed(const Story::CLayPos& pos) const
{
    // Each of the two tests checks isFloating first, so at most one of them can hold.
    return IsFloatingDisplayed(pos) || IsInlineDisplayed(AttsAt(pos));
}

// ---------------------------------------------------------------- geometry

CRect GlyphObject::GetObjectBounds() const
{
    if (!m_pObject)
        return CRect();
    return BoundsUnder(*m_pObject, m_pObject->GetLocalTransform());
}

// The factor that brings the object, margins included, to its share of the font size. With size
// 1000, inlineScale 150 and height 500 it is 1000 * 150 / 100 / 500 = 3. Floating objects and
// those not scaled with the text give 1.
double GlyphObject::InlineScaleFactor(const Story::CGlyphAtts* atts, double height) const
{
    if (m_settings.isFloating || !m_settings.isInlineScale || !atts)
        return 1.0;
    // A negative height asks for the height to be measured here, margins included. GetMarginBox
    // passes the height it already has.
    if (height < 0) {
        const CRect b = GetObjectBounds();
        const CRect m = m_pObject ? m_pObject->GetWrapOutline().GetBorders() : CRect();
        height = double(b.bottom) + m.bottom - (double(b.top) - m.top);
    }
    // An object without height cannot be scaled to a height, and dividing by it would give
    // infinity.
    if (height == 0)
        return 1.0;
    return atts->Get(Story::GlyphInt::Size) * m_settings.inlineScale / 100.0 / height;
}

CRect GlyphObject::GetMarginBox(const Story::CGlyphAtts* atts) const
{
    CRect box = GetObjectBounds();
    if (m_pObject) {
        const CRect& m = m_pObject->GetWrapOutline().GetBorders();
        box.SetRect(box.left - m.left, box.top - m.top, box.right + m.right, box.bottom + m.bottom);
    }
    // The edges are scaled about the origin, not about the box's corner, and each is cut to an
    // integer by itself. Scaled by 0.5, edges 3 and 8 become 1 and 4, so the width is 3 and not
    // 2.5. Callers that need the size should take it from this box rather than scale a width
    // themselves.
    const double s = InlineScaleFactor(atts, box.Height());
    if (s != 1.0)
        box.SetRect(Truncate(box.left * s), Truncate(box.top * s), Truncate(box.right * s),
                    Truncate(box.bottom * s));
    return box;
}

double GlyphObject::DisplayHeight(const Story::CGlyphAtts* atts) const
{
    // With text scaling the height follows from the font size alone, so the object need not be
    // measured and no box rounding enters.
    if (!m_settings.isFloating && m_settings.isInlineScale && atts)
        return atts->Get(Story::GlyphInt::Size) * m_settings.inlineScale / 100.0;
    // Null attributes make the scale factor 1, so this is the plain height with margins.
    return GetMarginBox(nullptr).Height();
}

CRect GlyphObject::ScaledMargins(const Story::CLayPos& pos) const
{
    if (!m_pObject)
        return CRect();
    // For a floating object the factor is 1 and the margins come back unchanged.
    const double s = InlineScaleFactor(AttsAt(pos), -1);
    const CRect& m = m_pObject->GetWrapOutline().GetBorders();
    return CRect(HalfUp(m.left * s), HalfUp(m.top * s), HalfUp(m.right * s), HalfUp(m.bottom * s));
}

CPoint GlyphObject::PlacedPosition(const Story::CLayPos& pos) const
{
    // A stored wrap shape means that PlaceFloating has already settled the place in this layout.
    // Its corner wins over anything worked out from the glyph.
    if (const Story::CWrapShape* shape = GetLayoutInfo(pos.GetLayout()))
        return shape->GetPolyPolygonBBox().TopLeft();
    const CPoint p = pos.GetPos();
    const CRect m = ScaledMargins(pos);
    const Story::CGlyphAtts* atts = AttsAt(pos);
    const int ascent = atts ? GetAscent(*atts) : 0;
    // From the baseline up by the ascent, then down by the relative offset and the top margin.
    // With baseline 1000, ascent 300, display height 400, offset 25 percent and margin 10, y is
    // 1000 - 300 + 100 + 10 = 810.
    return CPoint(p.x + m.left,
                  p.y - ascent + HalfUp(DisplayHeight(atts) * m_settings.inlineRelOffset / 100.0) + m.top);
}

CRect GlyphObject::GetPlacedBounds(const Story::CLayPos& pos) const
{
    if (!m_pObject)
        return CRect();
    // The visible box can reach beyond the bounds used for wrapping. It is shifted by the move
    // that takes the bounds' corner to its place, so the overhang stays: visible left -5 with
    // bounds left 0, placed at 100, gives 95.
    RECT visible = m_pObject->GetVisibleBBox();
    m_pObject->GetLocalTransform().ApplyTo(visible);
    const CPoint to = PlacedPosition(pos);
    const CRect from = GetObjectBounds();
    CRect r(visible);
    r.OffsetRect(to.x - from.left, to.y - from.top);
    return r;
}

// ---------------------------------------------------------------- metrics

int GlyphObject::GetAscent(const Story::CGlyphAtts& atts) const
{
    int a = 0, d = 0;
    GetTextMetrics(atts, GetOwnerStory(), a, d);
    // A marker or an undisplayed object takes the ascent of the surrounding text, so it does not
    // raise its line.
    if (ShowsMarker(&atts) || !IsInlineDisplayed(&atts))
        return a;
    // Ascent and descent share out the display height. With height 1000, text ascent 600, text
    // descent 200 and no relative offset, Middle gives 800 and 200, Bottom 1000 and 0, Descender
    // 800 and 200, and the default 600 and 400. Change a case here together with its partner in
    // GetDescent.
    const double h = DisplayHeight(&atts);
    switch (m_settings.inlineAlign) {
    case InlineAlign::Middle:
        return Truncate((h - a) * 0.5 + a);
    case InlineAlign::Bottom:
        return Truncate(h);
    case InlineAlign::Descender:
        // GetDescent must not call GetAscent in turn, or the two would recurse without end.
        return Truncate(h - GetDescent(atts));
    default:
        return a;
    }
}

int GlyphObject::GetDescent(const Story::CGlyphAtts& atts) const
{
    int a = 0, d = 0;
    GetTextMetrics(atts, GetOwnerStory(), a, d);
    // The inline marker stands on the baseline; the floating one covers the text's full height.
    if (ShowsMarker(&atts))
        return m_settings.isFloating ? d : 0;
    if (!IsInlineDisplayed(&atts))
        return 0;
    const int t = Truncate(DisplayHeight(&atts));
    // The offset is a percentage of the truncated display height, and moving the object down by it
    // deepens the line.
    const int o = HalfUp(t * m_settings.inlineRelOffset / 100.0);
    switch (m_settings.inlineAlign) {
    case InlineAlign::Middle:
        return o + (t - a) / 2;
    case InlineAlign::Bottom:
        return o;
    case InlineAlign::Descender:
        return o + d;
    default:
        return o + t - a;
    }
}

Story::CABCWidths GlyphObject::GetABCWidths(const Story::CGlyphAtts& atts) const
{
    if (IsInlineDisplayed(&atts) && !ShowsMarker(&atts))
        return {0, GetMarginBox(&atts).Width(), 0};
    // A floating object without a marker takes no room in its line.
    if (!ShowsMarker(&atts))
        return {};
    // The floating marker's frame is square, so its width comes out equal to the font size.
    if (m_settings.isFloating)
        return {0, MulDiv(atts.Get(Story::GlyphInt::Size), kFloatingMarkerW, kFloatingMarkerH), 0};
    int a = 0, d = 0;
    GetTextMetrics(atts, GetOwnerStory(), a, d);
    // The width keeps the bitmap's 16 to 15 proportion to the text ascent, with a tenth of it as
    // space on each side: ascent 750 gives width 800 and 80 either side.
    const int width = MulDiv(a, kInlineMarkerW, kInlineMarkerH);
    return {width / 10, width, width / 10};
}

// ---------------------------------------------------------------- settings rules

CRect GlyphObject::GetArea(const Story::CLayPos& pos, AnchorArea area, bool widen) const
{
    // Without a text object to ask, as in the overflow, each kind of area comes down to the
    // column's flow box.
    if (TextObject* textObject = GetPositionTextObject(pos))
        return TextObjectArea(textObject, pos, area, widen);
    const Story::CColumn* column = pos.GetColumn();
    return column ? column->GetFlowBox() : CRect();
}

CRect GlyphObject::KeepWithinRect(const Story::CLayPos& pos, AnchorArea area, AnchorAlign align, bool keep) const
{
    if (!keep)
        return kUnbounded;
    // An object aligned outside its area cannot be kept inside that same area, so the page margins
    // bound it instead.
    if (!IsInsideAlign(align))
        return GetArea(pos, AnchorArea::PageMargin, true);
    CRect r = GetArea(pos, area, true);
    // In the overflow the right and bottom sides are opened, while left and top still hold.
    if (!IsNormalComposition(pos)) {
        r.right = kUnboundedHigh;
        r.bottom = kUnboundedHigh;
    }
    return r;
}

bool GlyphObject::IsNormalComposition(const Story::CLayPos& pos) const
{
    // The engine's compositor has no trial or measuring passes of its own;
    // only the overflow column composes out of the normal way.
    return !pos.IsOverflow();
}

// A spread with a single page has no left-hand page. As PageIndexOf falls back to 0, a text object
// whose centre is off the pages of a facing spread counts as left-hand.
bool GlyphObject::IsOnLeftHandPage(const TextObject* textObject) const
{
    auto* object = const_cast<TextObject*>(textObject);
    Spread* spread = SpreadOf(object);
    // Of facing pages, the first of the spread is the left-hand one.
    return spread && spread->GetPageCount() > 1 && PageIndexOf(object, spread) == 0;
}

bool GlyphObject::IsMirrored(const Story::CLayPos& pos) const
{
    if (!m_settings.isMirrorFacingPages)
        return false;
    const TextObject* textObject = GetPositionTextObject(pos);
    // Overflow text has no text object here and so is not mirrored.
    return textObject && IsOnLeftHandPage(textObject);
}

AnchorAlign GlyphObject::EffectiveHAlign(const Story::CLayPos& pos) const
{
    // Overflow text has no real page or column edge to align to, so the object goes to the left
    // side whatever its settings.
    if (!IsNormalComposition(pos))
        return AnchorAlign::InsideLeft;
    if (!IsMirrored(pos))
        return m_settings.hAlign;
    // Mirroring swaps left and right within the inside pair and within the outside pair, so an
    // object inside its area stays inside. Centre has no counterpart and is kept.
    switch (m_settings.hAlign) {
    case AnchorAlign::OutsideBefore:
        return AnchorAlign::OutsideAfter;
    case AnchorAlign::OutsideAfter:
        return AnchorAlign::OutsideBefore;
    case AnchorAlign::InsideLeft:
        return AnchorAlign::InsideRight;
    case AnchorAlign::InsideRight:
        return AnchorAlign::InsideLeft;
    default:
        return m_settings.hAlign;
    }
}

AnchorAlign GlyphObject::EffectiveVAlign(const Story::CLayPos& pos) const
{
    const AnchorAlign v = m_settings.vAlign;
    // The horizontal names serve for the vertical too: InsideLeft is the top, InsideRight the
    // bottom and OutsideAfter below the area. In the overflow, the two that hang on the area's
    // bottom edge fall back to the top.
    if (!IsNormalComposition(pos) && (v == AnchorAlign::OutsideAfter || v == AnchorAlign::InsideRight))
        return AnchorAlign::InsideLeft;
    return v;
}

namespace {

// The start of an object of extent `size` aligned in [low, high).
long long AlignedBase(AnchorAlign align, long long low, long long high, long long size)
{
    // For an area from 100 to 500 and size 80, the start is 20 for OutsideBefore, 500 for
    // OutsideAfter, 420 for InsideRight, 260 for InsideCenter and 100 otherwise. An object larger
    // than the area gets a centred start before low and so overhangs both sides.
    switch (align) {
    case AnchorAlign::OutsideBefore:
        return low - size;
    case AnchorAlign::OutsideAfter:
        return high;
    case AnchorAlign::InsideRight:
        return high - size;
    case AnchorAlign::InsideCenter:
        return low + (high - size - low) / 2;
    default:
        return low;
    }
}

} // namespace

int GlyphObject::ComputeX(const Story::CLayPos& pos, const CRect& b) const
{
    const long long w = b.Width();
    // The area is taken unwidened here, so that the Glyph area gives the glyph's own x.
    // KeepWithinRect takes the widened one, which bounds the object but does not align it.
    const CRect a = GetArea(pos, m_settings.hTextArea, false);
    const long long base = AlignedBase(EffectiveHAlign(pos), a.left, a.right, w);
    const long long offset =
        m_settings.isHOffsetRel ? HalfUp(double(w) * m_settings.hRelOffset / 100.0) : m_settings.hAbsOffset;
    // On a mirrored page the offset runs the other way as well. For area 0 to 1000, width 200 and
    // offset 100, InsideLeft starts at 100; mirrored it becomes InsideRight at 800 - 100 = 700,
    // which again leaves 100 to the edge.
    return Snap(double(IsMirrored(pos) ? base - offset : base + offset), pos);
}

int GlyphObject::ComputeY(const Story::CLayPos& pos, const CRect& b) const
{
    const long long h = b.Height();
    const CRect a = GetArea(pos, m_settings.vTextArea, false);
    const long long base = AlignedBase(EffectiveVAlign(pos), a.top, a.bottom, h);
    const long long offset =
        m_settings.isVOffsetRel ? HalfUp(double(h) * m_settings.vRelOffset / 100.0) : m_settings.vAbsOffset;
    // Facing pages mirror only the horizontal, so a positive offset here means down on both pages.
    return Snap(double(base + offset), pos);
}

namespace {

// Text may measure its used extent by an object kept inside an area of
// the text itself.
bool IsIncludedInUsedExtent(bool keepWithin, AnchorAlign align, AnchorArea area)
{
    return keepWithin && IsInsideAlign(align) &&
           (area == AnchorArea::Glyph || area == AnchorArea::TextMargin || area == AnchorArea::Column);
}

} // namespace

bool GlyphObject::IncludeInUsedWidth(const Story::CLayPos& pos) const
{
    // Uses the effective alignment, so an overflow position counts as InsideLeft even when the
    // settings say outside.
    return IsIncludedInUsedExtent(m_settings.isHKeepWithin, EffectiveHAlign(pos), m_settings.hTextArea);
}

bool GlyphObject::IncludeInUsedHeight(const Story::CLayPos& pos) const
{
    return IsIncludedInUsedExtent(m_settings.isVKeepWithin, EffectiveVAlign(pos), m_settings.vTextArea);
}

// ---------------------------------------------------------------- placing

int GlyphObject::OnPlaced(const Story::CLayPos& pos)
{
    return m_settings.isFloating ? PlaceFloating(pos) : PlaceInline(pos);
}

// The result is false only when there is no object, which the callers turn into DoesNotFit. A
// position that no text object shows still counts as placed.
bool GlyphObject::PlaceObject(const Story::CLayPos& pos, int x, int y, double scale)
{
    if (!m_pObject)
        return false;
    TextObject* textObject = GetPositionTextObject(pos);
    if (!textObject) {
        // Shown nowhere now by the text object holding it (pushed into the
        // overflow): that object lets go. A layout of another view's own,
        // the story editor's, shows no page and leaves the object where the
        // page's layout put it.
        const TextObject* host = GetHostTextObject();
        // All three conditions are needed: the object has a host, the layout is of the document's
        // own kind, and the host lays out its text in it. Otherwise composing some other layout
        // would pull the object off its page.
        if (host && dynamic_cast<BaseLayout*>(pos.GetLayout()) && LaysOutIn(*host, pos.GetLayout()))
            QueueDetach();
        return true;
    }
    // From where the object's bounds stand now to (x, y), scaled about
    // there; the queue applies it after the object's own transform and
    // drops a move that changes nothing.
    const CRect from = GetObjectBounds();
    // Move the corner to the origin, scale, then move to the target; another order would scale the
    // target too. From (10, 20) to (100, 50) at scale 2, the point (15, 30) goes to (5, 10), (10,
    // 20) and ends at (110, 70).
    V2DLtGeneral change(V2DLtTranslate(-from.left, -from.top));
    change += V2DLtScale(scale);
    change += V2DLtTranslate(x, y);
    OnObjectTransformed(textObject, change);
    return true;
}

int GlyphObject::PlaceInline(const Story::CLayPos& pos)
{
    const double s = InlineScaleFactor(AttsAt(pos), -1);
    // On a path the object turns with the text.
    if (auto* pathText = dynamic_cast<PathTextObject*>(GetPositionTextObject(pos))) {
        const Story::CGlyphAtts* atts = AttsAt(pos);
        V2DLtGeneral change;
        // The path text works out the whole change itself, with ascent, advance and scale as
        // input. If it declines, the object stays where it is, and composition still goes on.
        if (m_pObject && atts &&
            pathText->PlaceGlyphObject(pos, *m_pObject, GetAscent(*atts), GetABCWidths(*atts).Advance(), s, change))
            OnObjectTransformed(pathText, change);
        return Story::OnPlacedEffect::None;
    }
    const CPoint p = PlacedPosition(pos);
    return PlaceObject(pos, p.x, p.y, s) ? Story::OnPlacedEffect::None : Story::OnPlacedEffect::DoesNotFit;
}

Kernel::CPtr<Story::CWrapShape> GlyphObject::BuildWrapShape() const
{
    // The object must not be null here; PlaceFloating has checked that before calling.
    Kernel::CPtr<Story::CWrapShape> shape(new Story::CWrapShape);
    const WrapOutline& wrap = m_pObject->GetWrapOutline();
    const V2DLtGeneral local = m_pObject->GetLocalTransform();
    const CRect box = BoundsUnder(*m_pObject, local);
    // The text goes round the bounding box, even when the object's own outline is not a rectangle.
    shape->SetRectangle(box);
    const LONG style = wrap.GetWrapStyle();
    // Style 0 has no wrapping of its own and is entered as style 2. The clamp keeps stored values
    // outside 0 to 4 from becoming invalid enum values.
    shape->SetWrapStyle(Story::WrapStyle::Type(std::clamp<LONG>(style == 0 ? 2 : style, 0, 4)));
    shape->SetWrapToSide(Story::WrapToSide::Type(std::clamp<LONG>(wrap.GetWrapToSide(), 0, 4)));
    const CRect& m = wrap.GetBorders();
    shape->SetBorders(m.left, m.top, m.right, m.bottom);
    return shape;
}

int GlyphObject::PlaceFloating(const Story::CLayPos& pos)
{
    // A shape already stored for this layout means that the object has been placed there.
    // Returning at once keeps a second pass from placing it again, so the stored shape has to be
    // gone before a new place can be found.
    if (!IsFloatingDisplayed(pos) || GetLayoutInfo(pos.GetLayout()) || !m_pObject)
        return Story::OnPlacedEffect::None;
    const CRect b = GetObjectBounds();
    const int x = ComputeX(pos, b);
    const int y = ComputeY(pos, b);
    Kernel::CPtr<Story::CWrapShape> shape = BuildWrapShape();
    const Story::CGlyphAtts* atts = AttsAt(pos);
    // The glyph's attribute overrides the object's own wrap settings, so it must come after
    // BuildWrapShape.
    if (atts && atts->Get(Story::GlyphBool::FloatingWrapOverride)) {
        shape->SetWrapStyle(Story::WrapStyle::Type(2));
        shape->SetWrapToSide(Story::WrapToSide::Type(4));
    }
    // The shape is built where the object stands now, so it is moved by the difference and not to
    // x and y directly.
    const CRect was = shape->GetPolyPolygonBBox();
    shape->Offset(x - was.left, y - was.top);
    shape->SetIsIncludeInUsedWidth(IncludeInUsedWidth(pos));
    shape->SetIsIncludeInUsedHeight(IncludeInUsedHeight(pos));
    // An object larger than the area it is kept within fits in no column
    // of this size: it stands where its settings put it, so that its frame
    // draws it and the text goes round it, rather than being left drawn
    // over the words at its glyph.
    const CRect box = shape->GetPolyPolygonBBox();
    const CRect bounds = KeepWithinBounds(pos);
    // Widened before subtracting, since sides that come from different rules or stand open could
    // lie further apart than an int can hold.
    const bool neverFits = (long long)box.Width() > (long long)bounds.right - bounds.left ||
                           (long long)box.Height() > (long long)bounds.bottom - bounds.top;
    if (TryFit(pos, *shape) || (neverFits && !pos.IsOverflow())) {
        // Read again after TryFit, which gets the shape by reference and may have moved it; the
        // object must follow the shape's final place.
        const CPoint at = shape->GetPolyPolygonBBox().TopLeft();
        if (PlaceObject(pos, at.x, at.y, 1.0)) {
            // Stored only once the object has been placed. From then on PlacedPosition and Draw
            // find the shape, and the check at the top of this method ends later calls.
            SetLayoutInfo(pos.GetLayout(), shape.get());
            return Story::OnPlacedEffect::WrapShapeStored;
        }
    }
    return Story::OnPlacedEffect::DoesNotFit;
}

CRect GlyphObject::KeepWithinBounds(const Story::CLayPos& pos) const
{
    // The stored alignment is enough on a page: mirroring does not turn an inside alignment into
    // an outside one. With only the horizontal rule on, the sides come from the area while top and
    // bottom stay unbounded.
    const CRect h = KeepWithinRect(pos, m_settings.hTextArea, m_settings.hAlign, m_settings.isHKeepWithin);
    const CRect v = KeepWithinRect(pos, m_settings.vTextArea, m_settings.vAlign, m_settings.isVKeepWithin);
    return CRect(h.left, v.top, h.right, v.bottom);
}

bool GlyphObject::TryFit(const Story::CLayPos& pos, Story::CWrapShape& shape) const
{
    // Nothing is tested in the overflow: the shape is accepted where it stands.
    if (pos.IsOverflow())
        return true;
    const Story::CColumn* column = pos.GetColumn();
    if (!column)
        return false;
    const CRect bounds = KeepWithinBounds(pos);
    // The direction in which the column may look for room; y grows downwards, so -1 means left or
    // up. A rule not listed below leaves it at (0, 0).
    CPoint direction(0, 0);
    switch (m_settings.Collision) {
    case CollisionRule::PackIntoLines:
        direction = CPoint(1, 1);
        break;
    case CollisionRule::LeftToRight:
        direction = CPoint(1, 0);
        break;
    case CollisionRule::TopToBottom:
        direction = CPoint(0, 1);
        break;
    case CollisionRule::RightToLeft:
        direction = CPoint(-1, 0);
        break;
    case CollisionRule::BottomToTop:
        direction = CPoint(0, -1);
        break;
    default:
        break;
    }
    return column->TryFitWrapShape(shape, bounds, direction, false);
}

// ---------------------------------------------------------------- boxes and drawing

void GlyphObject::AddBBox(CRect& rect, const Story::CLayPos& pos)
{
    if (!IsDisplayed(pos))
        return;
    const CRect placed = GetPlacedBounds(pos);
    // An empty rectangle is replaced, not joined, so the caller can start from a default one.
    rect = rect.IsRectEmpty() ? placed : rect | placed;
}

void GlyphObject::Draw(VorelGDI::CRenderContextStack& stack, const Story::CLayPos& pos)
{
    const Story::CGlyphAtts* atts = AttsAt(pos);
    if (IsDisplayed(pos) && m_pObject) {
        // An object that is in the tree and whose text is shown by a text object gets drawn
        // through the tree; drawing it here as well would paint it twice.
        const bool drawnByHost = m_pObject->GetParent() && GetPositionTextObject(pos);
        const Story::CWrapShape* info = GetLayoutInfo(pos.GetLayout());
        if (!drawnByHost && !(info && pos.IsOverflow())) {
            if (!m_pObject->IsPreviewUpToDate()) {
                double sx = 1.0, sy = 1.0;
                stack.GetRasterTransform().GetScale(sx, sy);
                // The preview resolution follows the current zoom: a raster scale of 0.002 gives
                // 144. It is held at 1 or more, so a vanishing scale does not ask for a resolution
                // of 0.
                const int dpi = std::max(1, int(std::lround(std::abs(sx) * 72000.0)));
                m_pObject->UpdatePreview(dpi, false);
            }
            const CPoint to = PlacedPosition(pos);
            const CRect from = GetObjectBounds();
            // The shift is pushed before the object's own transform and so acts on its result,
            // which is what GetObjectBounds measures. Swapped, the shift would itself be scaled or
            // turned.
            VorelGDI::CTransformSession place(stack, V2DLtTranslate(to.x - from.left, to.y - from.top));
            VorelGDI::CTransformSession local(stack, m_pObject->GetLocalTransform());
            m_pObject->Render(stack);
        }
    }
    // Comes after the object, so that a floating marker lies on top where both are drawn.
    if (ShowsMarker(atts))
        DrawMarker(stack, pos, atts);
}

void GlyphObject::DrawMarker(VorelGDI::CRenderContextStack& stack, const Story::CLayPos& pos,
                             const Story::CGlyphAtts* atts)
{
    // The attributes are not null here, because ShowsMarker answers false for null.
    const Story::CABCWidths w = GetABCWidths(*atts);
    const CPoint p = pos.GetPos();
    // The picture is stretched to the metrics that composition used, without the side spaces, so
    // it fills just the room the line kept for it.
    const CRect box(p.x + w.a, p.y - GetAscent(*atts), p.x + w.a + w.b, p.y + GetDescent(*atts));
    const VorelGDI::CLtBitmap marker(Marker(m_settings.isFloating));
    stack.DrawBitmap(marker, box);
}

// ---------------------------------------------------------------- helpers for commands

double GlyphObject::MaxScaleToFit(const Story::CLogRange& range) const
{
    // An object scaled with the text takes its size from the font, so there is nothing to reduce.
    if (!m_settings.isFloating && m_settings.isInlineScale)
        return 1.0;
    const CRect box = GetMarginBox(nullptr);
    const double w = box.Width(), h = box.Height();
    // The sizes are divisors further down.
    if (w <= 0 || h <= 0)
        return 1.0;
    Story::CStory* story = range.GetFrom().GetStory();
    StoryLayoutList* list = story ? StoryLayoutList::Of(story->GetRoot()) : nullptr;
    const auto layouts = list ? list->GetLayouts(story) : std::vector<Kernel::CPtr<BaseLayout>>();
    if (layouts.empty())
        return 1.0;
    BaseLayout& layout = *layouts.front();
    // The position can only be looked up in a composed layout, so this has to come before
    // MapToLayout.
    if (!layout.IsComposed())
        layout.Compose(true);
    const Story::CLayPos pos = layout.MapToLayout(range.GetFrom());
    if (!pos.HasPosition() || pos.IsOverflow())
        return 1.0;
    // The start values stand for "no limit": artistic text leaves both untouched, and the result
    // is then capped at 1.
    double rV = DBL_MAX, rH = DBL_MAX;
    // Artistic text has no height to keep within and does not wrap.
    if (!layout.IsArtistic())
        rV = KeepWithinRect(pos, m_settings.vTextArea, m_settings.vAlign, m_settings.isVKeepWithin).Height() / h;
    if (!layout.IsArtistic())
        rH = KeepWithinRect(pos, m_settings.hTextArea, m_settings.hAlign, m_settings.isHKeepWithin).Width() / w;
    // Dividing by 1.1 leaves some room to spare: an area of 550 for an object of 1000 gives 0.55 /
    // 1.1 = 0.5. An object that would just fit is reduced too, to about 0.91.
    const double k = std::min(rV, rH) / 1.1;
    return k <= 1.0 ? k : 1.0;
}

double GlyphObject::MaxScaleToFit(const Story::CSelection& selection) const
{
    // Only the first range counts, and an empty selection asks for no reduction.
    return selection.GetRangeCount() > 0 ? MaxScaleToFit(selection.GetRange(0)) : 1.0;
}

bool GlyphObject::FitsInLineArea(const Story::CLayPos& pos) const
{
    // Inline objects and those without wrapping do not push text aside, so there is nothing to
    // check.
    if (!m_settings.isFloating || !m_pObject || m_pObject->GetWrapOutline().GetWrapStyle() == 0)
        return true;
    const Story::CLinePart* line = pos.GetLine();
    const Story::CColumn* column = pos.GetColumn();
    if (!line || !column)
        return false;
    // Only objects and glyphs ignorable at a line start stand before it.
    bool lead = true;
    const Story::CParagraph& paragraph = *line->GetParagraph();
    const Story::CLayPos start = pos.GetLayout() ? pos.GetLayout()->GetWholeLineStart(pos) : pos;
    // A line broken up by wrapping consists of several parts. The scan starts at the first part
    // when it belongs to the same paragraph, since the glyph indices count within one paragraph.
    const int from = start.GetLine() && start.GetLine()->GetParagraph() == &paragraph ? start.GetGlyph()
                                                                                      : line->GetFirst();
    for (int g = from; g < pos.GetGlyph() && g < paragraph.size() && lead; ++g) {
        const Story::CLogGlyphState& state = paragraph[g];
        lead = state.GetGlyph()->AsPlaceHolder() || state.GetAtts()->Get(Story::GlyphBool::IgnorableAtLineStart);
    }
    // The engine gives no indented area of its own: the column's box.
    const CRect a = column->GetFlowBox();
    // These are the bounds where the object stands now, without its margins.
    const CRect b = GetObjectBounds();
    if (b.left < a.left || b.right > a.right)
        return false;
    const CRect l = line->GetLineRect();
    // A leading object may start level with its line, any other only below it. With the line at
    // 100 to 120 and the next at 120 to 140, a leading object's top may lie from 100 to 120, any
    // other's from 120 to 140.
    if (b.top < (lead ? l.top : l.bottom))
        return false;
    if (const auto composed = column->GetComposed(); composed && pos.GetLineIndex() >= 0) {
        size_t last = size_t(pos.GetLineIndex());
        // Skips the remaining parts of the same whole line, so that the one after them truly
        // belongs to the next line.
        while (last < composed->lines.size() && !composed->lines[last].IsLastInWholeLine())
            ++last;
        if (last + 1 < composed->lines.size()) {
            const CRect next = composed->lines[last + 1].GetLineRect();
            if (b.top > (lead ? next.top : next.bottom))
                return false;
        }
    }
    if (m_pObject->GetWrapOutline().GetWrapStyle() != 2)
        return false;
    const LONG side = m_pObject->GetWrapOutline().GetWrapToSide();
    if (side < 0 || side > 4)
        return false;
    // For sides 0 and 1 the object has to reach an end of the line, give or take one unit. Sides 2
    // to 4 pass without this test.
    if (side <= 1)
        return std::min(b.left - l.left, l.right - b.right) <= 1;
    return true;
}

// ---------------------------------------------------------------- settings from a position

void GlyphObjectSettings::UpdateInlineScaleFrom(const Story::CLayPos& pos, const CRect& b, const CRect& m)
{
    if (isFloating || !isInlineScale)
        return;
    const Story::CLogPos log = pos.GetLogPos();
    const Story::CParagraph* paragraph = log.GetParagraph();
    if (!paragraph || log.GetIGlyph() >= paragraph->size())
        return;
    const int size = (*paragraph)[log.GetIGlyph()].GetAtts()->Get(Story::GlyphInt::Size);
    // The size is a divisor below; without a usable one the former scale stays.
    if (size <= 0)
        return;
    // The inverse of InlineScaleFactor. A height of 480 with margins of 10 and 10 at size 1000
    // gives 50 percent, and put back there 1000 * 50 / 100 / 500 is 1, so the object keeps its
    // present size.
    inlineScale = (double(b.bottom) + m.bottom + m.top - b.top) * 100.0 / size;
}

void GlyphObjectSettings::InitFromPosition(const CRect& b, const CRect& m, const Story::CLayPos& pos,
                                           bool keepScale)
{
    if (!keepScale)
        UpdateInlineScaleFrom(pos, b, m);
    // Together these put the object below the glyph's line, its top margin away from it, with no
    // vertical limit. Horizontally it is kept within the text margins.
    vAlign = AnchorAlign::OutsideAfter;
    vTextArea = AnchorArea::Glyph;
    vAbsOffset = Snap(m.top, pos);
    vRelOffset = 0;
    isVOffsetRel = false;
    isVKeepWithin = false;
    hRelOffset = 0;
    Collision = CollisionRule::PackIntoLines;
    hTextArea = AnchorArea::TextMargin;
    isHKeepWithin = true;
    isHOffsetRel = false;
    TextObject* textObject = GetPositionTextObject(pos);
    const Story::CColumn* column = pos.GetColumn();
    const CRect a = textObject ? TextObjectArea(textObject, pos, AnchorArea::TextMargin, true)
                    : column   ? column->GetFlowBox()
                               : CRect();
    // An object that reaches the right edge is tied to it without an offset, any other to the left
    // edge by its distance. In an area from 0 to 1000, an object at 850 to 1000 becomes
    // InsideRight with 0, and one at 300 to 500 InsideLeft with 300. One that starts left of the
    // area gets 0.
    if (b.right >= a.right) {
        hAlign = AnchorAlign::InsideRight;
        hAbsOffset = 0;
    } else {
        hAlign = AnchorAlign::InsideLeft;
        hAbsOffset = std::max<LONG>(b.left - a.left, 0);
    }
    hAbsOffset = Snap(hAbsOffset, pos);
}

TextObject* GlyphObjectSettings::InitFromObjectPosition(DrawObject* object, const Story::CLayPos& pos,
                                                        bool keepScale)
{
    TextObject* textObject = GetPositionTextObject(pos);
    // Null tells the caller that the settings were left untouched; on success the text object is
    // returned.
    if (!textObject || !object)
        return nullptr;
    V2DLtGeneral transform = object->GetWorldTransform();
    const V2DLtGeneral host = textObject->GetWorldTransform();
    // Going through the world transform brings the object into the text object's coordinates,
    // whichever parent it has at the moment. The host's inverse has to come second.
    if (host.IsInvertible())
        transform += host.GetInverse();
    InitFromPosition(BoundsUnder(*object, transform), object->GetWrapOutline().GetBorders(), pos, keepScale);
    return textObject;
}
