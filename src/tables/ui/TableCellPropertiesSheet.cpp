/*
 * Builds the cell properties pages and loads them from the cells of a block before the sheet is
 * shown. Margins and rotations are gathered from the whole block so that their pages can detect
 * disagreement, while fill and transparency come from the first usable cell. LoadBorders reduces
 * each of the six edges to one common line, or leaves it unset. The sheet's members keep the
 * pages, and AddPage gets plain pointers to them.
 */
#include "tables/ui/TableCellPropertiesSheet.h"

#include <vector>

#include "document/DornelDoc.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/common/VCUnit.h"
#include "platform/table/CCell.h"
#include "platform/table/BorderApply.h"
#include "platform/table/CCellBorder.h"
#include "tables/ui/TableCellBorderDlg.h"
#include "tables/ui/TableCellFillDlg.h"
#include "tables/ui/TableCellMargins.h"
#include "tables/ui/TableCellOrientationDlg.h"
#include "tables/ui/TableCellTransDlg.h"

namespace {

// Two nulls are equal, one null is not, and two objects are compared by value, so equal lines held
// in separate objects still match.
template <typename T> bool SameOrBothNone(const T* a, const T* b)
{
    return a == b || (a && b && *a == *b);
}

// The same line and colour.
bool SameLine(const Table::CCellBorder& a, const Table::CCellBorder& b)
{
    return SameOrBothNone(a.GetLineStyle(), b.GetLineStyle()) && SameOrBothNone(a.GetPenFill(), b.GetPenFill());
}

} // namespace

TableCellPropertiesSheet::TableCellPropertiesSheet(DornelDoc* document, TableObject& object,
                                                   const Table::CRange& block, QWidget* parent)
    : VUIPropSheet(IDS_CAPTION, parent)
{
    setObjectName(QStringLiteral("TableCellPropertiesSheet"));
    // Without a document the margins are shown in points.
    const VCUnit display(1, document ? document->GetDefaultUnits() : int(VCUnit::Points));
    m_pBorder = std::make_unique<TableCellBorderDlg>();
    // LoadBorders writes straight into the border page, which must therefore exist by now.
    LoadBorders(object, block);
    m_pFill = std::make_unique<TableCellFillDlg>(document);
    // The page is not made for an HTML table, so later uses test the pointer.
    if (!object.IsHtmlTable())
        m_pTransparency = std::make_unique<TableCellTransDlg>();
    m_pMargins = std::make_unique<TableCellMargins>(display);
    m_pOrientation = std::make_unique<TableCellOrientationDlg>();

    std::vector<CRect> margins;
    std::vector<int> rotations;
    const Table::CCell* first = nullptr;
    if (const CTableProxy* table = object.GetTable())
        for (int y = block.GetY1(); y < block.GetY2(); ++y)
            for (int x = block.GetX1(); x < block.GetX2(); ++x) {
                const Table::CCell* cell = table->GetCell(x, y);
                // Places covered by a merge are the merge's first cell.
                if (!cell || cell->IsBrokenInto())
                    continue;
                if (!first)
                    first = cell;
                margins.push_back(cell->GetMargin());
                rotations.push_back(cell->GetRotation());
            }
    // Without a table or a usable cell the pages receive null or empty lists and start in their
    // empty state.
    m_pFill->SetFill(first ? first->GetBrushFill() : nullptr);
    if (m_pTransparency)
        m_pTransparency->SetTransparency(first ? first->GetBrushTransparency() : nullptr);
    m_pMargins->SetMargins(margins);
    m_pOrientation->SetRotations(rotations, object.IsHtmlTable());

    AddPage(m_pBorder.get());
    AddPage(m_pFill.get());
    if (m_pTransparency)
        AddPage(m_pTransparency.get());
    AddPage(m_pMargins.get());
    AddPage(m_pOrientation.get());
}

TableCellPropertiesSheet::~TableCellPropertiesSheet() = default;

void TableCellPropertiesSheet::LoadBorders(const TableObject& object, const Table::CRange& block)
{
    const CTableProxy* table = object.GetTable();
    if (!table)
        return;
    for (int edge = 0; edge < TableCellBorderDlg::kEdges; ++edge) {
        const int bit = TableCellBorderDlg::ApplyBitOf(edge);
        // The cell's own side each kind of edge is read from.
        const int side = (bit == Table::BorderApply::Top || bit == Table::BorderApply::InnerHorizontal) ? 1
                         : bit == Table::BorderApply::Right                                               ? 3
                         : bit == Table::BorderApply::Bottom                                              ? 2
                                                                                                          : 0;
        // Points at the border of the first cell that has this edge; the others are compared with
        // it, and the loops stop at the first difference.
        const Table::CCellBorder* common = nullptr;
        bool same = true;
        for (int y = block.GetY1(); y < block.GetY2() && same; ++y)
            for (int x = block.GetX1(); x < block.GetX2() && same; ++x) {
                // Only cells that carry this edge's bit take part, so a cell in the middle of a
                // block has no say in the outer left edge. Inner lines are read from the top or
                // left side of the cells that carry their bit.
                if (!(block.GetBorderApply(x, y) & bit))
                    continue;
                const Table::CCell* cell = table->GetCell(x, y);
                if (!cell)
                    continue;
                const Table::CCellBorder& border = cell->GetBorder(side);
                if (!common)
                    common = &border;
                else
                    same = SameLine(*common, border);
            }
        // If no cell carried the edge, common is still null and the edge stays unset, just as when
        // the lines differ.
        if (common && same)
            m_pBorder->SetEdge(edge, common->GetLineStyle(), common->GetPenFill());
    }
}
