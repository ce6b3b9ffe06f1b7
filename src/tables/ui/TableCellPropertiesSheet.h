/*
 * Declares the property sheet that owns one page for each side of a cell block's formatting and
 * lends those pages out as raw pointers. A borrowed page may be used while the sheet lives and
 * must not be deleted by the caller.
 */
#pragma once

#include <memory>

#include "platform/table/CRange.h"
#include "platform/ui/VUIPropSheet.h"

class DornelDoc;
class TableCellBorderDlg;
class TableCellFillDlg;
class TableCellMargins;
class TableCellOrientationDlg;
class TableCellTransDlg;
class TableObject;

// "Cell Properties": Border, Fill, Transparency (not for HTML tables),
// Margins and Orientation of a block of cells, started from the block's
// values.
class TableCellPropertiesSheet : public VUIPropSheet
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_CAPTION = 5584,
    };

    TableCellPropertiesSheet(DornelDoc* document, TableObject& object, const Table::CRange& block,
                             QWidget* parent = nullptr);
    // Defined out of line because destroying the unique_ptr members needs the complete page types,
    // which are just forward-declared here.
    ~TableCellPropertiesSheet() override;

    TableCellBorderDlg* GetBorderPage() const { return m_pBorder.get(); }
    TableCellFillDlg* GetFillPage() const { return m_pFill.get(); }
    // Null for an HTML table.
    TableCellTransDlg* GetTransparencyPage() const { return m_pTransparency.get(); }
    TableCellMargins* GetMarginsPage() const { return m_pMargins.get(); }
    TableCellOrientationDlg* GetOrientationPage() const { return m_pOrientation.get(); }

private:
    void LoadBorders(const TableObject& object, const Table::CRange& block);

    // Members are destroyed before the base class destructor runs, so the pages are gone by the
    // time the base sheet is torn down.
    std::unique_ptr<TableCellBorderDlg> m_pBorder;
    std::unique_ptr<TableCellFillDlg> m_pFill;
    std::unique_ptr<TableCellTransDlg> m_pTransparency;
    std::unique_ptr<TableCellMargins> m_pMargins;
    std::unique_ptr<TableCellOrientationDlg> m_pOrientation;
};
