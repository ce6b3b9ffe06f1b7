#include "settings/Snapper.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "model/DrawObject.h"
#include "model/Guides.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/visitors/Visitor.h"
#include "platform/geom/V2DLtGeneral.h"
#include "settings/ISnapView.h"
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
    void TryGrid(int step)
    {
        // The nearest line, halves going up.
        const auto line = [step](int value) { return int(std::floor(double(value) / step + 0.5)) * step; };
        if (snapX && UINT(std::abs(origin.x - line(origin.x))) < bestX) {
            bestX = UINT(std::abs(origin.x - line(origin.x)));
            snapped.x = line(origin.x);
        }
        if (snapY && UINT(std::abs(origin.y - line(origin.y))) < bestY) {
            bestY = UINT(std::abs(origin.y - line(origin.y)));
            snapped.y = line(origin.y);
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

} // namespace

bool SnapPoint(ISnapView& view, Spread* spread, CPoint& point, UINT kindMask, int mode, bool force)
{
    if (!spread || (view.IsSnapping() || force) == view.IsSnapInverted())
        return false;
    const UINT kinds = kindMask & UINT(view.GetSnapMask());
    const V2DLtGeneral placement = view.GetSpreadPlacement(spread);
    POINT local = point;
    placement.GetInverse().ApplyTo(local);
    const CSize limit = view.GetSnapDistance();
    AxisSearch search;
    search.origin = search.snapped = CPoint(local.x, local.y);
    search.limitX = UINT(std::max(0L, long(limit.cx)));
    search.limitY = UINT(std::max(0L, long(limit.cy)));
    search.snapX = (mode & 1) != 0;
    search.snapY = (mode & 2) != 0;
    if (SnapGuideSink* sink = view.GetSnapGuideSink())
        sink->ClearGuides(false);

    if (kinds & kPixelGrid)
        search.TryGrid(kPixelGridStep);
    if (kinds & kRulerGuides)
        for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer)) {
            if (!layer->GetInfo() || !layer->GetInfo()->m_Visible)
                continue;
            for (const int vertical : {1, 0}) {
                const Guides& guides = layer->GetGuides(vertical);
                for (int i = 0; i < guides.GetCount(); ++i) {
                    int position = 0;
                    if (!guides.IsVisibleAt(i) || !guides.GetPosition(i, position))
                        continue;
                    if (vertical)
                        search.TryX(position);
                    else
                        search.TryY(position);
                }
            }
        }
    const bool always = (kinds & kAlways) != 0;
    for (int i = 0; i < spread->GetPageCount(); ++i) {
        const CRect page = spread->GetPageRect(i);
        const CRect margins = spread->GetMarginRect(i);
        if ((kinds & kPageEdges) || always)
            search.TryRect(page);
        if ((kinds & kPageMargins) || always)
            search.TryRect(margins);
        if ((kinds & kPageCentres) || always)
            search.TryPoint(CentreOf(page));
        if ((kinds & kMarginCentres) || always)
            search.TryPoint(CentreOf(margins));
    }
    if ((kinds & kObjectPoints) || always) {
        const Selection* exclude = view.GetSnapExclusions();
        std::vector<CPoint> points;
        for (DrawObject* object : view.GetRememberedObjects()) {
            if (IsExcluded(object, exclude) || object->GetSpread() != spread)
                continue;
            points.clear();
            if (view.GetRememberedPoints(object, points))
                for (const CPoint& remembered : points)
                    search.TryPoint(remembered);
        }
    }

    POINT result = search.snapped;
    placement.ApplyTo(result);
    if (search.bestX != kNone)
        point.x = result.x;
    if (search.bestY != kNone)
        point.y = result.y;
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
