#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"

class HitTestPointVisitor;
class IDornelDoc;
class Spread;
class Tree;

// The nodes a point hit test's walk of one spread reaches, in walk order,
// each drawable with its box on the spread, so that a test at a point
// visits only the drawables whose box holds the point and skips the rest
// as the visitor would. Replaying gives what walking the spread with the
// same visitor gives, as long as the record stands (IsCurrent).
class PointHitIndex
{
public:
    PointHitIndex();
    ~PointHitIndex();

    // Records the walk for hit tests of that tolerance (paper units).
    void Build(Spread& spread, IDornelDoc* document, int tolerance);
    // Built for the spread and tolerance, nothing has moved since and each
    // layer is still entered or passed over as it was.
    bool IsCurrent(const Spread* spread, int tolerance) const;
    void Clear();

    // As spread->WalkVisitor(&visitor, true) for the visitor's point;
    // returns 2 when a visit stopped the walk.
    int Replay(HitTestPointVisitor& visitor) const;

private:
    struct Entry
    {
        Tree* node = nullptr;
        // Drawables are visited only when their box holds the point;
        // layers and the spread itself always.
        bool boxed = false;
        // Missed, the node's children are skipped too (a group's visit).
        bool skipWhenMissed = false;
        CRect box;
        // One past the node's last descendant.
        std::size_t end = 0;
        // A layer's visit: whether the test enters it.
        int layerResult = 0;
    };
    class Recorder;

    // The cells of a grid over the drawables' boxes, each listing in walk
    // order the entries a point in it can reach: those whose box meets the
    // cell (and their groups' boxes too) and every entry without a box.
    void FillCells();
    const std::vector<std::uint32_t>& CellAt(const CPoint& point) const;

    std::vector<Entry> m_entries;
    std::vector<std::size_t> m_layers;
    CRect m_gridBox;
    int m_nColumns = 0;
    int m_nRows = 0;
    std::vector<std::vector<std::uint32_t>> m_cells;
    // For points off the grid: the entries without a box.
    std::vector<std::uint32_t> m_unboxed;
    const Spread* m_pSpread = nullptr;
    int m_nTolerance = 0;
    std::uint64_t m_nChanges = 0;
};
