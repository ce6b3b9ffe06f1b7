#pragma once

#include <QTreeView>

#include <array>
#include <functional>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"
#include "platform/ui/VUIImageList.h"
#include "web/sitemanager/ui/tools/WebToolsHeaderCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsListModel.h"

class CmdTransaction;
class QComboBox;
class QLineEdit;
class WebToolsFooterCtrl;
class WTLCCombo;
class WTLCDialogButton;
class WTLCEdit;

// The state of one cell of a row, kept by the derived list.
struct CellState
{
    int value = 0;
    int modified = 0;
    int enabled = 1;
    int flagged = 0;
    int comboSelection = -1;
};

// What the page holding a list answers for it.
class WebToolsListOwner
{
public:
    virtual ~WebToolsListOwner() = default;
    // Tab out of the list: forwards, or backwards with Shift.
    virtual void OnListChangeFocus(bool shift) = 0;
    // The list gained the focus or its current row changed.
    virtual void EnableActionButtons(bool enable) = 0;
};

// The owner-drawn report list of the site's tool pages: typed columns with
// in-place editors, a record of cell states per row that derived lists turn
// into commands, a tick column whose ticked rows take what is entered in
// the footer strip under the list, and cell-to-cell keyboard moves into and
// out of the footer.
class WebToolsListCtrl : public QTreeView
{
    Q_OBJECT

public:
    // The names of the messages the editors and the footer send the list,
    // now direct calls.
    static constexpr const char* kKeyDownMsg = "VorelTzWebToolsListCtrl_KeyDownMsg";
    static constexpr const char* kComboSelChangeMsg = "VorelTzWebToolsListCtrl_ComboSelChangeMsg";
    static constexpr const char* kLocalComboSelChangeMsg = "VorelTzWebToolsListCtrl_LocalComboSelChangeMsg";
    static constexpr const char* kEditChangeMsg = "VorelTzWebToolsListCtrl_EditChangeMsg";
    static constexpr const char* kCheckChangeMsg = "VorelTzWebToolsListCtrl_CheckChangeMsg";
    static constexpr const char* kRadioChangeMsg = "VorelTzWebToolsListCtrl_RadioChangeMsg";
    static constexpr const char* kDialogChangeMsg = "VorelTzWebToolsListCtrl_DialogChangeMsg";
    static constexpr const char* kTidyControlsMsg = "VorelTzWebToolsListCtrl_TidyControlsMsg";
    static constexpr const char* kPreActivationFtComboMsg = "VorelTzWebToolsListCtrl_PreActivationFtComboMsg";
    static constexpr const char* kChangeFocusMsg = "VorelTzWebToolsListCtrl_ChangeFocusMsg";

    static constexpr int TickColumn = 0;
    static constexpr int RowImageSize = 16;
    static constexpr int NoRow = -1;
    static constexpr int InPlaceButtonId = 9999;
    static constexpr int BlankRowCount = 2;
    static constexpr int kRowHeight = 19;

    explicit WebToolsListCtrl(QWidget* parent = nullptr);
    ~WebToolsListCtrl() override;

    // The page answering focus moves; by default the first parent that is one.
    void SetOwner(WebToolsListOwner* owner) { m_pOwner = owner; }
    WebToolsListOwner* GetOwner() const;

    // Items.
    int InsertItem(int index, const CString& text, void* data, int image = -1);
    void SetItemText(int row, int column, const CString& text);
    CString GetItemText(int row, int column) const;
    void SetItemData(int row, void* data);
    void* GetItemData(int row) const { return m_pModel->GetRowData(row); }
    void SetItemImage(int row, int image);
    int GetItemImage(int row) const;
    int GetItemCount() const;
    void DeleteAllItems();
    // While one lives, rows added at the end reach the view in one go when
    // it ends, and texts set meanwhile in one change: a refill of thousands
    // of rows is one insertion, a rewrite of a column one change.
    class FillScope
    {
    public:
        explicit FillScope(WebToolsListCtrl& list);
        ~FillScope();
        FillScope(const FillScope&) = delete;
        FillScope& operator=(const FillScope&) = delete;

    private:
        WebToolsListCtrl& m_List;
    };
    // Makes the texts after the first of a row left to it (texts[column];
    // the first too, if it writes it), the first time one of them is read.
    void SetTextSource(std::function<void(int row, std::vector<QString>& texts)> source);
    // The row's texts after the first are made again when next read.
    void LeaveTextsToSource(int row);
    // Orders the rows by the comparison of their item data (negative: a
    // before b); rows that compare equal keep their order.
    void SortItems(const std::function<int(void* a, void* b)>& compare);
    QRect GetCellRect(int row, int column) const;

    virtual void SortByColumn(int column, bool ascending) = 0;
    virtual void InitList();
    virtual void CommitEditors();
    virtual void AfterApplyChanges(CmdTransaction& transaction);
    virtual void ApplyChanges(CmdTransaction& transaction);
    virtual int GetCurrentRow() const { return m_nCurrentRow; }
    virtual void SetColumnCheck(int column, int value);
    virtual int GetRowCount(bool includeBlankRows) const;
    virtual void SetSharedFirstColumnWidth(int width);
    virtual int GetSharedFirstColumnWidth() const;
    virtual void OnManagerButton1() {}
    virtual void OnManagerButton2() {}
    virtual void OnManagerButton3() {}
    virtual void OnManagerButton4() {}
    virtual void EnableList(bool enable);
    virtual void InsertColumn(int column, ColumnKind kind, int slot, const CString& heading, int format, int width,
                              const CString& tooltip, bool footerEditable, bool inPlaceEditable, bool showsColour);
    // One row of a list's column table: editable in the footer and in
    // place unless told otherwise.
    struct ColumnDefinition
    {
        ColumnKind kind;
        int slot;
        const char16_t* title;
        const char16_t* tip;
        bool editable = true;
        bool showsColour = false;
        // Off for a column edited in place only, never from the footer.
        bool inFooter = true;
    };
    // Inserts the columns of the table with their widths, in order.
    void InsertColumns(const ColumnDefinition* columns, int count, const int* widths);
    // Takes the column out with its footer control and header record.
    virtual void DeleteColumn(int column);
    virtual bool SharesFirstColumnWidth() const { return true; }
    virtual bool IsViewOnly() const { return false; }
    virtual void OnEndTrack();
    virtual CellState* GetRowCells(int row) const;
    virtual int GetRowIndent(int row) const;
    virtual void DrawFirstColumnCell(int row, int column, QPainter& dc, const QColor& textColour,
                                     const QColor& backColour, const QRect& rect, int value) = 0;
    virtual void DrawCustomCell(int row, int column, QPainter& dc, const QColor& textColour, const QColor& backColour,
                                const QRect& rect);
    virtual void CreateColumns() {}
    // The validator may rewrite the text it accepts.
    virtual bool ValidateEditText(int slot, CString& text);
    virtual bool ValidateText0(CString&) { return true; }
    virtual bool ValidateText1(CString&) { return true; }
    virtual bool ValidateText2(CString&) { return true; }
    virtual bool ValidateText3(CString&) { return true; }
    virtual bool ValidateText4(CString&) { return true; }
    virtual bool OnDialogButton0(int, QWidget*) { return true; }
    virtual bool OnDialogButton1(int, QWidget*) { return true; }
    virtual bool OnDialogButton2(int, QWidget*) { return true; }
    virtual bool OnDialogButton3(int, QWidget*) { return true; }
    virtual bool OnDialogButton4(int, QWidget*) { return true; }
    virtual bool OnInPlaceComboSelChange(int slot, int selection);
    virtual bool CanApplyComboChange(int row, int column, CellState* cells, bool fromFooter, QComboBox* combo);
    virtual void OnCheckChanged(int row, int column, CellState* cells, int value, bool fromFooter, bool first);
    virtual void OnRadioChanged(int row, int column, CellState* cells, int value, bool fromFooter, bool first);
    virtual bool CanApplyFooterText(int row, int column, CellState* cells, const CString& text);
    virtual void OnEditTextChanged(int row, int column, const CString& text);
    virtual void OnFooterComboApplied(int selection, int column, QComboBox* combo);
    virtual void OnFooterCheckApplied(int value, int column, bool fromFooter);
    virtual void OnFooterValueApplied(int value, int column, bool fromFooter);
    virtual void OnFooterTextApplied(const CString& text, int column);
    virtual QColor GetCellColour(int row, int column) const;
    virtual bool IsCellColourMixed(int row, int column) const;
    virtual void RefreshFooter();
    virtual void EnableFooter(bool enable);
    virtual void UpdateFooter(int column);
    // The column's footer control is enabled while any real row has that
    // cell enabled.
    void EnableFooterByRows(int column);
    // The same for the columns from first up to end, in one pass over the
    // rows.
    void EnableFooterByRows(int first, int end);
    virtual void PrepareCombo(int row, int column);
    virtual bool CanEditCell(int row, int column);
    virtual void OnRowActivated(int row);
    virtual void BuildFooter();
    virtual void CreateRowImages();
    virtual QRect GetCheckRect(const QPoint& cellOrigin) const;
    virtual bool CentresEditors() const { return false; }
    // The height of every row; a list whose rows change height lays its
    // items out again (doItemsLayout) after a change.
    virtual int GetRowHeight() const { return kRowHeight; }
    virtual bool HitCheckBox(const QRect& rect, const QPoint& point, int row) const;
    virtual void OnRowDoubleClicked(int row);
    virtual void AfterColumnCheck() {}

    // The messages of the editors and the footer.
    bool OnKeyDownMsg(int key, Qt::KeyboardModifiers modifiers);
    // A list may run the footer's choice its own way.
    virtual void OnComboSelChangeMsg(int column, int selection);
    void OnLocalComboSelChangeMsg(int slot, int selection);
    void OnEditChangeMsg(int column, QLineEdit* edit);
    void OnCheckChangeMsg(int column, int value);
    // Lists derived directly from this class ignore it.
    virtual void OnRadioChangeMsg(int column, int value);
    void OnDialogChangeMsg(int column, QWidget* button);
    void OnTidyControlsMsg(int column);
    virtual int OnPreActivationFtComboMsg(int column);

    WTLCCombo* CreateCombo(int slot, bool sorted);
    WTLCCombo* GetCombo(int slot) const;
    WTLCEdit* GetInPlaceEdit() const { return m_pEdit; }
    WTLCDialogButton* GetInPlaceButton() const { return m_pDialogButton; }
    WebToolsHeaderCtrl* GetHeader() const { return m_pHeader; }
    WebToolsFooterCtrl* GetFooter() const { return m_pFooter; }
    VUIImageList& GetRowImages() { return m_RowImages; }

    void SelectCell(int row, int column);
    void LayoutFooter();
    void UpdateTickCount(bool force);
    void UpdateHeaderCheck(int column);
    // Row and column under the point (viewport coordinates); false when the
    // point is ignored (inside the footer).
    bool HitTestCell(const QPoint& point, int& row, int& column);
    void OpenCellEditor(int row, int column);
    void ScrollCellIntoView(const QRect& rect, bool towardsLeft, bool towardsTop, bool towardsRight,
                            bool towardsBottom);
    void AutoSizeColumn(int column);
    void OnBeginTrack();

    void SetComboSelection(int row, int column, int selection);
    void SetCellEnabled(int row, int column, bool enabled);
    void ShowFooter(bool show);
    bool HasCurrentRow() const;
    bool AnyRowTicked() const;
    int GetTickedCount() const;
    int GetEditorFontHeight() const { return m_nEditorFontHeight; }
    void SetEditorFontHeight(int height) { m_nEditorFontHeight = height; }
    int GetColumnCount() const;
    int GetStringWidth(const CString& text) const;
    void ScrollRows(int rows);
    void RedrawRow(int row);
    void UpdateCheckHeaders();
    bool IsRowInSelection(int row) const;
    bool IsRowTicked(int row) const;
    // Draws one cell as the list shows it; the delegate's painting.
    void PaintCell(QPainter& painter, const QRect& rect, int row, int column);

    int GetEditRow() const { return m_nEditRow; }
    int GetEditColumn() const { return m_nEditColumn; }
    int GetCurrentColumn() const { return m_nCurrentColumn; }
    int GetAnchorRow() const { return m_nAnchorRow; }
    bool FooterHasFocus() const { return m_bFooterHasFocus; }
    bool IsListEnabled() const { return m_bListEnabled; }
    bool ShowsPagesAsFilenames() const { return m_bShowPagesAsFilenames; }
    bool IsTracking() const { return m_bTracking; }
    bool IsFooterVisible() const { return m_bFooterVisible; }

    static bool ListsBeingDestroyed();
    static void SetListsBeingDestroyed(bool set);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;

    // The shared widths of the families.
    static int s_nSharedFirstColumnWidth;

    WebToolsListModel* GetModel() const { return m_pModel; }
    void SetRangeSelect(bool rangeSelect) { m_bRangeSelect = rangeSelect; }
    void SetTracking(bool tracking) { m_bTracking = tracking; }
    // The range toggle of a Shift-click or Shift-Space on the tick column.
    bool ToggleTickRange(int clickedRow, int column);
    void HandleRadioChange(int column, int value);
    Qt::KeyboardModifiers m_EventModifiers;

private:
    void OpenCombo(int row, int column);
    void OpenEdit(int row, int column);
    void OpenDialogButton(int row, int column);
    void InvertCheck(int row, int column);
    void FocusFooterOnEditColumn(bool& focused);
    void ScrollRowIntoView(int row, int column);
    bool CallValidate(int slot, CString& text);
    bool CallDialogButton(int slot, int column, QWidget* button);
    bool IsCtrlAlone(Qt::KeyboardModifiers modifiers) const;
    QColor CellBackground(int row, int column, QColor& text) const;

    std::array<WTLCCombo*, 5> m_Combos{};
    WTLCEdit* m_pEdit = nullptr;
    WTLCDialogButton* m_pDialogButton = nullptr;
    VUIImageList m_RowImages;
    WebToolsHeaderCtrl* m_pHeader = nullptr;
    WebToolsFooterCtrl* m_pFooter = nullptr;
    int m_nEditRow = -1;
    int m_nEditColumn = 0;
    int m_nCurrentRow = -1;
    int m_nCurrentColumn = 0;
    int m_nAnchorRow = -1;
    int m_nEditorFontHeight = 11;
    bool m_bTracking = false;
    bool m_bFooterVisible = true;
    bool m_bFooterHasFocus = false;
    bool m_bListEnabled = true;
    bool m_bShowPagesAsFilenames = false;
    bool m_bRangeSelect = false;
    bool m_bRowImagesCreated = false;

    WebToolsListModel* m_pModel = nullptr;
    WebToolsListOwner* m_pOwner = nullptr;
};
