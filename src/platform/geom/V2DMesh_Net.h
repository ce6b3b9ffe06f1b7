#pragma once

#include <vector>

#include "platform/geom/V2DDblPoint.h"
#include "platform/geom/V2DDblRect.h"


// A net of nodes over the unit square: columns x rows cells, whose
// (columns + 1) x (rows + 1) nodes say where each grid point of the square
// goes. Coordinates are units of a source box: x runs from 0 at its left
// edge to 1 at its right edge, y from 0 at the top to 1 at the bottom.
// Between the nodes the net is a smooth surface through every node
// (Catmull-Rom along both axes, with the ends continued linearly), so a
// net whose nodes lie on a straight grid maps every point onto itself.
// Nodes are always finite.
class V2DMesh_Net
{
public:
    // Nets are bounded so that a count read from a file never makes a large
    // one.
    static constexpr int MaxCells = 64;

    // One cell, nodes on the unit square's corners.
    V2DMesh_Net();
    // A straight grid of that many cells; counts below 1 give 1, above
    // MaxCells give MaxCells.
    void Create(int columns, int rows);

    int GetColumns() const { return m_nColumns; }
    int GetRows() const { return m_nRows; }
    // Nodes row by row from the top, each row from the left.
    const std::vector<V2DDblPoint>& GetNodes() const { return m_nodes; }
    const V2DDblPoint& GetNode(int column, int row) const;
    // False, and nothing changed, for a node outside the net or a point that
    // is not finite.
    bool SetNode(int column, int row, const V2DDblPoint& point);
    // Replaces the whole net; false, and nothing changed, for counts outside
    // [1, MaxCells], a node list of another size or a node that is not
    // finite.
    bool SetNodes(int columns, int rows, const std::vector<V2DDblPoint>& nodes);

    // Where the unit point goes. Points outside the unit square continue
    // the net's edge linearly; a point that is not finite maps as the
    // origin does.
    V2DDblPoint Map(double u, double v) const;

    // The bounding box of the mapped square in unit coordinates, worked out
    // when first asked for after the nodes change (or InvalidateBBox).
    const V2DDblRect& GetBBox() const;
    void InvalidateBBox() const { m_bBBoxValid = false; }

    bool operator==(const V2DMesh_Net& other) const
    {
        return m_nColumns == other.m_nColumns && m_nRows == other.m_nRows && m_nodes == other.m_nodes;
    }

private:
    // The node, with nodes beyond the net continued linearly from its edge.
    V2DDblPoint NodeOrContinued(int column, int row) const;
    V2DDblPoint MapInside(double u, double v) const;

    int m_nColumns = 1;
    int m_nRows = 1;
    std::vector<V2DDblPoint> m_nodes;
    mutable V2DDblRect m_bbox;
    mutable bool m_bBBoxValid = false;
};
