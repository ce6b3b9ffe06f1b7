#include "tables/ui/TableCellPropertiesSheet.h"

#include <vector>

#include "document/DornelDoc.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/common/VCUnit.h"
#include "platform/table/CCell.h"
#include "tables/ui/TableCellFillDlg.h"
#include "tables/ui/TableCellMargins.h"
#include "tables/ui/TableCellOrientationDlg.h"
#include "tables/ui/TableCellTransDlg.h"

TableCellPropertiesSheet::TableCellPropertiesSheet(DornelDoc* document, TableObject& object,
                                                   const Table::CRange& block, QWidget* parent)
    : VUIPropSheet(IDS_CAPTION, parent)
{
    setObjectName(QStringLiteral("TableCellPropertiesSheet"));
    const VCUnit display(1, document ? document->GetDefaultUnits() : int(VCUnit::Points));
    m_pFill = std::make_unique<TableCellFillDlg>(document);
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
    m_pFill->SetFill(first ? first->GetBrushFill() : nullptr);
    if (m_pTransparency)
        m_pTransparency->SetTransparency(first ? first->GetBrushTransparency() : nullptr);
    m_pMargins->SetMargins(margins);
    m_pOrientation->SetRotations(rotations, object.IsHtmlTable());

    AddPage(m_pFill.get());
    if (m_pTransparency)
        AddPage(m_pTransparency.get());
    AddPage(m_pMargins.get());
    AddPage(m_pOrientation.get());
}

TableCellPropertiesSheet::~TableCellPropertiesSheet() = default;
