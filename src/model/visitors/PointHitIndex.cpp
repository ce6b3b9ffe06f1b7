#include "model/visitors/PointHitIndex.h"

#include <algorithm>
#include <cmath>

#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/TreeChanges.h"
#include "model/visitors/HitTestPointVisitor.h"
#include "platform/geom/V2DLtGeneral.h"

namespace {

// The box on the spread that holds every point the visitor's own test (in
// the object's units, rounded there) can take for inside the object's
// grown box.
CRect SpreadBox(DrawObject& object, int tolerance)
{
    CRect own = object.GetBBox(true);
    own.InflateRect(tolerance, tolerance);
    const V2DLtGeneral toSpread = object.GetWorldTransform();
    double sx = 1, sy = 1;
    toSpread.GetScale(sx, sy);
    const POINT corners[] = {{own.left, own.top}, {own.right, own.top}, {own.left, own.bottom},
                             {own.right, own.bottom}};
    CRect box;
    for (std::size_t i = 0; i < std::size(corners); ++i) {
        POINT corner = corners[i];
        toSpread.ApplyTo(corner);
        if (i == 0) {
            box = CRect(corner.x, corner.y, corner.x, corner.y);
        } else {
            box.left = std::min(box.left, corner.x);
            box.top = std::min(box.top, corner.y);
            box.right = std::max(box.right, corner.x);
            box.bottom = std::max(box.bottom, corner.y);
        }
    }
    // Half a unit of the object's rounding, and the spread's own.
    const double slack = std::ceil(std::max(sx, sy) / 2) + 2;
    const int grow = slack < 1e9 ? int(slack) : 1000000000;
    box.InflateRect(grow, grow);
    return box;
}

bool Holds(const CRect& box, const CPoint& point)
{
    return point.x >= box.left && point.x <= box.right && point.y >= box.top && point.y <= box.bottom;
}

} // namespace

// Walks as the point hit test does wherever the walk does not depend on the
// point: the layer rules, 3-D objects and navigation bars not entered; into
// every group, whose children the test enters only when the point is inside.
class PointHitIndex::Recorder : public HitTestPointVisitor
{
public:
    Recorder(std::vector<Entry>& entries, Selection* hits, int tolerance)
        : HitTestPointVisitor(hits, 0, 0, false, tolerance, false, false, nullptr), m_entries(entries)
    {
    }

    int VisitNode(Tree* node) override
    {
        if (!node)
            return Stop;
        Entry entry;
        entry.node = node;
        entry.boxed = dynamic_cast<DrawObject*>(node) != nullptr;
        m_entries.push_back(entry);
        const std::size_t index = m_entries.size() - 1;
        const int result = node->Accept(this);
        Entry& recorded = m_entries[index];
        if (recorded.boxed)
            recorded.box = SpreadBox(*static_cast<DrawObject*>(node), Tolerance);
        return result;
    }
    int VisitDrawObject(DrawObject*) override { return Continue; }
    int VisitGroupObject(GroupObject*) override
    {
        m_entries.back().skipWhenMissed = true;
        return Continue;
    }
    int VisitLayer(Layer* layer) override
    {
        Entry& entry = m_entries.back();
        entry.boxed = false;
        entry.layerResult = HitTestPointVisitor::VisitLayer(layer);
        return entry.layerResult;
    }

private:
    std::vector<Entry>& m_entries;
};

PointHitIndex::PointHitIndex() = default;
PointHitIndex::~PointHitIndex() = default;

void PointHitIndex::Clear()
{
    m_entries.clear();
    m_layers.clear();
    m_pSpread = nullptr;
}

void PointHitIndex::Build(Spread& spread, IDornelDoc* document, int tolerance)
{
    Clear();
    Selection hits(document);
    Recorder recorder(m_entries, &hits, tolerance);
    spread.WalkVisitor(&recorder, true);
    // Where each node's descendants end: pre-order, so a node's subtree
    // runs until the first later node that is not below it.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        while (!open.empty() && !m_entries[i].node->HasAncestor(m_entries[open.back()].node)) {
            m_entries[open.back()].end = i;
            open.pop_back();
        }
        open.push_back(i);
    }
    for (const std::size_t i : open)
        m_entries[i].end = m_entries.size();
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (dynamic_cast<Layer*>(m_entries[i].node))
            m_layers.push_back(i);
    m_pSpread = &spread;
    m_nTolerance = tolerance;
    // Taken after the walk: reading bounds may have brought them up to date.
    m_nChanges = TreeChanges::Count();
}

bool PointHitIndex::IsCurrent(const Spread* spread, int tolerance) const
{
    if (!m_pSpread || m_pSpread != spread || m_nTolerance != tolerance || m_nChanges != TreeChanges::Count())
        return false;
    // Shown, locked, the current layer or "Edit All Layers" changed.
    HitTestPointVisitor rules(nullptr, 0, 0, false, tolerance, false, false, nullptr);
    for (const std::size_t i : m_layers) {
        const Entry& entry = m_entries[i];
        if (rules.VisitLayer(static_cast<Layer*>(entry.node)) != entry.layerResult)
            return false;
    }
    return true;
}

int PointHitIndex::Replay(HitTestPointVisitor& visitor) const
{
    // A test that enters 3-D objects walks differently: walked for real.
    if (visitor.EnterThreeDObjects || visitor.Tolerance != m_nTolerance) {
        auto* spread = const_cast<Spread*>(m_pSpread);
        return spread ? spread->WalkVisitor(&visitor, true) : 0;
    }
    std::size_t i = 0;
    while (i < m_entries.size()) {
        const Entry& entry = m_entries[i];
        if (entry.boxed && !Holds(entry.box, visitor.Point)) {
            i = entry.skipWhenMissed ? entry.end : i + 1;
            continue;
        }
        const int result = visitor.VisitNode(entry.node);
        if (result == Visitor::Stop)
            return Visitor::Stop;
        i = result == Visitor::SkipChildren ? entry.end : i + 1;
    }
    return 0;
}
