/*
 * Runs the cell properties sheet modally and copies what its pages hold into this object, so that
 * the results outlive the sheet. Fill and transparency are taken only from modified pages;
 * borders, margins and rotation come with their own record of what applies.
 */
#include "tables/ui/TableCellPropertiesRequest.h"

#include "document/DornelDoc.h"
#include "model/tables/TableObject.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "tables/ui/TableCellBorderDlg.h"
#include "tables/ui/TableCellFillDlg.h"
#include "tables/ui/TableCellMargins.h"
#include "tables/ui/TableCellOrientationDlg.h"
#include "tables/ui/TableCellPropertiesSheet.h"
#include "tables/ui/TableCellTransDlg.h"

IMPLEMENT_DYNCREATE(TableCellPropertiesRequest, CObject)

TableCellPropertiesRequest::TableCellPropertiesRequest() = default;
// Defined where the fill and line style types are complete, as the unique_ptr members need in
// order to delete them.
TableCellPropertiesRequest::~TableCellPropertiesRequest() = default;

bool TableCellPropertiesRequest::Run(TableObject& object, const Table::CRange& block)
{
    TableCellPropertiesSheet sheet(dynamic_cast<DornelDoc*>(object.GetDocument()), object, block);
    // Leaving without OK returns before a member is touched, so results of an earlier run remain.
    if (sheet.DoModal() != IDOK)
        return false;
    // A page left alone gives nothing: the cells of a block keep fills
    // that differ from the first cell's.
    m_fill.reset();
    if (sheet.GetFillPage()->IsModified())
        m_fill = sheet.GetFillPage()->GetResult();
    m_transparency.reset();
    // An HTML table has no transparency page, so the pointer may be null.
    if (TableCellTransDlg* page = sheet.GetTransparencyPage(); page && page->IsModified())
        m_transparency = page->GetResult();
    const TableCellBorderDlg& borders = *sheet.GetBorderPage();
    m_nBorderParts = borders.GetChangedParts();
    for (int border = 0; border < TableCellBorderDlg::kEdges; ++border) {
        const VorelGDI::CLineStyle* style = borders.GetLineStyle(border);
        const VorelGDI::CFill* fill = borders.GetFill(border);
        // The border page owns its lines and dies with the sheet, hence the clones.
        m_borderStyles[size_t(border)].reset(style ? style->Clone() : nullptr);
        m_borderFills[size_t(border)].reset(fill ? fill->Clone() : nullptr);
    }
    m_margins = sheet.GetMarginsPage()->GetMargins();
    m_nMarginMask = sheet.GetMarginsPage()->GetMask();
    m_nRotation = sheet.GetOrientationPage()->GetRotation();
    m_bRotationChanged = sheet.GetOrientationPage()->IsChanged();
    return true;
}
