// The attach point of an object attached to text: the marker at its place
// in the story, hit, drawn and redrawn. AttachPointGesture drags it.
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/text/TextObject.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "tools/SelectTool.h"

namespace {

// The marker's picture is two units wide for three high.
constexpr int kMarkerWidth = 2;
constexpr int kMarkerHeight = 3;

// A position can stand after the paragraph's last glyph, where the index equals the paragraph's
// size and there is nothing to read. That case and a position without a paragraph both give null,
// so callers must test the result.
const Story::CGlyphAtts* AttsAt(const Story::CLogPos& pos)
{
    const Story::CParagraph* paragraph = pos.GetParagraph();
    if (!paragraph || pos.GetIGlyph() >= paragraph->size())
        return nullptr;
    return (*paragraph)[pos.GetIGlyph()].GetAtts();
}

// Gives four points rather than a rectangle because the transform may turn the marker. The order
// is top-left, top-right, bottom-right, bottom-left; DrawAttachMarker indexes the points by it.
QPolygonF MarkerPolygon(const V2DLtGeneral& transform, const CRect& rect)
{
    QPolygonF polygon;
    for (POINT corner : {POINT{rect.left, rect.top}, POINT{rect.right, rect.top}, POINT{rect.right, rect.bottom},
                         POINT{rect.left, rect.bottom}}) {
        transform.ApplyTo(corner);
        polygon << QPointF(corner.x, corner.y);
    }
    return polygon;
}

} // namespace

GlyphObject* SelectTool::GetAttachedGlyph()
{
    Selection* selection = GetSelection();
    DrawObject* single = selection ? selection->GetSingleObject() : nullptr;
    // Null also covers a placeholder that is not a GlyphObject, since the cast then fails.
    return single ? dynamic_cast<GlyphObject*>(single->GetAnchorPlaceHolder()) : nullptr;
}

// An empty rectangle means that there is no marker here; hit testing, invalidating and drawing all
// stop on it.
CRect SelectTool::GetAttachMarkerRect(const Story::CLayPos& pos)
{
    if (!pos.HasPosition() || pos.IsOverflow())
        return CRect();
    const Story::CLogPos log = pos.GetLogPos();
    Story::CStory* story = log.GetStory();
    // The story's end stands after its last paragraph mark: nothing to
    // attach to there.
    if (!story || story->ToOffset(log) >= story->size() - 1)
        return CRect();
    const Story::CGlyphAtts* atts = AttsAt(log);
    if (!atts)
        return CRect();
    const int size = atts->Get(Story::GlyphInt::Size);
    // The height is the glyph size plus a fifth, and the width two thirds of that: size 100 gives
    // 120 by 80. The product is formed in 64 bits so that a large size can't overflow it.
    const int h = size + size / 5;
    const int w = int((long long)h * kMarkerWidth / kMarkerHeight);
    int ascent = 0, descent = 0;
    GlyphObject::GetTextMetrics(*atts, story, ascent, descent);
    const CPoint at = pos.GetPos();
    const int top = at.y - ascent;
    // The right edge is counted from the left one, so an odd width keeps its full size: width 9
    // runs from x - 4 to x + 5.
    return CRect(at.x - w / 2, top, at.x - w / 2 + w, top + h);
}

bool SelectTool::HitAttachPoint(const CPoint& paper)
{
    GlyphObject* glyph = GetAttachedGlyph();
    TileEngine* engine = GetTileEngine();
    if (!glyph || !engine)
        return false;
    const Story::CLayPos pos = glyph->GetLayPos();
    TextObject* text = pos.HasPosition() ? GetPositionTextObject(pos) : nullptr;
    const CRect marker = GetAttachMarkerRect(pos);
    if (!text || marker.IsRectEmpty() || !text->GetSpread())
        return false;
    // The marker's rectangle is upright only in the position's own coordinates, so the point is
    // taken back there through the inverse. A transform without one must be turned away first.
    const V2DLtGeneral glyphTransform = text->GetTextTransform(pos);
    if (!glyphTransform.IsInvertible())
        return false;
    POINT local = engine->ViewPointToObject(paper, text);
    glyphTransform.GetInverse().ApplyTo(local);
    return local.x >= marker.left && local.x < marker.right && local.y >= marker.top && local.y < marker.bottom;
}

void SelectTool::InvalidateAttachMarker(const Story::CLayPos& pos)
{
    DornelView* view = GetDornelView();
    TextObject* text = pos.HasPosition() ? GetPositionTextObject(pos) : nullptr;
    const CRect marker = GetAttachMarkerRect(pos);
    auto* spread = text ? dynamic_cast<Spread*>(text->GetSpread()) : nullptr;
    if (!view || !spread || marker.IsRectEmpty())
        return;
    // The order matters: first from the marker's coordinates to the text object's, then on to the
    // spread's.
    V2DLtGeneral toSpread = text->GetTextTransform(pos);
    toSpread += text->GetWorldTransform();
    const QRectF area = MarkerPolygon(toSpread, marker).boundingRect();
    const CSize margin = PixelsToPaper(2);
    // The casts drop fractions, so the right and bottom edges get one unit more; the two-pixel
    // margin covers the outline.
    view->InvalidateSpreadRect(spread, CRect(LONG(area.left()) - margin.cx, LONG(area.top()) - margin.cy,
                                             LONG(area.right()) + margin.cx + 1, LONG(area.bottom()) + margin.cy + 1));
}

void SelectTool::DrawAttachMarker(VorelGDI::CRenderContextStack& surface, const Story::CLayPos& pos)
{
    auto* screen = dynamic_cast<VorelGDI::CScreenRC*>(&surface);
    TextObject* text = pos.HasPosition() ? GetPositionTextObject(pos) : nullptr;
    const CRect marker = GetAttachMarkerRect(pos);
    if (!screen || !screen->GetBitmap() || !text || !text->GetSpread() || marker.IsRectEmpty())
        return;
    V2DLtGeneral toClient = text->GetTextTransform(pos);
    toClient += ObjectToClient(text);
    const QPolygonF box = MarkerPolygon(toClient, marker);
    // An anchor: a ring at the top, a shank, and the arms at the foot.
    const QPointF top = (box[0] + box[1]) / 2;
    // The middles of the top and bottom edges give the picture its axes. Every part below is a
    // fraction of across and down, so it turns and scales with the text.
    const QPointF foot = (box[2] + box[3]) / 2;
    const QPointF across = (box[1] - box[0]);
    const QPointF down = foot - top;
    QPainter painter(&screen->GetBitmap()->GetImage());
    screen->ClipToDevice(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Width 0 is Qt's cosmetic pen, one pixel wide at any scale.
    painter.setPen(QPen(QColor(0, 0, 160), 0));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawPolygon(box);
    const QPointF ring = top + down * 0.2;
    // Both components count, so a quarter turn keeps the radius; a tiny marker still gets one
    // pixel. A box 20 wide and 30 high gives radius 3.
    const double r = std::max(1.0, std::abs(across.x()) * 0.15 + std::abs(across.y()) * 0.15);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring, r, r);
    // The shank starts 0.3 of the way down: with height 30 and radius 3 that is 9, just where the
    // ring centred at 6 ends.
    painter.drawLine(ring + down * 0.1, top + down * 0.85);
    painter.drawLine(top + down * 0.4 - across * 0.3, top + down * 0.4 + across * 0.3);
    QPolygonF arms;
    arms << top + down * 0.65 - across * 0.35 << top + down * 0.85 << top + down * 0.65 + across * 0.35;
    painter.drawPolyline(arms);
}
