#include "settings/Snapper.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "model/DrawObject.h"
#include "model/Guides.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/LogoSpread.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/connect/Port.h"
#include "model/merge/InnerSpread.h"
#include "model/settings/Layout.h"
#include "model/visitors/Visitor.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DPolyPolyCurve.h"
#include "settings/ISnapView.h"
#include "settings/SnapFeedback.h"
#include "settings/SnapGuideSink.h"

namespace Snapper {

namespace {

constexpr UINT kNone = std::numeric_limits<UINT>::max();

// The best candidate on each axis within the limits; of two at the same
// distance the later wins.
struct AxisSearch
{
    CPoint origin;
    CPoint snapped;
    UINT limitX = kNone;
    UINT limitY = kNone;
    UINT bestX = kNone;
    UINT bestY = kNone;
    bool snapX = true;
    bool snapY = true;

    bool TryX(int x)
    {
        if (!snapX)
            return false;
        const UINT distance = UINT(std::abs(origin.x - x));
        if (distance > bestX || distance > limitX)
            return false;
        bestX = distance;
        snapped.x = x;
        return true;
    }
    bool TryY(int y)
    {
        if (!snapY)
            return false;
        const UINT distance = UINT(std::abs(origin.y - y));
        if (distance > bestY || distance > limitY)
            return false;
        bestY = distance;
        snapped.y = y;
        return true;
    }
    // Every axis being snapped has a candidate at distance 0.
    bool IsFinished() const { return (!snapX || bestX == 0) && (!snapY || bestY == 0); }
    void TryPoint(const CPoint& point)
    {
        TryX(point.x);
        TryY(point.y);
    }
    void TryRect(const CRect& rect)
    {
        TryX(rect.left);
        TryX(rect.right);
        TryY(rect.top);
        TryY(rect.bottom);
    }
    // The nearest line of a grid (halves going up), moved back inside the
    // bounds; taken only when strictly nearer. The limits do not apply.
    void TryGrid(const CPoint& gridOrigin, double spacing, const CRect& bounds)
    {
        if (!(origin.x >= bounds.left && origin.x < bounds.right && origin.y >= bounds.top &&
              origin.y < bounds.bottom))
            return;
        const auto line = [spacing](int value, int start, int low, int high) {
            const double index = std::floor((value - start) / spacing + 0.5);
            int position = int(index * spacing + start);
            if (position < low)
                position = int(position + spacing);
            else if (position > high)
                position = int(position - spacing);
            return position;
        };
        if (snapX) {
            const int x = line(origin.x, gridOrigin.x, bounds.left, bounds.right);
            if (UINT(std::abs(origin.x - x)) < bestX) {
                bestX = UINT(std::abs(origin.x - x));
                snapped.x = x;
            }
        }
        if (snapY) {
            const int y = line(origin.y, gridOrigin.y, bounds.top, bounds.bottom);
            if (UINT(std::abs(origin.y - y)) < bestY) {
                bestY = UINT(std::abs(origin.y - y));
                snapped.y = y;
            }
        }
    }
};

CPoint CentreOf(const CRect& rect)
{
    return CPoint(rect.left + (rect.right - rect.left) / 2, rect.top + (rect.bottom - rect.top) / 2);
}

bool IsExcluded(DrawObject* object, const Selection* exclude)
{
    // A child of an excluded group moves with it.
    for (DrawObject* at = object; at; at = dynamic_cast<DrawObject*>(at->GetParent()))
        if (exclude && exclude->IsSelected(at))
            return true;
    return false;
}

// Walks the spread's objects for the point nearest the origin.
class ObjectPointVisitor : public Visitor
{
public:
    ObjectPointVisitor(const CPoint& origin, int distance, const Selection* exclude)
        : m_origin(origin), m_best(double(distance) * distance), m_pExclude(exclude)
    {
    }

    int VisitDrawObject(DrawObject* object) override
    {
        if (!object || dynamic_cast<Spread*>(object) || IsExcluded(object, m_pExclude))
            return 0;
        const V2DLtGeneral toSpread = object->GetWorldTransform();
        const CRect box = object->GetBBox(true);
        if (box.IsRectEmpty() && box.Width() == 0 && box.Height() == 0)
            return 0;
        const CPoint middle = CentreOf(box);
        Try(object, toSpread, CPoint(box.left, box.top), 3);
        Try(object, toSpread, CPoint(box.right, box.top), 3);
        Try(object, toSpread, CPoint(box.right, box.bottom), 3);
        Try(object, toSpread, CPoint(box.left, box.bottom), 3);
        Try(object, toSpread, CPoint(middle.x, box.top), 2);
        Try(object, toSpread, CPoint(box.right, middle.y), 2);
        Try(object, toSpread, CPoint(middle.x, box.bottom), 2);
        Try(object, toSpread, CPoint(box.left, middle.y), 2);
        Try(object, toSpread, middle, 4);
        // A vertex of a path under the origin.
        POINT local = m_origin;
        toSpread.GetInverse().ApplyTo(local);
        int index = 0;
        CPoint vertex;
        if (object->HitTestVertex(local, int(std::sqrt(m_best)), index, vertex))
            Try(object, toSpread, vertex, 5);
        return 0;
    }

    DrawObject* m_pObject = nullptr;
    CPoint m_point;
    int m_nKind = 0;

private:
    void Try(DrawObject* object, const V2DLtGeneral& toSpread, const CPoint& local, int kind)
    {
        double x = local.x, y = local.y;
        toSpread.ApplyTo(x, y);
        const double dx = x - m_origin.x, dy = y - m_origin.y;
        const double distance = dx * dx + dy * dy;
        if (distance > m_best)
            return;
        m_best = distance;
        m_pObject = object;
        m_point = local;
        m_nKind = kind;
    }

    CPoint m_origin;
    double m_best;
    const Selection* m_pExclude;
};

// Connection ports and outlines of the spread's objects, for connector
// ends: a port within the distance takes both axes; a hit on an outline
// takes the nearest point of the first curve hit in each part.
class PortOutlineVisitor : public Visitor
{
public:
    PortOutlineVisitor(AxisSearch& search, const Selection* exclude, const CRect& pages, const CPoint* gridOrigin,
                       double gridGap)
        : m_search(search), m_pExclude(exclude), m_pages(pages), m_pGridOrigin(gridOrigin), m_gridGap(gridGap)
    {
    }

    // Hidden layers give nothing.
    int VisitLayer(Layer* layer) override;

    int VisitDrawObject(DrawObject* object) override
    {
        // Finished by an earlier object: that one keeps the snap.
        if (m_search.IsFinished())
            return 2;
        if (!object || dynamic_cast<Spread*>(object) || dynamic_cast<Layer*>(object) ||
            IsExcluded(object, m_pExclude))
            return 0;
        const V2DLtGeneral toSpread = object->GetWorldTransform();
        if (m_search.snapX || m_search.snapY)
            for (int i = 0; i < object->GetPortCount(); ++i) {
                double x = object->GetPort(i)->GetPosition().x, y = object->GetPort(i)->GetPosition().y;
                toSpread.ApplyTo(x, y);
                const CPoint port(int(std::lround(x)), int(std::lround(y)));
                const UINT d = UINT(std::hypot(double(port.x - m_search.origin.x), double(port.y - m_search.origin.y)));
                if ((d < m_search.bestX && d <= m_search.limitX) || (d < m_search.bestY && d <= m_search.limitY)) {
                    m_search.snapped = port;
                    m_search.bestX = m_search.bestY = 0;
                }
            }
        // No object here takes connections anywhere on its outline, so a
        // port at the point ends the search.
        if (m_search.IsFinished()) {
            m_pSnapped = object;
            return 2;
        }
        V2DPolyPolyCurve outline;
        object->GetOutline(outline);
        outline.Transform(toSpread);
        for (int part = 0; part < outline.GetCount(); ++part) {
            const V2DPolyCurve& curves = outline.GetPolyCurve(part);
            for (int c = 0; c < curves.GetCount(); ++c) {
                V2DCurve::HitInfo hit;
                if (!curves.GetCurve(c).HitTest(m_search.origin, double(m_search.limitX), hit))
                    continue;
                m_search.snapped = hit.location;
                SnapOnCurveToGrid(curves.GetCurve(c));
                m_search.bestX = UINT(std::abs(m_search.snapped.x - m_search.origin.x));
                m_search.bestY = UINT(std::abs(m_search.snapped.y - m_search.origin.y));
                m_pSnapped = object;
                break;
            }
        }
        return 0;
    }

    DrawObject* m_pSnapped = nullptr;

private:
    // With the document grid wanted: the grid point near the pointer, when
    // it lies on the curve, instead of the outline's nearest point.
    void SnapOnCurveToGrid(const V2DCurve& curve)
    {
        if (!m_pGridOrigin || m_gridGap < 1)
            return;
        const CPoint onOutline = m_search.snapped;
        AxisSearch grid = m_search;
        grid.snapped = m_search.origin;
        grid.bestX = grid.bestY = kNone;
        grid.TryGrid(*m_pGridOrigin, std::trunc(m_gridGap), m_pages);
        V2DCurve::HitInfo hit;
        m_search.snapped = curve.HitTest(grid.snapped, 1.0, hit) ? hit.location : onOutline;
    }

    AxisSearch& m_search;
    const Selection* m_pExclude;
    CRect m_pages;
    const CPoint* m_pGridOrigin;
    double m_gridGap;
};

bool IsShown(const Layer* layer)
{
    return layer->GetInfo() && layer->GetInfo()->m_Visible;
}

// The visible guides of one orientation of the spread's visible layers,
// moved by the offset; with bounds, only those falling within them on
// their axis (edges included). Answers whether the search is finished.
bool TryLayerGuides(AxisSearch& search, Spread* spread, int vertical, const CPoint& offset, const CRect* within)
{
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer)) {
        if (!IsShown(layer))
            continue;
        const Guides& guides = layer->GetGuides(vertical);
        for (int i = 0; i < guides.GetCount(); ++i) {
            int position = 0;
            if (!guides.IsVisibleAt(i) || !guides.GetPosition(i, position))
                continue;
            position += vertical ? offset.x : offset.y;
            const bool inside = !within || (vertical ? position >= within->left && position <= within->right
                                                     : position >= within->top && position <= within->bottom);
            const bool taken = inside && (vertical ? search.TryX(position) : search.TryY(position));
            if (taken && search.IsFinished())
                return true;
        }
    }
    return false;
}

int PortOutlineVisitor::VisitLayer(Layer* layer)
{
    return IsShown(layer) ? 0 : 1;
}

// The union of the spread's page rectangles.
CRect PagesOf(const Spread* spread)
{
    CRect pages;
    for (int i = 0; i < spread->GetPageCount(); ++i) {
        const CRect page = spread->GetPageRect(i);
        pages = i == 0 ? page : CRect(std::min(pages.left, page.left), std::min(pages.top, page.top),
                                      std::max(pages.right, page.right), std::max(pages.bottom, page.bottom));
    }
    return pages;
}

// The page grown by the bleed on each side that is an outer side of the
// spread: the point just beyond the side's middle lies outside every page.
CRect WithBleed(const CRect& page, const CRect& pages, int bleed)
{
    const auto outside = [&pages](LONG x, LONG y) {
        return !(x >= pages.left && x < pages.right && y >= pages.top && y < pages.bottom);
    };
    const LONG midX = page.left + (page.right - page.left) / 2;
    const LONG midY = page.top + (page.bottom - page.top) / 2;
    CRect grown = page;
    if (outside(page.left - bleed, midY))
        grown.left -= bleed;
    if (outside(page.right + bleed, midY))
        grown.right += bleed;
    if (outside(midX, page.top - bleed))
        grown.top -= bleed;
    if (outside(midX, page.bottom + bleed))
        grown.bottom += bleed;
    return grown;
}

// The corners of each form and repeating area (a spread inside an object)
// not being dragged are point candidates.
class InnerSpreadCornerVisitor : public Visitor
{
public:
    InnerSpreadCornerVisitor(AxisSearch& search, const Selection* exclude)
        : m_search(search), m_pExclude(exclude)
    {
    }

    int VisitInnerSpread(InnerSpread* object) override
    {
        if (IsExcluded(object, m_pExclude))
            return 1;
        CRect box = object->GetBBox(true);
        object->GetWorldTransform().ApplyTo(box);
        box.NormalizeRect();
        m_search.TryPoint(CPoint(box.left, box.top));
        m_search.TryPoint(CPoint(box.right, box.bottom));
        return 0;
    }

private:
    AxisSearch& m_search;
    const Selection* m_pExclude;
};

// Ruler marks replace whatever was found on each axis still snapped, at
// the nearest multiple of the finest mark spacing (halves to even); the
// distances stay as they were.
void SnapToRulerMarks(const ISnapView& view, AxisSearch& search)
{
    double horizontal = 0;
    double vertical = 0;
    if (!view.GetRulerMarkSpacing(horizontal, vertical))
        return;
    if (search.snapX && horizontal > 0)
        search.snapped.x = int(std::nearbyint(search.origin.x / horizontal) * horizontal);
    if (search.snapY && vertical > 0)
        search.snapped.y = int(std::nearbyint(search.origin.y / vertical) * vertical);
}

SnapDistances SearchSpread(ISnapView& view, Spread* spread, CPoint& point, UINT limitX, UINT limitY,
                           UINT kinds, int axes, Selection* exclude, DrawObject** snappedObject,
                           UINT edgeKind, bool rulerMarks)
{
    if (snappedObject)
        *snappedObject = nullptr;
    if (!spread)
        return SnapDistances();
    AxisSearch search;
    search.origin = search.snapped = point;
    search.limitX = limitX;
    search.limitY = limitY;
    search.snapX = (axes & 1) != 0;
    search.snapY = (axes & 2) != 0;
    // Each search reports its alignments afresh.
    SnapGuideSink* sink = view.GetSnapGuideSink();
    if (sink)
        sink->ClearGuides(false);
    const bool always = (kinds & kAlways) != 0;
    // A search is finished once every axis it snaps has a candidate at
    // distance 0; the pass then ends where the steps say so.
    const auto done = [&] {
        point = search.snapped;
        SnapDistances distances;
        distances.x = search.bestX;
        distances.y = search.bestY;
        return distances;
    };
    if (search.IsFinished())
        return done();

    // The logo spread's centre lines are its guides, the horizontal one
    // first; each alignment with one is marked across the pages.
    if (const auto* logo = dynamic_cast<const LogoSpread*>(spread)) {
        const CRect pages = logo->GetPagesRect();
        for (const int axis : {0, 1})
            for (int i = 0; i < logo->GetCentreGuideCount(axis); ++i) {
                LONG at = 0;
                if (!logo->GetCentreGuide(axis, i, at) || !logo->IsCentreGuideActive(axis, at))
                    continue;
                const bool taken = axis == 1 ? search.TryX(at) : search.TryY(at);
                if (taken && sink)
                    sink->AddPointToPointGuide(axis == 1 ? CPoint(at, pages.top) : CPoint(pages.left, at),
                                               axis == 1 ? CPoint(at, pages.bottom) : CPoint(pages.right, at), spread,
                                               UINT(std::abs(at - (axis == 1 ? search.origin.x : search.origin.y))));
                if (search.IsFinished())
                    return done();
            }
    }

    // Ruler guides of the visible layers, horizontal ones first.
    if ((kinds & kRulerGuides) && view.AreGuidesVisible())
        for (const int vertical : {0, 1})
            if (TryLayerGuides(search, spread, vertical, CPoint(0, 0), nullptr))
                return done();

    // The guides of the masters under each page, where they fall on the
    // page, through the layers that show those masters.
    if ((kinds & kMasterGuides) && view.AreGuidesVisible() && !spread->IsMasterSpread())
        for (int i = 0; i < spread->GetPageCount(); ++i) {
            CPoint offset;
            if (!spread->GetMasterPlacement(i, offset))
                continue;
            const CRect page = spread->GetPageRect(i);
            for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer)) {
                Spread* master = IsShown(layer) ? layer->GetMasterSpread(unsigned(i)) : nullptr;
                if (!master || master == spread)
                    continue;
                for (const int vertical : {0, 1})
                    if (TryLayerGuides(search, master, vertical, offset, &page))
                        return done();
            }
        }

    // Page edges (grown by a shown bleed on the spread's outer sides) and
    // margins, top-left corner then bottom-right.
    const CRect pages = PagesOf(spread);
    const int bleed = view.GetShownBleed();
    for (int i = 0; i < spread->GetPageCount(); ++i) {
        const CRect page = spread->GetPageRect(i);
        const CRect margins = spread->GetMarginRect(i);
        if ((kinds & kPageEdges) || always) {
            const CRect edges = bleed > 0 ? WithBleed(page, pages, bleed) : page;
            search.TryPoint(CPoint(edges.left, edges.top));
            search.TryPoint(CPoint(edges.right, edges.bottom));
        }
        if ((kinds & kPageMargins) || always) {
            search.TryPoint(CPoint(margins.left, margins.top));
            search.TryPoint(CPoint(margins.right, margins.bottom));
        }
        if (search.IsFinished())
            return done();
        // The layout's grid guides, hidden ones too: each is a pair of
        // lines half its gap either side of it, measured from the page.
        const Layout* layout = spread->GetPage(i)->GetLayout();
        if (((kinds & kLayoutGuides) || always) && layout)
            for (int g = 0; g < layout->GetGridGuideCount(); ++g) {
                const CGridGuides* guide = layout->GetGridGuide(g);
                const LONG at = guide->m_Column ? page.left + guide->m_XCoordinate : page.top + guide->m_YCoordinate;
                for (const LONG line : {at - guide->m_Gap / 2, at + guide->m_Gap / 2}) {
                    if (guide->m_Column)
                        search.TryX(line);
                    else
                        search.TryY(line);
                }
                if (search.IsFinished())
                    return done();
            }
    }

    // The corners of forms and repeating areas.
    if ((kinds & kObjectPoints) || always) {
        InnerSpreadCornerVisitor corners(search, exclude);
        spread->WalkVisitor(&corners, false);
    }

    // Points remembered for objects, each alignment reported: as lined up
    // with the dragged selection's edges, or with the point itself.
    if (((kinds & kObjectPoints) || always) && sink) {
        std::vector<CPoint> points;
        for (DrawObject* object : view.GetRememberedObjects()) {
            if (IsExcluded(object, exclude) || object->GetSpread() != spread)
                continue;
            points.clear();
            if (!view.GetRememberedPoints(object, points))
                continue;
            CRect box = object->GetBBox(true);
            object->GetWorldTransform().ApplyTo(box);
            box.NormalizeRect();
            const CPoint centre = CentreOf(box);
            for (const CPoint& at : points) {
                if (search.TryX(at.x)) {
                    const UINT edge = at.x == box.left      ? SnapFeedback::kLeft
                                      : at.x == centre.x    ? SnapFeedback::kCentreX
                                      : at.x == box.right   ? SnapFeedback::kRight
                                                            : 0;
                    if (exclude && !exclude->IsEmpty())
                        sink->AddSelectionToObjectGuide(exclude, edgeKind & kEdgesX, object, edge, 0);
                    else
                        sink->AddPointToObjectGuide(CPoint(at.x, search.origin.y), object, edge, 0);
                }
                if (search.TryY(at.y)) {
                    const UINT edge = at.y == box.top       ? SnapFeedback::kTop
                                      : at.y == centre.y    ? SnapFeedback::kCentreY
                                      : at.y == box.bottom  ? SnapFeedback::kBottom
                                                            : 0;
                    if (exclude && !exclude->IsEmpty())
                        sink->AddSelectionToObjectGuide(exclude, edgeKind & kEdgesY, object, edge, 0);
                    else
                        sink->AddPointToObjectGuide(CPoint(search.origin.x, at.y), object, edge, 0);
                }
            }
        }
    }

    // Page centres and margin centres, shown as lines across the page.
    const auto tryCentres = [&](bool margins) {
        for (int i = 0; i < spread->GetPageCount(); ++i) {
            const CRect page = spread->GetPageRect(i);
            const CPoint centre = CentreOf(margins ? spread->GetMarginRect(i) : page);
            const bool report = (kinds & kObjectPoints) != 0;
            if (search.TryX(centre.x) && report)
                sink->AddPointToPointGuide(CPoint(centre.x, page.top), CPoint(centre.x, page.bottom), spread,
                                           margins ? 0 : UINT(std::abs(centre.x - search.origin.x)));
            if (search.TryY(centre.y) && report)
                sink->AddPointToPointGuide(CPoint(page.left, centre.y), CPoint(page.right, centre.y), spread,
                                           margins ? 0 : UINT(std::abs(centre.y - search.origin.y)));
        }
    };
    if (((kinds & kPageCentres) || always) && sink)
        tryCentres(false);
    if (((kinds & kMarginCentres) || always) && sink)
        tryCentres(true);

    CPoint gridOrigin;
    double gap = 0;
    const bool gridShown = view.GetDocumentGrid(gridOrigin, gap);

    // Connection ports and outlines of the objects not being dragged; on
    // an outline the document grid applies whether or not it shows.
    if (kinds & kObjectOutlines) {
        PortOutlineVisitor ports(search, exclude, pages, (kinds & kDocumentGrid) ? &gridOrigin : nullptr, gap);
        const int walked = spread->WalkVisitor(&ports, false);
        if (snappedObject)
            *snappedObject = ports.m_pSnapped;
        if (walked == 2)
            return done();
    }

    // The document grid, when it shows.
    if ((kinds & kDocumentGrid) && gridShown && gap >= 1)
        search.TryGrid(gridOrigin, gap, pages);

    // The pixel grid, only on an axis nothing else has snapped.
    if (kinds & kPixelGrid) {
        search.snapX = search.snapX && search.snapped.x == search.origin.x;
        search.snapY = search.snapY && search.snapped.y == search.origin.y;
        search.TryGrid(CPoint(0, 0), kPixelGridStep, pages);
    }

    if ((kinds & kRulerMarks) && rulerMarks)
        SnapToRulerMarks(view, search);

    return done();
}

} // namespace

SnapDistances SnapOnSpread(ISnapView& view, Spread* spread, CPoint& point, UINT limitX, UINT limitY,
                           UINT kinds, int axes, UINT edgeKind, bool noExclusions, DrawObject** snappedObject,
                           bool rulerMarks)
{
    return SearchSpread(view, spread, point, limitX, limitY, kinds, axes,
                        noExclusions ? nullptr : view.GetSnapExclusions(), snappedObject, edgeKind,
                        rulerMarks);
}

SnapDistances SnapOnSpreadWithExclusions(ISnapView& view, Spread* spread, CPoint& point, UINT limitX,
                                         UINT limitY, UINT kinds, int axes, Selection* exclude,
                                         DrawObject** snappedObject, UINT edgeKind)
{
    return SearchSpread(view, spread, point, limitX, limitY, kinds, axes, exclude, snappedObject, edgeKind,
                        false);
}

bool IsActive(const ISnapView& view, bool force)
{
    return (view.IsSnapping() || force) != view.IsSnapInverted();
}

namespace {

// The kinds a point search may use: the caller's, as the view's settings
// allow, except that the settings never turn ports and outlines off (only
// connector ends ask for them).
UINT PointKinds(const ISnapView& view, UINT kinds)
{
    return kinds & (UINT(view.GetSnapMask()) | kObjectOutlines);
}

// A paper point snapped on the spread at the view's snapping distance:
// into the spread's coordinates and back, each axis only where it moved.
void SnapPaperPoint(ISnapView& view, Spread* spread, CPoint& point, UINT kinds, int axes, Selection* exclude,
                    DrawObject** snappedObject, bool rulerMarks)
{
    const V2DLtGeneral placement = view.GetSpreadPlacement(spread);
    POINT local = point;
    placement.GetInverse().ApplyTo(local);
    CPoint snapped(local.x, local.y);
    const CSize limit = view.GetSnapDistance();
    SearchSpread(view, spread, snapped, UINT(std::max(0L, long(limit.cx))),
                 UINT(std::max(0L, long(limit.cy))), kinds, axes, exclude, snappedObject, 0, rulerMarks);
    POINT result = snapped;
    placement.ApplyTo(result);
    if (snapped.x != local.x)
        point.x = result.x;
    if (snapped.y != local.y)
        point.y = result.y;
}

} // namespace

bool SnapPoint(ISnapView& view, Spread* spread, CPoint& point, UINT kindMask, int mode, bool force,
               DrawObject** snappedObject)
{
    if (snappedObject)
        *snappedObject = nullptr;
    if (!spread || !IsActive(view, force))
        return false;
    SnapPaperPoint(view, spread, point, PointKinds(view, kindMask), mode, view.GetSnapExclusions(),
                   snappedObject, true);
    return true;
}

bool SnapPoint(ISnapView& view, CPoint& point, UINT kinds, UINT excludedKinds, int axes, bool force,
               bool noExclusions)
{
    Spread* spread = view.GetSnapSpreadAt(point);
    if (!spread || !IsActive(view, force))
        return false;
    SnapPaperPoint(view, spread, point, PointKinds(view, kinds & ~excludedKinds), axes,
                   noExclusions ? nullptr : view.GetSnapExclusions(), nullptr, true);
    return true;
}

bool SnapConnectorPoint(ISnapView& view, CPoint& point, UINT kinds, UINT excludedKinds, int axes, bool force,
                        Selection* excluded, DrawObject** snappedObject)
{
    if (snappedObject)
        *snappedObject = nullptr;
    Spread* spread = view.GetSnapSpreadAt(point);
    if (!spread || !IsActive(view, force))
        return false;
    SnapPaperPoint(view, spread, point, PointKinds(view, kinds & ~excludedKinds), axes, excluded,
                   snappedObject, false);
    return true;
}

bool SnapConnectorSpreadPoint(ISnapView& view, Spread* spread, CPoint& point, UINT kinds, UINT excludedKinds,
                              int axes, bool force, DrawObject** snappedObject)
{
    if (snappedObject)
        *snappedObject = nullptr;
    if (!spread || !IsActive(view, force))
        return false;
    const CSize limit = view.GetSnapDistance();
    SnapOnSpreadWithExclusions(view, spread, point, UINT(std::max(0L, long(limit.cx))),
                               UINT(std::max(0L, long(limit.cy))), PointKinds(view, kinds & ~excludedKinds), axes,
                               nullptr, snappedObject);
    return true;
}

bool FindObjectSnapTarget(Spread* spread, const CPoint& spreadPoint, int distance, const Selection* exclude,
                          DrawObject*& object, CPoint& point, int& kind)
{
    object = nullptr;
    kind = 0;
    point = spreadPoint;
    if (!spread || distance < 0)
        return false;
    ObjectPointVisitor visitor(spreadPoint, distance, exclude);
    spread->WalkVisitor(&visitor, false);
    if (!visitor.m_pObject)
        return false;
    object = visitor.m_pObject;
    point = visitor.m_point;
    kind = visitor.m_nKind;
    return true;
}

} // namespace Snapper
