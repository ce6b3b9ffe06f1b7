#pragma once

#include <memory>
#include <vector>

#include "platform/mfc/CRect.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class QListWidget;
class QPushButton;
class TableFormatCtrl;
namespace Table {
class CellFormat;
class TableFormat;
}
namespace VorelGDI {
class CFill;
}

// The "Table" page of the format editor: a sample table on which header and
// footer bands are marked and regions are painted with named cell styles.
// Writing turns the regions into the format's rules, so that the pattern
// drawn on the sample repeats over tables of any size; loading rebuilds the
// regions from the rules.
class TableFormatPage : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20470,
        IDC_STYLES = 25023,
        IDC_ADD = 25027,
        IDC_EDIT = 25026,
        IDC_DELETE = 25025,
        IDC_APPLY = 25024,
        IDC_GRID = 27008,
        IDC_ROW_REMOVE = 25118,
        IDC_ROW_ADD = 25119,
        IDC_COLUMN_REMOVE = 27601,
        IDC_COLUMN_ADD = 27603,
        IDS_STYLES_LABEL = IDC_STYLES,
        IDS_REMOVE_ROW = 5033,
        IDS_ADD_ROW = 1089,
        IDS_REMOVE_COLUMN = 5032,
        IDS_ADD_COLUMN = 1084,
    };

    struct Region
    {
        CRect rect;
        // Null once its style was deleted.
        Table::CellFormat* style = nullptr;
    };

    explicit TableFormatPage(DornelDoc* document, QWidget* parent = nullptr);
    ~TableFormatPage() override;

    void LoadFormat(const Table::TableFormat& format);
    void WriteFormat(Table::TableFormat& format);

    // The rules of one region of a sample of that size and borders (header
    // columns, header rows, footer columns, footer rows), added to the
    // format; a region mixing body and band cells is split first.
    static void AddRules(Table::TableFormat& format, const CRect& region, int style, CSize sample,
                         const CRect& borders);

    // For the grid.
    const VorelGDI::CFill* FillAt(CPoint cell) const;
    void OnGridSelection(const std::vector<CRect>& selection);
    void OnBordersChanged();

    // The cell properties sheet on a style; true when confirmed.
    virtual bool EditCellStyle(Table::CellFormat& style);

    void OnApply();
    void OnAdd();
    void OnEdit();
    void OnDelete();
    // Adds (+1) or removes (-1) a sample row or column.
    void ChangeRows(int delta);
    void ChangeColumns(int delta);

    TableFormatCtrl* GetGrid() const { return m_pGrid; }
    QListWidget* GetStyleList() const { return m_pList; }
    QPushButton* GetButton(UINT id) const;
    int GetStyleCount() const { return int(m_styles.size()); }
    const Table::CellFormat& GetStyle(int index) const { return *m_styles[size_t(index)]; }
    int GetRegionCount() const { return m_nRegions; }
    const Region& GetRegion(int index) const { return m_regions[size_t(index)]; }
    bool IsProtected() const { return m_bProtected; }

Q_SIGNALS:
    // Anything the user changed; the dialog restarts its preview timer.
    void PageChanged();

protected:
    BOOL OnInitDialog() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Clear();
    void CompactRegions();
    void FillList(const Table::CellFormat* select);
    void UpdateButtons();
    int StylePosition(const Table::CellFormat* style) const;
    Table::CellFormat* SelectedStyle() const;
    void ClearSelections();
    void Resize(bool columns, int delta);

    DornelDoc* m_pDocument;
    TableFormatCtrl* m_pGrid = nullptr;
    QListWidget* m_pList = nullptr;
    std::vector<std::pair<UINT, QPushButton*>> m_buttons;
    std::vector<std::unique_ptr<Table::CellFormat>> m_styles;
    std::vector<Region> m_regions;
    int m_nRegions = 0;
    bool m_bProtected = false;
    std::vector<CRect> m_selection;
};
