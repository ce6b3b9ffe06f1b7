#include "model/visitors/hittest/PointHitIndex.h"

#include <algorithm>
#include <cmath>

#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/TreeChanges.h"
#include "model/visitors/hittest/HitTestPointVisitor.h"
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
    m_cells.clear();
    m_unboxed.clear();
    m_nColumns = m_nRows = 0;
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
    FillCells();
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

void PointHitIndex::FillCells()
{
    bool any = false;
    for (const Entry& entry : m_entries) {
        if (!entry.boxed)
            continue;
        if (!any)
            m_gridBox = entry.box;
        else
            m_gridBox.UnionRect(m_gridBox, entry.box);
        any = true;
    }
    if (!any) {
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            m_unboxed.push_back(std::uint32_t(i));
        return;
    }
    // About two drawables to a cell, at most 64 a side.
    const int side = std::clamp(int(std::sqrt(double(m_entries.size()) / 2)), 1, 64);
    m_nColumns = m_nRows = side;
    m_cells.assign(std::size_t(side) * std::size_t(side), {});
    const double width = std::max(double(m_gridBox.right) - m_gridBox.left, 1.0);
    const double height = std::max(double(m_gridBox.bottom) - m_gridBox.top, 1.0);
    const auto column = [&](LONG x) { return std::clamp(int((double(x) - m_gridBox.left) * side / width), 0, side - 1); };
    const auto row = [&](LONG y) { return std::clamp(int((double(y) - m_gridBox.top) * side / height), 0, side - 1); };
    // The cells each entry may stand in: its own box's, within those of the
    // groups around it, since a group missed skips its children.
    struct Range
    {
        int left, top, right, bottom;
        std::size_t end;
    };
    std::vector<Range> groups;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries[i];
        while (!groups.empty() && groups.back().end <= i)
            groups.pop_back();
        // Off the grid every group is missed.
        if (!entry.boxed && groups.empty())
            m_unboxed.push_back(std::uint32_t(i));
        Range range{0, 0, side - 1, side - 1, entry.end};
        if (!groups.empty())
            range = {groups.back().left, groups.back().top, groups.back().right, groups.back().bottom, entry.end};
        if (entry.boxed) {
            range.left = std::max(range.left, column(entry.box.left));
            range.top = std::max(range.top, row(entry.box.top));
            range.right = std::min(range.right, column(entry.box.right));
            range.bottom = std::min(range.bottom, row(entry.box.bottom));
        }
        for (int y = range.top; y <= range.bottom; ++y)
            for (int x = range.left; x <= range.right; ++x)
                m_cells[std::size_t(y) * std::size_t(side) + std::size_t(x)].push_back(std::uint32_t(i));
        if (entry.boxed && entry.skipWhenMissed)
            groups.push_back(range);
    }
}

const std::vector<std::uint32_t>& PointHitIndex::CellAt(const CPoint& point) const
{
    if (m_cells.empty() || !Holds(m_gridBox, point))
        return m_unboxed;
    const double width = std::max(double(m_gridBox.right) - m_gridBox.left, 1.0);
    const double height = std::max(double(m_gridBox.bottom) - m_gridBox.top, 1.0);
    const int x = std::clamp(int((double(point.x) - m_gridBox.left) * m_nColumns / width), 0, m_nColumns - 1);
    const int y = std::clamp(int((double(point.y) - m_gridBox.top) * m_nRows / height), 0, m_nRows - 1);
    return m_cells[std::size_t(y) * std::size_t(m_nColumns) + std::size_t(x)];
}

int PointHitIndex::Replay(HitTestPointVisitor& visitor) const
{
    // A test that enters 3-D objects walks differently: walked for real.
    if (visitor.EnterThreeDObjects || visitor.Tolerance != m_nTolerance) {
        auto* spread = const_cast<Spread*>(m_pSpread);
        return spread ? spread->WalkVisitor(&visitor, true) : 0;
    }
    // Entries below this one are skipped: the children of a node whose
    // visit said so, or of a group the point missed.
    std::size_t skipUntil = 0;
    for (const std::uint32_t i : CellAt(visitor.Point)) {
        if (i < skipUntil)
            continue;
        const Entry& entry = m_entries[i];
        if (entry.boxed && !Holds(entry.box, visitor.Point)) {
            if (entry.skipWhenMissed)
                skipUntil = entry.end;
            continue;
        }
        const int result = visitor.VisitNode(entry.node);
        if (result == Visitor::Stop)
            return Visitor::Stop;
        if (result == Visitor::SkipChildren)
            skipUntil = entry.end;
    }
    return 0;
}
