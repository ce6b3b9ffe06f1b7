#pragma once

#include <memory>

#include "platform/table/CRange.h"
#include "tools/text/TextEditTool.h"

class CmdTransaction;
class COleDataObject;
class CXTPControlEdit;
class ColControl;
class RowControl;
class TableEditControl;
class TableObject;
class CTableProxy;
class QMenu;
class QPainter;
class QWidget;
class CCmdUI;
struct CmdNotifyInfo;
namespace Table {
class CCell;
class CTableFormat;
}

// Edits one table in place: selects cells, rows, columns or the whole
// table, types into cells (their text is ordinary story text, left to the
// text edit tool), resizes rows and columns by the dividers of the bars
// beside the table, and runs the table commands on the selected cells.
class TableEditTool : public TextEditTool
{
    DECLARE_DYNCREATE(TableEditTool)

public:
    enum TableState : int
    {
        StateSelectRows = 50,
        StateSelectColumns = 51,
        StateResizeRow = 52,
        StateResizeColumn = 53,
        StateFill = 54,
        StatePointReference = 55,
        StateMoveCells = 56,
        StateColumnMenu = 57,
        StateRowMenu = 58,
        StateAddRows = 59,
        StateAddColumns = 60,
        StateCellRangeDrag = 61,
    };
    // The border band of the selected range, in paper units (1/24 inch).
    static constexpr int kBorderBand = 3000;

    TableEditTool();
    ~TableEditTool() override;

    // The single selected table, else null.
    TableObject* GetTableObject() const;
    CTableProxy* GetTable() const;
    ColControl* GetColumnControl() const { return m_pColumns.get(); }
    RowControl* GetRowControl() const { return m_pRows.get(); }

    // Cell selection.
    void SelectCells(int column, int row, const Table::CRange& range, bool selectAllText, bool updateText,
                     bool singleEntersText);
    void SelectCell(Table::CCell* cell, bool selectAllText, bool updateText);
    bool ExtendSelectionTo(int column, int row);
    // The selected range, a single cell grown to its merged area.
    Table::CRange GetEditRange() const;
    // The table cell selection as it stands.
    Table::CRange GetCellSelection() const;
    CPoint GetCurrentPosition() const;
    Table::CCell* GetCurrentCell() const;
    bool IsMultiCellSelection() const;
    // A zoomed view keeps the edit range, else the caret of its one cell.
    bool CentreRectOnTarget(CRect& paper) override;
    // The whole table in object-selected mode, else the edit range.
    Table::CRange GetCommandRange() const;

    // Hover parts, in the table object's coordinates.
    bool HitTestControls(const CPoint& point);
    bool GetFillHandleRect(CRect& rect) const;
    bool IsOnRangeBorder(const CPoint& point) const;
    int GetDividerIndex() const { return m_nDivider; }
    // The view paper point in the table object's coordinates.
    CPoint ToTable(const CPoint& paper) const;
    // Paper units per screen pixel.
    int PixelSize() const;
    void InvalidateControls();
    void RedrawControlsIfNeeded();
    // Live position of a dragged divider (-1 none); the divider gesture
    // sets it.
    void SetDividerPosition(bool columns, int position);
    int GetDividerPosition(bool columns) const { return columns ? m_nColumnDivider : m_nRowDivider; }
    // The fill target or drop target outlined while a drag lasts.
    void SetPendingRange(const Table::CRange& range) { m_pendingRange = range; }
    const Table::CRange& GetPendingRange() const { return m_pendingRange; }

    // Keys.
    bool MoveDown(bool selectAllText, bool extend);
    bool MoveUp(bool selectAllText, bool extend);
    bool MoveNext(bool selectAllText, bool extend, bool originsOnly);
    bool MovePrevious(bool selectAllText, bool extend, bool originsOnly);
    bool ExtendRight(bool extend);
    bool ExtendLeft(bool extend);
    bool ExtendDown(bool extend);
    bool ExtendUp(bool extend);
    bool ClearOrDeleteCells();
    // A typed grouped number loses its separators and takes the Comma
    // format; false when the text was left as typed.
    bool NormaliseThousands();
    // Whether the text is a grouped number the separator removes from.
    static bool IsGroupedNumber(const QString& text, QChar separator);

    // Commands of the tool's map.
    void DeleteRows();
    void DeleteColumns();
    void DeleteTable();
    void SelectRows();
    void SelectColumns();
    void SelectAll();
    std::unique_ptr<TextCmdHelper> CreateCmdHelper() override;
    // Cell Properties and Auto Format: a dialog, then one step.
    void ShowCellProperties();
    // Column Widths and Row Heights.
    void SetDimension(bool columns);
    void AutoFormat();
    // HTML compatibility on or off as one step; leaving it asks first when
    // the cells hold what only HTML text may hold.
    void ToggleHtmlCompatibility();
    // Template authors keep a table as a preset: the whole object in an
    // object file, ".haf" for an HTML table, ".taf" otherwise.
    void SaveTablePreset();

    // The formula bar: toolbar 59406 with the current cell's content in
    // the edit box of command 38332. Every operation on it does nothing
    // without the bar or its box.
    static constexpr UINT kFormulaBar = 59406;
    static constexpr UINT kFormulaEdit = 38332;
    CXTPControlEdit* GetFormulaEdit() const;
    bool IsFormulaEditFocused() const;
    // "=" and an expression after it.
    static bool IsFormulaText(const CString& text);
    bool IsFormulaBarExpression() const;
    bool CanPointInFormulaBar() const;
    bool CanPointInCell() const;
    bool IsCellFormulaContext() const;
    // Where the keyboard focus is decides: the box, else the cell.
    bool IsFormulaContext() const;
    bool IsPointingContext() const;
    // The formula bar shows while asked for, the spreadsheet switch is on
    // and the table is no calendar.
    void UpdateFormulaBar(bool show);
    bool IsSpreadsheetEnabled() const { return m_bSpreadsheet; }
    void ToggleSpreadsheet();
    // What the box shows for the current cell: its formula, else its text.
    CString GetFormulaBarText(const Table::CCell* cell) const;
    void AcceptFormulaBar();
    void CancelFormulaBar();
    // A formula typed into the current cell becomes the cell's formula.
    void CommitCellFormula();
    // Plain numbers of the command range become formulas of the number,
    // one undo step (none when there are none).
    void ConvertNumbersToFields();
    // Pointing: a cell reference goes into the formula being typed.
    bool IsPointing() const { return m_bPointing; }
    bool IsPointingIntoBar() const { return m_bPointingIntoBar; }
    void SetPointing(bool pointing, bool intoBar);
    void InsertReference(const Table::CRange& range);
    // The numbers above the cell (else to its left) for SUM and its kin.
    bool FindSumRange(const Table::CCell* cell, Table::CRange& range) const;
    bool ScanNumbers(const Table::CCell* cell, CPoint direction, bool skip, Table::CRange& range) const;
    // The function flyout's face and its items.
    void PrepareFunctionFlyout();
    void InsertFunction(UINT id);

    // Number formats of the command range; null takes the format away.
    void ApplyNumberFormat(const Table::CTableFormat* format);
    void StepDecimalPlaces(bool increase);
    void CustomNumberFormat();

    // The framework.
    void Activate() override;
    void Deactivate() override;
    void OnUpdate(CView* sender, LONG hint, CObject* hintObject) override;
    int HitTestAt(const CPoint& client, UINT flags) override;
    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void Cancel() override;
    // The table as a whole has a bar of its own (a calendar's month and
    // year): the bar follows each change of level.
    void SetObjectLevel(bool level, bool bracket) override;
    void OnDoubleClick(UINT flags, int x, int y) override;
    // A right release ends pointing.
    void OnRButtonUp(UINT flags, const CPoint& point) override;
    void ShowFeedback() override;
    void HideFeedback() override;
    void OnKillFocus(QWidget* next) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnChar(UINT character, UINT repeat, UINT flags) override;
    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;
    void BuildContextToolbar() override;
    int OnDragEnter(COleDataObject* data, UINT keyState, const CPoint& point, int allowedEffects) override;
    int OnDragOver(COleDataObject* data, UINT keyState, const CPoint& point, int allowedEffects) override;
    bool OnDrop(COleDataObject* data, int effect, const CPoint& point, int fourth) override;

    // Moving or copying the selected cells by their border: the drag runs
    // until the drop, then one undo step holds the paste and the clears.
    void DragCellsOut();
    // Where the dragged block lands for a table point: the anchor keeps its
    // place in the block, cut at the table's edges.
    Table::CRange GetDropRange(const CPoint& point, CPoint& anchor) const;
    // The table menu; over a table it offers no calendar formats.
    QMenu* GetContextMenu(CPoint& client) override;

    // The text edit tool.
    Story::CLayout* GetTextLayout() override;
    bool IsTextEditing() override;
    bool DeleteIfEmpty() override { return false; }
    DrawObject* GetObjectOfPosition(const Story::CLayPos& position) override;
    bool SelectAt(const CPoint& paper, int mode, bool extending, bool multiRange, bool keepInside) override;
    void ColumnSelect(const CPoint& paper, bool extend) override;

private:
    // Ends the table's refresh suspension: rows grown then for the typed
    // text go with the typing's undo step.
    void LiftRefreshSuspension();
    void BuildMessageMap();
    void BuildFormulaMessageMap();
    void BuildNumberFormatMessageMap();
    void ReadSpreadsheetSetting();
    void WriteSpreadsheetSetting() const;
    // The box's notifications: Enter, focus gained, focus lost.
    void OnFormulaEnter(CmdNotifyInfo& info);
    void OnFormulaFocusIn();
    void OnFormulaFocusOut();
    void UpdateFormulaEdit(CCmdUI* ui);
    // The frames of the ranges the current cell's formula reads.
    void DrawReferenceFrames(QPainter& painter);
    void CreateControls();
    void UpdateControlGeometry();
    void DrawControls(QPainter& painter);
    void ShowLineMenu(bool columns, int index);
    // Runs a table command on the view's selection as one undo step.
    void RunTableCmd(class SelectionCmd* command);
    // Merge Cells, leaving the caret at the end of the merged cell's text.
    void MergeSelectedCells();
    // A text press in the cell under the point (table coordinates).
    void TextPressInCell(const CPoint& paper, bool extend);
    bool MoveTo(Table::CCell* target, bool selectAllText);
    // The next (or previous) cell in reading order.
    bool StepThroughCells(bool forwards, bool selectAllText, bool originsOnly);
    // Grows or shrinks the range by one line around the current cell.
    bool ExtendAlong(bool columns, bool forwards, bool extend);
    // The grid cell under a table point, clamped into the table.
    CPoint GridCellAt(const CPoint& point) const;

    std::unique_ptr<ColControl> m_pColumns;
    std::unique_ptr<RowControl> m_pRows;
    TableObject* m_pControlsFor = nullptr;
    int m_nDivider = -1;
    int m_nRowDivider = -1;
    int m_nColumnDivider = -1;
    bool m_bFirstPressPending = false;
    Table::CRange m_pendingRange;
    // While cells are dragged out: the block, the grid cell grabbed and the
    // step the drop joins.
    Table::CRange m_dragSource;
    CPoint m_dragAnchor;
    std::unique_ptr<CmdTransaction> m_pCellDrag;
    bool m_bSpreadsheet = false;
    bool m_bPointing = false;
    bool m_bPointingIntoBar = false;
    std::unique_ptr<class DragGesture> m_pGesture;
};
