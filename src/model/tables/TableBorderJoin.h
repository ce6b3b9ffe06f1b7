#pragma once

#include <array>

namespace VorelGDI {
class CLineStyle;
}

// How the borders meeting at one crossing of a table's grid shorten or
// lengthen each other's ends, so equal lines run on unbroken and the others
// stop cleanly at their edges.
class TableBorderJoin
{
public:
    enum Arm : int
    {
        West = 0,
        East = 1,
        North = 2,
        South = 3
    };
    // A border reaching the crossing; a null style stands for none (missing,
    // no line, or hidden).
    struct Line
    {
        const VorelGDI::CLineStyle* style = nullptr;
        int width = 0;
    };
    // Per arm, one factor for each long edge: for West and East edge 0 is
    // the upper and edge 1 the lower; for North and South edge 0 is the
    // right and edge 1 the left.
    struct Factors
    {
        int edge0 = -1;
        int edge1 = -1;
        bool operator==(const Factors&) const = default;
    };
    // How far each edge's end is drawn short of the crossing (negative:
    // beyond it), in document units.
    struct Ends
    {
        double edge0 = 0;
        double edge1 = 0;
    };

    explicit TableBorderJoin(const std::array<Line, 4>& lines);

    const Factors& GetFactors(Arm arm) const { return m_factors[arm]; }
    Ends GetEnds(Arm arm) const;

private:
    bool IsPresent(Arm arm) const { return m_lines[arm].style != nullptr; }
    bool Match(Arm a, Arm b) const;
    // The internal-ends flag of the arm's style, as +1 set and -1 clear.
    int Sign(Arm arm) const;
    void SetAll(int w, int e, int n, int s);
    void SetCorner(Arm horizontal, Arm vertical);
    // Whether the second corner (east arms) wins over the first (west).
    bool EastCornerWins() const;

    std::array<Line, 4> m_lines;
    std::array<Factors, 4> m_factors;
};
