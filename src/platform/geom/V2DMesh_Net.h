#pragma once

#include <array>
#include <vector>

#include "platform/geom/V2DDblPoint.h"
#include "platform/geom/V2DDblRect.h"


// A net of nodes over the unit square: columns x rows cells, whose
// (columns + 1) x (rows + 1) nodes say where each grid point of the square
// goes. Coordinates are units of a source box: x runs from 0 at its left
// edge to 1 at its right edge, y from 0 at the top to 1 at the bottom.
// The lines of the net between nodes are cubic curves: each node has a
// curve handle towards each neighbour it has (left, right, up, down), kept
// as an offset from the node. Inside a cell the net is the bicubic patch
// of its four edge curves, whose cross bend comes from the neighbouring
// nodes. Handles follow the smooth net (Catmull-Rom along both axes, the
// ends continued linearly) until one is set: then a net whose nodes lie on
// a straight grid maps every point onto itself. A node's smoothness ties
// its opposite handles together. Nodes and handles are always finite.
class V2DMesh_Net
{
public:
    // Smoothness of a node: opposite handles mirror each other, point in
    // opposite directions with their own lengths, or are independent.
    static constexpr int Symmetric = 0;
    static constexpr int Smooth = 2;
    static constexpr int Sharp = 4;
    // The handles of a node, by the neighbour they point to.
    enum Side { Left = 0, Right = 1, Up = 2, Down = 3 };
    using Handles = std::array<V2DDblPoint, 4>;

    // Nets are bounded so that a count read from a file never makes a large
    // one.
    static constexpr int MaxCells = 64;

    // One cell, nodes on the unit square's corners.
    V2DMesh_Net();
    // A straight grid of that many cells, handles following the net, every
    // node symmetric; counts below 1 give 1, above MaxCells give MaxCells.
    void Create(int columns, int rows);

    int GetColumns() const { return m_nColumns; }
    int GetRows() const { return m_nRows; }
    // Nodes row by row from the top, each row from the left.
    const std::vector<V2DDblPoint>& GetNodes() const { return m_nodes; }
    const V2DDblPoint& GetNode(int column, int row) const;
    // False, and nothing changed, for a node outside the net or a point that
    // is not finite. Every handle then follows the smooth net again, so the
    // shapes laid out node by node stay smooth.
    bool SetNode(int column, int row, const V2DDblPoint& point);
    // Replaces the whole net, handles following it, every node symmetric;
    // false, and nothing changed, for counts outside [1, MaxCells], a node
    // list of another size or a node that is not finite.
    bool SetNodes(int columns, int rows, const std::vector<V2DDblPoint>& nodes);
    // Replaces the whole net with handles (offsets, one set per node in the
    // order of the nodes) and smoothness values; false, and nothing
    // changed, for what SetNodes refuses, lists of another size, a handle
    // that is not finite or a smoothness that is not one of the three.
    bool SetNet(int columns, int rows, const std::vector<V2DDblPoint>& nodes, const std::vector<Handles>& handles,
                const std::vector<int>& smoothness);

    // Moves one node, its handles with it (a junction dragged by hand).
    bool MoveNode(int column, int row, const V2DDblPoint& point);
    // Whether the node has a neighbour on that side.
    bool HasHandle(int column, int row, Side side) const;
    const std::vector<Handles>& GetHandles() const { return m_handles; }
    // Where the handle is, node plus offset.
    V2DDblPoint GetHandlePoint(int column, int row, Side side) const;
    // Puts the handle at the point; the opposite handle follows the node's
    // smoothness. False, and nothing changed, without that handle or for a
    // point that is not finite.
    bool SetHandlePoint(int column, int row, Side side, const V2DDblPoint& point);
    const std::vector<int>& GetSmoothnessValues() const { return m_smoothness; }
    int GetSmoothness(int column, int row) const;
    // Symmetric makes both handles of a pair the mirror of their mean;
    // smooth turns them onto their common direction, each keeping its
    // length. False for another value or a node outside the net.
    bool SetSmoothness(int column, int row, int smoothness);
    // Every handle back where the smooth net puts it.
    void ResetHandles();

    // A new column of nodes at t (0 to 1) of the cell after column, lying
    // on the net, the curves across it split where they were so the shape
    // stays. False at MaxCells, for a column outside the net or t outside
    // (0, 1).
    bool InsertColumn(int column, double t);
    bool InsertRow(int row, double t);
    // Removes an inner column (1 to columns - 1) or row of nodes.
    bool RemoveColumn(int column);
    bool RemoveRow(int row);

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
        return m_nColumns == other.m_nColumns && m_nRows == other.m_nRows && m_nodes == other.m_nodes &&
               m_handles == other.m_handles && m_smoothness == other.m_smoothness;
    }

private:
    // The node, with nodes beyond the net continued linearly from its edge.
    V2DDblPoint NodeOrContinued(int column, int row) const;
    V2DDblPoint MapInside(double u, double v) const;
    // The cross bend (mixed derivative per cell squared) at a node, from
    // its diagonal neighbours.
    V2DDblPoint Twist(int column, int row) const;
    std::size_t IndexOf(int column, int row) const { return static_cast<std::size_t>(row * (m_nColumns + 1) + column); }

    int m_nColumns = 1;
    int m_nRows = 1;
    std::vector<V2DDblPoint> m_nodes;
    std::vector<Handles> m_handles;
    std::vector<int> m_smoothness;
    mutable V2DDblRect m_bbox;
    mutable bool m_bBBoxValid = false;
};
