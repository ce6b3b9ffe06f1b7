#pragma once

#include <vector>

#include "platform/common/VCUnit.h"
#include "platform/ui/services/VCResourceDialog.h"

class Frame;
class QMenu;
class QTableWidget;
class Selection;
class VUIUnitSpinningEdit;

// "Frame Setup": the columns of one text frame (count, gap, the frame's left
// and right margins, each column's width and its top and bottom offsets),
// applied on OK as one undo step. A shaped frame also shows its four insets.
class PropertyMargins : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20391,
        IDD_SHAPED = 20392,
        IDC_COLUMN_COUNT = 25857,
        IDC_GAP = 24510,
        IDC_COLUMN_LIST = 24511,
        IDC_HINT = 25132,
        IDC_LEFT_MARGIN = 25385,
        IDC_RIGHT_MARGIN = 26413,
        IDC_TEXT_WRAP = 27050,
        ID_SET_WIDTHS_EQUAL = 35007,
        ID_SET_TOPS_LOWEST = 35006,
        ID_SET_TOPS_HIGHEST = 35005,
        ID_SET_BOTTOMS_LOWEST = 35004,
        ID_SET_BOTTOMS_HIGHEST = 35003,
        ID_DELETE_COLUMN = 34151,
    };
    // The list's columns.
    enum Cell
    {
        Number = 0,
        Width = 1,
        Top = 2,
        Bottom = 3,
    };

    // The command's selection (holding the frame), the frame and the
    // document's unit.
    PropertyMargins(Selection* selection, Frame* frame, int unitType, QWidget* parent = nullptr);
    ~PropertyMargins() override;

    bool IsShapedVariant() const { return m_bShaped; }

    // The rows as the list holds them.
    int GetRowCount() const { return int(m_rows.size()); }
    int GetCell(int row, Cell cell) const;
    // One row: -1 leaves a value as it is.
    void SetColumn(int row, int width, int top, int bottom);

    int GetGap() const { return m_nGap; }
    int GetLeftMargin() const { return m_nLeftMargin; }
    int GetRightMargin() const { return m_nRightMargin; }
    // (|W| - gap * (n - 1) - margins) / n.
    int EqualWidth(int columnCount) const;

    // The column-count box left: the rows follow its number. False when its
    // text is no number (the focus goes back into it; with report the user
    // is told).
    bool OnColumnCountChanged(bool report = false);
    // The gap and margin boxes left.
    void OnGapChanged();
    void OnLeftMarginChanged();
    void OnRightMarginChanged();
    // A click on a heading of the list.
    void OnHeaderClicked(int cell);
    // A value typed into a cell (textLength: the length of the typed text).
    void OnCellEdited(int row, Cell cell, int value, int textLength);
    // The right-click menu's commands for the selected rows; empty: no menu.
    std::vector<UINT> GetMenuCommands() const;
    void OnMenuCommand(UINT id);
    void SelectRows(const std::vector<int>& rows);

    VUIUnitSpinningEdit* GetColumnCountEdit() const { return m_pCount; }
    VUIUnitSpinningEdit* GetGapEdit() const { return m_pGapEdit; }
    VUIUnitSpinningEdit* GetLeftMarginEdit() const { return m_pLeftEdit; }
    VUIUnitSpinningEdit* GetRightMarginEdit() const { return m_pRightEdit; }
    QTableWidget* GetList() const { return m_pList; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row
    {
        int width;
        int top;
        int bottom;
    };
    void SetColumnCount(int count);
    void ShowRows();
    void ShowRow(int row);
    void ShowValues();
    std::vector<int> SelectedRows() const;
    void ShowMenu(const QPoint& at);
    VUIUnitSpinningEdit* MakeLengthEdit(UINT id, int minimum, int maximum);
    static int Read(VUIUnitSpinningEdit* edit, int fallback);

    Selection* m_pSelection;
    Frame* m_pFrame;
    VCUnit m_Display;
    bool m_bShaped = false;
    bool m_bCancelling = false;

    int m_nWidth = 0;  // signed, as the frame's size
    int m_nHeight = 0; // signed
    int m_nLeftMargin = 0;
    int m_nRightMargin = 0;
    int m_nGap = 0;
    bool m_bTextWrap = true;
    int m_nInsets[4] = {0, 0, 0, 0}; // left, top, right, bottom
    std::vector<Row> m_rows;

    VUIUnitSpinningEdit* m_pCount = nullptr;
    VUIUnitSpinningEdit* m_pGapEdit = nullptr;
    VUIUnitSpinningEdit* m_pLeftEdit = nullptr;
    VUIUnitSpinningEdit* m_pRightEdit = nullptr;
    VUIUnitSpinningEdit* m_pInsetEdits[4] = {nullptr, nullptr, nullptr, nullptr};
    QTableWidget* m_pList = nullptr;
};
