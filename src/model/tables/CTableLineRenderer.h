#pragma once

#include "model/tables/TableBorderJoin.h"
#include "platform/table/CVisitorLayout.h"

namespace VorelGDI {
class CRenderContextStack;
}
namespace Table {
class CCellBorder;
}

// Draws the border lines of a table, the closing row's and column's too,
// every row line before every column line, each end joined to the borders
// it meets. On screen a border without a line shows a faint guide unless it
// is hidden; with guides only, nothing but those guides is drawn.
class CTableLineRenderer : public Table::CVisitorLayout
{
public:
    CTableLineRenderer(VorelGDI::CRenderContextStack* stack, bool guidesOnly)
        : m_pStack(stack), m_bGuidesOnly(guidesOnly)
    {
    }
    void VisitRange(Table::CTable& table, const Table::CRange& range) override;

    // The top borders of the columns first to last on a row boundary, at y,
    // the first segment starting at startX.
    virtual void DrawRowLine(Table::CTable& table, int firstColumn, int lastColumn, int row, int y, int startX);
    // The left borders of the rows first to last on a column boundary, at x,
    // the first segment starting at startY.
    virtual void DrawColumnLine(Table::CTable& table, int firstRow, int lastRow, int column, int x, int startY);

    // The border that cell's side draws, or null where there is none: no
    // cell there, or the side inside a merge.
    static const Table::CCellBorder* OwnBorder(const Table::CTable& table, int x, int y, int side);
    // The crossing at grid point (x, y): the top borders left and right of
    // it, the left borders above and below.
    static TableBorderJoin JoinAt(const Table::CTable& table, int x, int y);

private:
    // The segment along the axis from start to end at the other coordinate,
    // its two ends cut by the joins.
    void DrawSegment(const Table::CCellBorder& border, bool across, int start, int end, int at,
                     const TableBorderJoin::Ends& startEnds, const TableBorderJoin::Ends& endEnds);
    void DrawGuide(bool across, int start, int end, int at);
    bool ShowsGuides() const;

    VorelGDI::CRenderContextStack* m_pStack;
    bool m_bGuidesOnly;
    // Whether guides show, looked up at the first guide: -1 not yet.
    mutable int m_nGuides = -1;
};
