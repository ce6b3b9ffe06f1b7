#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/table/CellFormat.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "tables/ui/TableFormatHelper.h"

class QCheckBox;
class QListWidget;
class QPushButton;
namespace Table {
class TableFormat;
}

// The "Calendar" page of the format editor: the heading, number and note
// cells of weekdays, Saturdays and Sundays each get a font, a fill and borders,
// switched on by a box and edited in a one-page cell properties sheet.
class CalendarFormatPage : public VCResourceDialog, public TableFormatHelper
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20471,
        IDC_CELLS = 24638,
        IDS_CELLS_LABEL = 24639,
        IDS_DESIGNATIONS = 1400,
        IDC_FONT = 25002,
        IDC_FONT_EDIT = 25008,
        IDC_FILL = 24963,
        IDC_FILL_EDIT = 24965,
        IDC_BORDER = 24174,
        IDC_BORDER_EDIT = 24179,
    };

    explicit CalendarFormatPage(DornelDoc* document, QWidget* parent = nullptr);
    ~CalendarFormatPage() override;

    void LoadFormat(const Table::TableFormat& format);
    void WriteFormat(Table::TableFormat& format);

    // The designation whose boxes the page shows (0 for none).
    int GetShownDesignation() const { return m_nShown; }
    // The cell style of a designation; null when it has none.
    const Table::CellFormat* GetDesignatedStyle(int designation) const;

    void OnSelectDesignation();
    void OnFontTicked();
    void OnFillTicked();
    void OnBorderTicked();
    // The one-page sheets; true when confirmed.
    bool EditFont();
    bool EditFill();
    bool EditBorders();

    QListWidget* GetCellList() const { return m_pList; }
    QCheckBox* GetFontBox() const { return m_pFont; }
    QCheckBox* GetFillBox() const { return m_pFill; }
    QCheckBox* GetBorderBox() const { return m_pBorder; }
    QPushButton* GetFontButton() const { return m_pFontEdit; }
    QPushButton* GetFillButton() const { return m_pFillEdit; }
    QPushButton* GetBorderButton() const { return m_pBorderEdit; }

Q_SIGNALS:
    void PageChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Clear();
    void ShowCurrent();
    void StoreCurrent();
    static bool HasBorders(const Table::CellFormat& style);
    // Character or paragraph attributes that change something.
    static bool HasTextAtts(const Table::CellFormat& style);

    std::vector<std::unique_ptr<Table::CellFormat>> m_styles;
    std::map<int, Table::CellFormat*> m_designations;
    Table::CellFormat m_working;
    int m_nShown = 0;
    bool m_bProtected = false;
    QListWidget* m_pList;
    QCheckBox* m_pFont;
    QCheckBox* m_pFill;
    QCheckBox* m_pBorder;
    QPushButton* m_pFontEdit;
    QPushButton* m_pFillEdit;
    QPushButton* m_pBorderEdit;
};
