/*
 * Turns pointer input over a table into cell selection, text editing, line resizing, filling and
 * formula references, and paints the bars and frames that go with them. HitTestAt settles a state,
 * OnPress acts on it or begins a drag, and OnDragStart makes the gesture that OnDragMove and
 * OnDragEnd then feed; without a gesture the text tool takes the drag. The cell range and the
 * current cell live in the Selection, beside the text selection, and the two have to be kept in
 * step. Points arrive in client pixels, go through paper coordinates and are used in the table
 * object's own. The two bars belong to one table object and are made anew when another is
 * selected.
 */
#include "tools/table/TableEditTool.h"

#include <algorithm>

#include <QCursor>
#include <QPainter>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "app/view/ViewAreaHint.h"
#include "app/view/ViewInput.h"
#include "model/Spread.h"
#include "commands/CmdTransaction.h"
#include "commands/tables/TableGrowthCmd.h"
#include "commands/tables/TableRangeHint.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/tables/CTableProxy.h"
#include "platform/common/VCCmdStack.h"
#include "model/tables/TableObject.h"
#include "model/text/TextHitTest.h"
#include "commands/tables/TableNumbersToFieldsCmd.h"
#include "platform/table/CExpression.h"
#include "platform/ui/commandbars/CXTPControlEdit.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"
#include "platform/table/CSelection.h"
#include "platform/ui/services/KeyState.h"
#include "tools/gestures/table/TableAddLinesGesture.h"
#include "tools/gestures/table/TableDividerGesture.h"
#include "tools/gestures/table/TableFillGesture.h"
#include "tools/gestures/table/TableLineSelectGesture.h"
#include "tools/gestures/table/TablePointGesture.h"
#include "tools/table/ColControl.h"
#include "tools/table/RowControl.h"

IMPLEMENT_DYNCREATE(TableEditTool, TextEditTool)

namespace {

constexpr UINT kSelectRowsText = 6420;
constexpr UINT kSelectColumnsText = 6421;
constexpr UINT kResizeRowText = 6422;
constexpr UINT kResizeColumnText = 6423;
constexpr UINT kFillText = 6424;
constexpr UINT kAddRowsText = 6425;
constexpr UINT kAddColumnsText = 6426;
constexpr LONG kHintControls = 63;
constexpr LONG kHintBeforeChange = 6;
constexpr LONG kHintAfterChange = 7;
constexpr LONG kHintArea = 10;

bool IsTableState(int state)
{
    // A range test on the enumerators: the table's own states must stay contiguous between these
    // two, or HitTestAt and the drag methods would treat a new one as the text tool's.
    return state >= TableEditTool::StateSelectRows && state <= TableEditTool::StateCellRangeDrag;
}

} // namespace

TableEditTool::TableEditTool()
{
    BuildMessageMap();
    BuildFormulaMessageMap();
    BuildNumberFormatMessageMap();
}

TableEditTool::~TableEditTool() = default;

// ---- What is edited ----

TableObject* TableEditTool::GetTableObject() const
{
    // GetSelection is not const, hence the cast. The result is null when there is no selection or
    // its single object is not a table, and the methods below rely on testing for that.
    Selection* selection = const_cast<TableEditTool*>(this)->GetSelection();
    return selection ? dynamic_cast<TableObject*>(selection->GetSingleObject()) : nullptr;
}

CTableProxy* TableEditTool::GetTable() const
{
    TableObject* object = GetTableObject();
    return object ? object->GetTable() : nullptr;
}

Table::CRange TableEditTool::GetCellSelection() const
{
    Selection* selection = const_cast<TableEditTool*>(this)->GetSelection();
    if (!selection || !selection->GetTableSelection())
        return Table::CRange();
    return selection->GetTableSelection()->GetRange();
}

CPoint TableEditTool::GetCurrentPosition() const
{
    Selection* selection = const_cast<TableEditTool*>(this)->GetSelection();
    if (!selection || !selection->GetTableSelection())
        return CPoint();
    return selection->GetTableSelection()->GetCurrent();
}

Table::CCell* TableEditTool::GetCurrentCell() const
{
    CTableProxy* table = GetTable();
    const CPoint at = GetCurrentPosition();
    return table ? table->GetCellNotBroken(at.x, at.y) : nullptr;
}

Table::CRange TableEditTool::GetEditRange() const
{
    TableObject* object = GetTableObject();
    // The selected range grown to take merged cells whole. The frame, the fill handle and the
    // border band use this range, while the bars and the multiple-cell test use the range as it
    // was selected.
    return object ? object->ExpandToMergedCell(GetCellSelection()) : Table::CRange();
}

bool TableEditTool::IsMultiCellSelection() const
{
    if (!GetTableObject())
        return false;
    const Table::CRange range = GetCellSelection();
    // Counted on the unexpanded range, so a merged cell selected as a range of one by one still
    // counts as a single cell and its text can be edited.
    return range.GetWidth() * range.GetHeight() > 1;
}

Table::CRange TableEditTool::GetCommandRange() const
{
    CTableProxy* table = GetTable();
    if (!table)
        return Table::CRange();
    // With the table selected as an object a command takes all its cells, whatever cell range is
    // still set.
    return const_cast<TableEditTool*>(this)->IsObjectLevel() ? table->GetCellRange() : GetEditRange();
}

CPoint TableEditTool::ToTable(const CPoint& paper) const
{
    TileEngine* engine = const_cast<TableEditTool*>(this)->GetTileEngine();
    TableObject* object = GetTableObject();
    // Without a tile engine or a table the point comes back unchanged, still in paper coordinates.
    return engine && object ? engine->ViewPointToObject(paper, object) : paper;
}

int TableEditTool::PixelSize() const
{
    // Kept at 1 or more: at a high zoom a pixel may round to no units at all, and the handle,
    // margins and pens measured with it would vanish.
    return std::max<int>(1, PixelsToPaper(1).cx);
}

CPoint TableEditTool::GridCellAt(const CPoint& point) const
{
    // Needs a table with at least one column and one row; with none, the upper bound of the clamp
    // would be -1. A point beyond the table takes the nearest edge cell: with five columns, a
    // result of 7 becomes 4.
    CTableProxy* table = GetTable();
    return CPoint(std::clamp(table->LogToCellX(point.x), 0, table->GetColumnCount() - 1),
                  std::clamp(table->LogToCellY(point.y), 0, table->GetRowCount() - 1));
}

// ---- Selecting cells ----

void TableEditTool::SelectCells(int column, int row, const Table::CRange& range, bool selectAllText, bool updateText,
                                bool singleEntersText)
{
    // Sets the cell range, the current cell and, if updateText is set, the text selection in one
    // go. Column and row name the current cell, which is the fixed end when the range is extended
    // later.
    Selection* selection = GetSelection();
    CTableProxy* table = GetTable();
    if (!selection || !table)
        return;
    if (!updateText)
        LiftRefreshSuspension();
    selection->EnsureTextSelection();
    Story::CSelection* text = selection->GetTextSelection();
    // Emptied first because the loop below adds the text of one cell after another to what is
    // already selected.
    if (updateText)
        text->SetEmpty();
    // BeginViewUpdate and EndViewUpdate form a pair, so no return may be put between them.
    BeginViewUpdate();
    selection->EnsureTableSelection();
    selection->GetTableSelection()->SetRange(range);
    selection->GetTableSelection()->SetCurrent(CPoint(column, row));
    // A single cell opens its text for editing only if the caller wants that. With
    // singleEntersText false it is handled as a block of one: text editing goes off and its whole
    // text is selected.
    if (range.GetWidth() == 1 && range.GetHeight() == 1 && singleEntersText) {
        SetTextEditing(true);
        Table::CCell* cell = table->GetCellNotBroken(range.GetX1(), range.GetY1());
        if (updateText && cell && cell->GetStory()) {
            text->SetLayout(cell->GetLayout());
            // Without selectAllText a caret already in this cell's story is left alone; one in
            // another story goes to the beginning of this one.
            if (selectAllText)
                text->SetRange(cell->GetStory()->GetAll());
            else if (text->GetCaret().GetStory() != cell->GetStory())
                text->SetRange(cell->GetStory()->begin(), cell->GetStory()->begin());
        }
    } else {
        SetTextEditing(false);
        // The upper bounds are exclusive: X1 of 1 and X2 of 4 cover columns 1 to 3. Each cell's
        // layout is set before its text is added, and cells without a story or with IsBrokenInto
        // true add nothing.
        if (updateText)
            for (int y = range.GetY1(); y < range.GetY2(); ++y)
                for (int x = range.GetX1(); x < range.GetX2(); ++x) {
                    Table::CCell* cell = table->GetCell(x, y);
                    if (!cell || !cell->GetStory() || cell->IsBrokenInto())
                        continue;
                    text->SetLayout(cell->GetLayout());
                    text->AddRange(cell->GetStory()->GetAll());
                }
    }
    EndViewUpdate();
    // The bars are drawn again too, because their segments show which lines the new range takes
    // whole.
    RedrawHighlight();
    InvalidateControls();
}

void TableEditTool::SelectCell(Table::CCell* cell, bool selectAllText, bool updateText)
{
    // A null cell is ignored, so the result of a cell lookup can be passed on untested, as OnPress
    // does.
    if (cell)
        SelectCells(cell->GetX(), cell->GetY(), Table::CRange(CPoint(cell->GetX(), cell->GetY())), selectAllText,
                    updateText, true);
}

bool TableEditTool::ExtendSelectionTo(int column, int row)
{
    // The range is built from the current cell and not from the old range, so dragging back makes
    // it smaller again. With the current cell at 1, 1, a move to 3, 2 covers columns 1 to 3 and
    // rows 1 to 2.
    Table::CRange range(GetCurrentPosition());
    range.SetExtend(CPoint(column, row));
    // A drag reports many points within one cell; the early return spares selecting and redrawing
    // the same range for each.
    if (range == GetCellSelection())
        return false;
    const CPoint current = GetCurrentPosition();
    SelectCells(current.x, current.y, range, true, true, true);
    return true;
}

// ---- The bars ----

void TableEditTool::CreateControls()
{
    TableObject* object = GetTableObject();
    // Set before UpdateControlGeometry runs: that method compares it with the selected object and
    // would otherwise call back here without end.
    m_pControlsFor = object;
    m_pColumns = object ? std::make_unique<ColControl>(object) : nullptr;
    m_pRows = object ? std::make_unique<RowControl>(object) : nullptr;
    UpdateControlGeometry();
}

void TableEditTool::UpdateControlGeometry()
{
    // Another object has been selected since the bars were made. CreateControls replaces them and
    // comes back here for the scale and the visible part, so there is nothing left to do after it.
    if (GetTableObject() != m_pControlsFor) {
        CreateControls();
        return;
    }
    // The two bars are made and dropped together, so testing one stands for both.
    if (!m_pColumns)
        return;
    const int pixel = PixelSize();
    m_pColumns->SetScale(pixel);
    m_pRows->SetScale(pixel);
    // Stays empty without a view, which the bars take as unknown.
    CRect visible;
    if (DornelView* view = GetDornelView()) {
        const QRect client = view->rect();
        const CPoint topLeft = ToTable(ToPaper(CPoint(client.left(), client.top())));
        const CPoint bottomRight = ToTable(ToPaper(CPoint(client.right(), client.bottom())));
        visible = CRect(topLeft, bottomRight);
        // In a turned or mirrored table the two corners can arrive in the wrong order.
        visible.NormalizeRect();
    }
    m_pColumns->SetVisibleRect(visible);
    m_pRows->SetVisibleRect(visible);
}

bool TableEditTool::HitTestControls(const CPoint& point)
{
    if (!m_pColumns || !GetTable())
        return false;
    // Zoom or scrolling may have changed since the last paint, and the bars' sizes are given in
    // screen pixels, so scale and visible part are brought up to date before anything is tested.
    UpdateControlGeometry();
    TableObject* object = GetTableObject();
    // A calendar offers neither the line menus nor the add buttons; its dividers and segments
    // still respond.
    const bool calendar = object->IsCalendar();
    int state = StateNone;
    int columnPart = TableEditControl::PartNone, columnIndex = -1;
    int rowPart = TableEditControl::PartNone, rowIndex = -1;
    bool rowTested = false;
    // The divider is asked first, then the knob, the add button and the segment, so the smaller
    // targets win over the segment they lie on or next to. Both bars share m_nDivider; the state
    // tells which of them it belongs to.
    m_nDivider = m_pColumns->HitDivider(point);
    if (m_nDivider >= 0) {
        state = StateResizeColumn;
        columnPart = TableEditControl::PartDivider;
    } else {
        const int knob = m_pColumns->HitKnob(point);
        const int cell = m_pColumns->HitCell(point);
        if (knob >= 0 && !calendar) {
            state = StateColumnMenu;
            columnPart = TableEditControl::PartKnob;
            columnIndex = knob;
        } else if (cell < 0 && !calendar && m_pColumns->HitCorner(point)) {
            state = StateAddColumns;
            columnPart = TableEditControl::PartAdd;
        } else if (cell >= 0) {
            state = StateSelectColumns;
            columnPart = TableEditControl::PartSegment;
            columnIndex = cell;
        }
    }
    // The rows are asked only when the column bar was missed, so no more than one bar is hot.
    // Nothing is lost by writing m_nDivider again, as it is negative at this point.
    if (state == StateNone) {
        rowTested = true;
        m_nDivider = m_pRows->HitDivider(point);
        if (m_nDivider >= 0) {
            state = StateResizeRow;
            rowPart = TableEditControl::PartDivider;
        } else {
            const int knob = calendar ? -1 : m_pRows->HitKnob(point);
            const int cell = m_pRows->HitCell(point);
            if (knob >= 0) {
                state = StateRowMenu;
                rowPart = TableEditControl::PartKnob;
                rowIndex = knob;
            } else if (cell < 0 && !calendar && m_pRows->HitCorner(point)) {
                state = StateAddRows;
                rowPart = TableEditControl::PartAdd;
            } else if (cell >= 0) {
                state = StateSelectRows;
                rowPart = TableEditControl::PartSegment;
                rowIndex = cell;
            }
        }
    }
    // Both bars are told on every test, so the one the pointer has left loses its highlight. A
    // divider or add button sets a part but leaves the index at -1.
    m_pRows->SetHot(rowTested ? rowPart : TableEditControl::PartNone, rowTested ? rowIndex : -1);
    m_pColumns->SetHot(columnPart, columnIndex);
    RedrawControlsIfNeeded();
    // On a miss the state is left as it was, for HitTestAt to settle.
    if (state == StateNone)
        return false;
    SetDragState(state);
    return true;
}

void TableEditTool::RedrawControlsIfNeeded()
{
    if ((m_pColumns && m_pColumns->NeedsRedraw()) || (m_pRows && m_pRows->NeedsRedraw()))
        InvalidateControls();
}

void TableEditTool::InvalidateControls()
{
    TableObject* object = GetTableObject();
    DornelView* view = GetDornelView();
    if (!object || !m_pColumns || !view)
        return;
    CRect area = object->GetTable()->GetBBox();
    area.UnionRect(area, m_pColumns->GetBarRect());
    area.UnionRect(area, m_pRows->GetBarRect());
    if (!object->IsCalendar()) {
        area.UnionRect(area, m_pColumns->GetCornerRect());
        area.UnionRect(area, m_pRows->GetCornerRect());
    }
    // Twelve screen pixels on each side in object units, 9000 at 750 units per pixel, for what is
    // painted past the edges of the boxes.
    const int margin = 12 * PixelSize();
    area.InflateRect(margin, margin);
    // The hint is given for the spread, so the area goes through the object's world transform
    // first. A rotation or mirroring can swap its edges, hence the normalising.
    object->GetWorldTransform().ApplyTo(area);
    area.NormalizeRect();
    auto* spread = dynamic_cast<Spread*>(object->GetSpread());
    if (DornelDoc* document = view->GetDornelDoc(); document && spread) {
        ViewAreaHint hint(spread, area);
        document->UpdateAllViews(nullptr, kHintArea, &hint);
    }
}

// A negative position means that no divider is being dragged. While it is zero or more,
// DrawControls paints the dotted guide there and the status text measures the line up to it.
void TableEditTool::SetDividerPosition(bool columns, int position)
{
    (columns ? m_nColumnDivider : m_nRowDivider) = position;
}

bool TableEditTool::CentreRectOnTarget(CRect& paper)
{
    const bool centred = TextEditTool::CentreRectOnTarget(paper);
    CTableProxy* table = GetTable();
    TileEngine* engine = GetTileEngine();
    const Table::CRange range = GetEditRange();
    if (!table || !engine || range.IsEmpty())
        return centred;
    // The range's box is in the table's coordinates and has to be brought to those of the
    // rectangle before the two are compared.
    CRect box = table->GetRangeBB(range);
    engine->GetObjectTransform(GetTableObject(), true).ApplyTo(box);
    box.NormalizeRect();
    // A block of cells is finished here in either case. For a single cell that CentreBoxInRect
    // could not deal with, the caret is what must stay in view.
    if (CentreBoxInRect(paper, box) || IsMultiCellSelection())
        return true;
    return KeepCaretInRect(paper);
}

void TableEditTool::LiftRefreshSuspension()
{
    TableObject* object = GetTableObject();
    CTableProxy* table = GetTable();
    if (!object || !table)
        return;
    // The line sizes are taken on both sides of the call that lets the table refresh again, as the
    // difference is what the rows and columns grew by.
    const TableObject::LineSizes before = object->GetLineSizes();
    table->SetSuppressRefresh(false, true);
    const TableObject::LineSizes after = object->GetLineSizes();
    DornelDoc* document = GetDornelView() ? GetDornelView()->GetDornelDoc() : nullptr;
    // With equal sizes nothing is recorded, so the method can be called at every point where
    // typing may have ended.
    if (after == before || !document || !document->GetCmdStack())
        return;
    // The growth joins the newest step and makes none of its own, so one undo takes back the
    // typing together with the room it needed.
    document->GetCmdStack()->AddToNewestStep(Kernel::CPtr<VCCmd>(new TableGrowthCmd(object, before, after)));
}

bool TableEditTool::GetFillHandleRect(CRect& rect) const
{
    CTableProxy* table = GetTable();
    const Table::CRange range = GetEditRange();
    if (!table || range.IsEmpty())
        return false;
    const CRect box = table->GetRangeBB(range);
    const int pixel = PixelSize();
    // A square of five pixels, two pixels inside the bottom right corner. At 750 units per pixel
    // and a right edge of 100000 it reaches from 94750 to 98500.
    rect = CRect(box.right - 7 * pixel, box.bottom - 7 * pixel, box.right - 2 * pixel, box.bottom - 2 * pixel);
    return true;
}

bool TableEditTool::IsOnRangeBorder(const CPoint& point) const
{
    CTableProxy* table = GetTable();
    const Table::CRange range = GetEditRange();
    if (!table || range.IsEmpty())
        return false;
    const CRect box = table->GetRangeBB(range);
    CRect inner = box;
    // The band lies inside the range's box and its width is not multiplied by PixelSize, so unlike
    // the fill handle it grows and shrinks on the screen with the zoom.
    inner.DeflateRect(kBorderBand, kBorderBand);
    return box.PtInRect(point) && !inner.PtInRect(point);
}

// ---- Lifecycle ----

void TableEditTool::Activate()
{
    if (Selection* selection = GetSelection())
        selection->EnsureTableSelection();
    CreateControls();
    m_bFirstPressPending = true;
    // -1 stands for no divider under the pointer and none being dragged.
    m_nDivider = m_nRowDivider = m_nColumnDivider = -1;
    m_pendingRange = Table::CRange();
    SetPointing(false, false);
    ReadSpreadsheetSetting();
    UpdateFormulaBar(true);
    TextEditTool::Activate();
}

void TableEditTool::Deactivate()
{
    // A formula typed into the cell and not committed yet is kept as one.
    if (IsCellFormulaContext() && !IsDragging())
        CommitCellFormula();
    WriteSpreadsheetSetting();
    UpdateFormulaBar(false);
    SetPointing(false, false);
    // Has to come before the bars are dropped: the area to redraw is worked out from their
    // rectangles, and without them the call returns at once.
    InvalidateControls();
    if (Selection* selection = GetSelection())
        if (selection->GetTableSelection())
            selection->GetTableSelection()->SetEmpty();
    TextEditTool::Deactivate();
    // Rows held back while text was typed get their room now, while the table is still the
    // selected object.
    LiftRefreshSuspension();
    m_pGesture.reset();
    m_pColumns.reset();
    m_pRows.reset();
    m_pControlsFor = nullptr;
}

void TableEditTool::OnUpdate(CView* sender, LONG hint, CObject* hintObject)
{
    // The hint number vouches for the type of the object, which is why a static cast is enough
    // here.
    if (hint == TableRangeHint::kHint && hintObject) {
        if (CTableProxy* table = GetTable()) {
            Table::CRange range = static_cast<TableRangeHint*>(hintObject)->GetRange();
            // The range may reach past the table as it now stands, so it is cut to the existing
            // cells before it is selected.
            range.Clip(table->GetCellRange());
            CPoint current = GetCurrentPosition();
            // The current cell is moved into the range: with X1 of 2 and X2 of 5, column 7 becomes
            // 4. The inner max keeps the upper bound from falling below the lower one when the
            // clipped range is empty.
            current.x = std::clamp<int>(current.x, range.GetX1(), std::max(range.GetX1(), range.GetX2() - 1));
            current.y = std::clamp<int>(current.y, range.GetY1(), std::max(range.GetY1(), range.GetY2() - 1));
            SelectCells(current.x, current.y, range, false, true, true);
        }
    } else if (hint == kHintControls) {
        RedrawControlsIfNeeded();
    } else if (hint == kHintBeforeChange || hint == kHintAfterChange) {
        // The bars stand beside the table: when its size changes (a row
        // grown, an undo or redo of one) they are drawn again where they
        // were and where they go.
        auto* changed = dynamic_cast<Selection*>(hintObject);
        if (TableObject* object = GetTableObject(); object && changed && changed->Contains(object))
            InvalidateControls();
    }
    // The text tool gets each hint as well, including those handled above.
    TextEditTool::OnUpdate(sender, hint, hintObject);
}

// ---- Pointer ----

int TableEditTool::HitTestAt(const CPoint& client, UINT flags)
{
    // The text tool tests first; its state is kept when there is no table with cells to test.
    int state = TextEditTool::HitTestAt(client, flags);
    TableObject* object = GetTableObject();
    if (!object || !GetTable() || GetTable()->IsEmpty())
        return state;
    // While cells are edited the bars lie over the object's handles; the
    // handles are the select tool's only in object-selected mode.
    if (IsObjectLevel() && state != StateNone && state != StateSelectedBounds && state != StateMoveBand &&
        !IsTextState(state) && !IsTableState(state))
        return state;
    // From here the order decides: bars, fill handle, border band, then the cells. The handle lies
    // close to the corner, where the border band could also claim the point, so it must be asked
    // before the band.
    const CPoint point = ToTable(ToPaper(client));
    if (HitTestControls(point))
        return GetHitState();
    CRect fill;
    if (GetFillHandleRect(fill) && fill.PtInRect(point)) {
        SetDragState(StateFill);
        return StateFill;
    }
    if (IsOnRangeBorder(point)) {
        SetDragState(StateMoveCells);
        return StateMoveCells;
    }
    if (GetTable()->GetBBox().PtInRect(point)) {
        // A table state left from an earlier test is cleared before the text test, so that it is
        // not mistaken for the result of this one.
        if (IsTableState(GetHitState()))
            SetDragState(StateNone);
        HitTestTextState(ToPaper(client));
        // Every cell is text: a press anywhere in it places the caret, also
        // with the whole table selected, as a press on text would.
        if (!IsTextState(GetHitState()))
            SetDragState(StateOverText);
        // While a formula is typed a press points at the cell.
        if (GetHitState() == StateOverText && IsPointingContext())
            SetDragState(StatePointReference);
    } else if (IsTableState(GetHitState())) {
        // Outside the table an old table state would keep its cursor and start its drag on the
        // next press.
        SetDragState(StateNone);
    }
    return GetHitState();
}

void TableEditTool::OnPress(UINT flags, const CPoint& client)
{
    CTableProxy* table = GetTable();
    // The first press after activation makes the cell under it the range and leaves the text
    // selection alone. A press beside the table uses up this chance too, because the flag is
    // cleared before the position is tested.
    if (m_bFirstPressPending && table && !table->IsEmpty()) {
        m_bFirstPressPending = false;
        const CPoint point = ToTable(ToPaper(client));
        if (table->GetBBox().PtInRect(point)) {
            const CPoint cell = GridCellAt(point);
            const CPoint current = GetCurrentPosition();
            SelectCells(current.x, current.y, Table::CRange(cell), false, false, true);
        }
    }
    // A reference goes into the formula being typed, in the cell or in
    // the bar.
    if (!m_bPointing && IsPointingContext())
        SetPointing(true, IsFormulaEditFocused());
    if (m_bPointing) {
        // A press without the left button, or a right press, ends the pointing. Over a cell the
        // state becomes StatePointReference, so the switch below starts that gesture and does not
        // move the caret.
        if (!(flags & ViewInput::MK_LBUTTON) || GetHitState() == StateRightPress)
            SetPointing(false, false);
        else if (GetHitState() == StateOverText || GetHitState() == StatePointReference)
            SetDragState(StatePointReference);
    }
    // Read only now, as the pointing above may have changed it.
    const int state = GetHitState();
    switch (state) {
    case StateRightPress: {
        TextEditTool::OnPress(flags, client);
        // The text tool's handling can change the current tool; if this one is no longer current,
        // the cell selection is not touched.
        if (!table || GetDornelView()->GetCurrentTool() != this)
            return;
        const CPoint point = ToTable(ToPaper(client));
        const CPoint cell = GridCellAt(point);
        // A right press inside the selected range keeps it, so that a command chosen next acts on
        // the whole block. Outside it the cell under the pointer is selected.
        if (!GetEditRange().Contains(cell.x, cell.y)) {
            Table::CCell* hit = table->GetCellNotBroken(cell.x, cell.y);
            // A cell with a formula or number is selected with its whole content; in a text cell
            // the caret goes to the point pressed.
            const bool whole = hit && (hit->ContainsExpression() || hit->IsNumeric());
            SelectCell(hit, whole, true);
            if (!whole)
                TextPressInCell(ToPaper(client), false);
        }
        return;
    }
    case StateSelectRows:
    case StateSelectColumns:
    case StateResizeRow:
    case StateResizeColumn:
    case StateAddRows:
    case StateAddColumns:
    case StateFill:
    case StateMoveCells:
    case StatePointReference:
        // These drags work on cells, so the table stops being selected as an object before the
        // drag begins.
        if (IsObjectLevel())
            SetObjectLevel(false, true);
        BeginDragInState(state, flags, client.x, client.y);
        return;
    case StateColumnMenu:
        // The menu opens on the press itself and starts no drag. The index is the one
        // HitTestControls stored in the bar.
        ShowLineMenu(true, m_pColumns->GetHotIndex());
        return;
    case StateRowMenu:
        ShowLineMenu(false, m_pRows->GetHotIndex());
        return;
    default:
        TextEditTool::OnPress(flags, client);
        return;
    }
}

void TableEditTool::OnDragStart(UINT flags)
{
    switch (GetHitState()) {
    case StateSelectRows:
        m_pGesture = std::make_unique<TableLineSelectGesture>(*this, false);
        break;
    case StateSelectColumns:
        m_pGesture = std::make_unique<TableLineSelectGesture>(*this, true);
        break;
    case StateResizeRow:
        // The gesture is given the divider found by the last hit test; m_nDivider stays set during
        // the drag because the status text needs it too.
        m_pGesture = std::make_unique<TableDividerGesture>(*this, false, m_nDivider);
        break;
    case StateResizeColumn:
        m_pGesture = std::make_unique<TableDividerGesture>(*this, true, m_nDivider);
        break;
    case StateFill:
        m_pGesture = std::make_unique<TableFillGesture>(*this);
        break;
    case StateAddRows:
        m_pGesture = std::make_unique<TableAddLinesGesture>(*this, false);
        break;
    case StateAddColumns:
        m_pGesture = std::make_unique<TableAddLinesGesture>(*this, true);
        break;
    case StatePointReference:
        m_pGesture = std::make_unique<TablePointGesture>(*this);
        break;
    case StateMoveCells:
        // The drag runs here until the drop; the text tool takes no part.
        DragCellsOut();
        return;
    default:
        TextEditTool::OnDragStart(flags);
        return;
    }
    // Reached only by the cases that made a gesture; the others have returned.
    m_pGesture->Start(flags);
}

void TableEditTool::OnDragMove(UINT flags)
{
    // While a gesture runs, the text tool sees nothing of the drag.
    if (m_pGesture) {
        m_pGesture->Step(flags);
        return;
    }
    // A cell-range drag goes on through the text tool's drag, which selects
    // at each point.
    if (IsTableState(GetHitState()) && GetHitState() != StateCellRangeDrag)
        return;
    TextEditTool::OnDragMove(flags);
}

void TableEditTool::OnDragEnd(UINT flags)
{
    if (m_pGesture) {
        // Ownership moves to a local first, so m_pGesture is already empty while Finish runs and
        // the gesture lives until this block is left.
        std::unique_ptr<DragGesture> gesture = std::move(m_pGesture);
        gesture->Finish(flags);
        m_nDivider = -1;
        InvalidateControls();
        return;
    }
    // Ends a table state that made no gesture, such as the cell move, whose drag was over before
    // OnDragStart returned.
    if (IsTableState(GetHitState()) && GetHitState() != StateCellRangeDrag)
        return;
    TextEditTool::OnDragEnd(flags);
    if (DornelView* view = GetDornelView())
        if (DornelDoc* document = view->GetDornelDoc())
            document->UpdateAllViews(nullptr, 16, nullptr);
}

void TableEditTool::Cancel()
{
    // Steps back one level per call: a running drag, then the formula bar, then cell editing, and
    // at last whatever the text tool cancels.
    if (IsDragging()) {
        if (m_pGesture) {
            // The gesture has to undo its effect before it is destroyed; the tool's own drag is
            // called off after that.
            m_pGesture->Cancel();
            m_pGesture.reset();
            CancelDrag();
            SetDragState(StateNone);
            return;
        }
        TextEditTool::Cancel();
        return;
    }
    if (IsFormulaEditFocused()) {
        CancelFormulaBar();
        return;
    }
    if (!IsObjectLevel()) {
        // Typing held the rows back; leaving the cell gives its text room.
        LiftRefreshSuspension();
        // All cells, the table as a whole.
        SelectAll();
        SetObjectLevel(true, true);
        return;
    }
    TextEditTool::Cancel();
}

void TableEditTool::SetObjectLevel(bool level, bool bracket)
{
    const bool changes = IsObjectLevel() != level;
    TextEditTool::SetObjectLevel(level, bracket);
    // The toolbar is rebuilt only if the level really changed to the one asked for, as the text
    // tool may have left it as it was.
    if (changes && IsObjectLevel() == level)
        RefreshContextToolbar(true);
}

void TableEditTool::TextPressInCell(const CPoint& paper, bool extend)
{
    SelectAt(paper, ClickSingle, extend, false, false);
}

bool TableEditTool::SelectAt(const CPoint& paper, int mode, bool extending, bool multiRange, bool)
{
    TableObject* object = GetTableObject();
    Story::CSelection* selection = GetTextSelectionOfView();
    CTableProxy* table = GetTable();
    if (!object || !selection || !table)
        return false;
    const CPoint point = ToTable(paper);
    // An extending hit keeps to the layout of the selection's own cell, so
    // the cell under the point decides first whether cells are selected:
    // another cell than the current one (where the drag began).
    if (extending && selection->HasPosition()) {
        const CPoint current = GetCurrentPosition();
        Table::CCell* from = table->GetCellNotBroken(current.x, current.y);
        Table::CCell* under = table->HitTestCell(point, false);
        // A point over no cell falls through to the text hit test, and so does one over the first
        // cell. A different cell turns the drag into a cell range and ends the work here.
        if (from && under && under != from) {
            SetDragState(StateCellRangeDrag);
            const CPoint at = GridCellAt(point);
            ExtendSelectionTo(at.x, at.y);
            return true;
        }
        if (from && under == from && GetHitState() == StateCellRangeDrag) {
            // Back in the first cell: one cell again, and its text.
            ExtendSelectionTo(from->GetX(), from->GetY());
            // The drag goes on as text selection: the hit test below sets the text range anew
            // within this cell.
            SetDragState(StateOverText);
        }
    }
    // Only an extending hit is bound to a layout, which keeps the selection within the text where
    // it began.
    TextHitTest hit(point, extending, extending ? selection->GetLayout() : nullptr);
    // The cell is found first; in it the nearest line takes the caret.
    hit.SetStrictness(0);
    hit.HitTestTable(object);
    if (!hit.HadHit())
        return false;
    const Story::CLayPos result = hit.GetResult();
    // The column of a text position is the number of the cell that holds the text;
    // GetObjectOfPosition reads it the same way.
    Table::CCell* cell = table->GetCell(result.GetColumn());
    // Leaving a cell by the pointer ends the formula typed into it.
    if (!extending && cell && cell != GetCurrentCell() && IsCellFormulaContext())
        CommitCellFormula();
    // The text selection moves only after the commit above, which still had to find the old cell
    // current.
    hit.ApplyToSelection(*selection, Story::SelectMode::Type(mode), multiRange);
    if (cell && (cell->GetX() != GetCurrentPosition().x || cell->GetY() != GetCurrentPosition().y ||
                 IsMultiCellSelection())) {
        // The cell selection follows the caret when it has entered another cell, or when a block
        // shrinks to this one cell. The text selection just applied is not touched.
        Selection* view = GetSelection();
        view->EnsureTableSelection();
        view->GetTableSelection()->SetRange(Table::CRange(CPoint(cell->GetX(), cell->GetY())));
        view->GetTableSelection()->SetCurrent(CPoint(cell->GetX(), cell->GetY()));
        InvalidateControls();
    }
    SetTextEditing(true);
    return true;
}

void TableEditTool::ColumnSelect(const CPoint& paper, bool extend)
{
    // Gives the same result as a plain press in a cell: the text under the point is selected by
    // single click, extended if asked.
    SelectAt(paper, ClickSingle, extend, false, false);
}

Story::CLayout* TableEditTool::GetTextLayout()
{
    // The layout of the selected text comes first; the current cell's is used when the text
    // selection has none.
    if (Story::CSelection* selection = GetTextSelectionOfView())
        if (selection->GetLayout())
            return selection->GetLayout();
    Table::CCell* cell = GetCurrentCell();
    return cell ? cell->GetLayout() : nullptr;
}

bool TableEditTool::IsTextEditing()
{
    // A block of cells never counts as text editing, whatever the text tool reports.
    return TextEditTool::IsTextEditing() && !IsMultiCellSelection();
}

DrawObject* TableEditTool::GetObjectOfPosition(const Story::CLayPos& position)
{
    CTableProxy* table = GetTable();
    // HasPosition is asked before the column is read, as the column names a cell only for a real
    // position.
    return table && position.HasPosition() && table->GetCell(position.GetColumn()) ? GetTableObject() : nullptr;
}

// ---- Cursor, status and drawing ----

bool TableEditTool::GetCursor(QCursor& cursor)
{
    switch (GetHitState()) {
    case StateSelectRows:
    case StateRowMenu:
    case StateAddRows:
    case StateSelectColumns:
    case StateColumnMenu:
    case StateAddColumns:
        cursor = QCursor(Qt::PointingHandCursor);
        return true;
    case StateResizeRow:
        cursor = QCursor(Qt::SizeVerCursor);
        return true;
    case StateResizeColumn:
        cursor = QCursor(Qt::SizeHorCursor);
        return true;
    case StateFill:
        cursor = QCursor(Qt::CrossCursor);
        return true;
    case StatePointReference:
        cursor = QCursor(Qt::UpArrowCursor);
        return true;
    case StateMoveCells:
        // A negative key state means that the key is down. It is read on each call, so the cursor
        // can change between copy and move while Control is pressed or released.
        cursor = QCursor(GetKeyState(VK_CONTROL) < 0 ? Qt::DragCopyCursor : Qt::SizeAllCursor);
        return true;
    case StateCellRangeDrag:
    case StateOverText:
    case StateOverField:
        cursor = QCursor(Qt::IBeamCursor);
        return true;
    default:
        return TextEditTool::GetCursor(cursor);
    }
}

bool TableEditTool::GetStatusText(CString& text)
{
    CTableProxy* table = GetTable();
    // Size of the line at the divider, with the live position in place of the stored one during a
    // drag. For lines at 0, 100 and 250, dragging divider 2 to 300 gives 300 - 100 = 200. Divider
    // 0 is the leading edge: at 20 it gives 100 - 20 = 80. It reads the table, so it may be called
    // only after the null test below.
    const auto lineSize = [&](bool columns) {
        const int live = columns ? m_nColumnDivider : m_nRowDivider;
        const Table::CColPos& lines = columns ? table->GetColPosX() : table->GetColPosY();
        const int i = std::max(m_nDivider, 1);
        const int end = live >= 0 && m_nDivider > 0 ? live : lines.Get(i);
        const int start = m_nDivider == 0 && live >= 0 ? live : lines.Get(i - 1);
        return MouseTool::FormatLength(end - start).ToQString();
    };
    switch (GetHitState()) {
    case StateSelectRows:
    case StateRowMenu:
        text = LoadResString(kSelectRowsText);
        return true;
    case StateSelectColumns:
    case StateColumnMenu:
        text = LoadResString(kSelectColumnsText);
        return true;
    case StateResizeRow:
        if (!table || m_nDivider < 0)
            return false;
        text = CString(QString(LoadResString(kResizeRowText).ToQString()).replace(QStringLiteral("%s"), lineSize(false)));
        return true;
    case StateResizeColumn:
        if (!table || m_nDivider < 0)
            return false;
        text = CString(QString(LoadResString(kResizeColumnText).ToQString()).replace(QStringLiteral("%s"), lineSize(true)));
        return true;
    case StateFill:
        text = LoadResString(kFillText);
        return true;
    case StateAddRows:
        text = LoadResString(kAddRowsText);
        return true;
    case StateAddColumns:
        text = LoadResString(kAddColumnsText);
        return true;
    default:
        return TextEditTool::GetStatusText(text);
    }
}

void TableEditTool::DrawControls(QPainter& painter)
{
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    TableObject* object = GetTableObject();
    if (!view || !engine || !object || !m_pColumns)
        return;
    // Brings the bars to the current zoom and scroll position, as they are laid out in screen
    // pixels.
    UpdateControlGeometry();
    // Object coordinates to client pixels.
    const V2DLtGeneral toClient = ObjectToClient(object);
    // The matrix is worked out from three mapped points. The axes are a million units long because
    // mapped points are whole pixels: at 750 units per pixel the end falls at 1333, a scale of
    // 0.001333, where a single unit would round to 0.
    CPoint origin(0, 0), unitX(1000000, 0), unitY(0, 1000000);
    toClient.ApplyTo(origin);
    toClient.ApplyTo(unitX);
    toClient.ApplyTo(unitY);
    const QTransform transform((unitX.x - origin.x) / 1e6, (unitX.y - origin.y) / 1e6, (unitY.x - origin.x) / 1e6,
                               (unitY.y - origin.y) / 1e6, origin.x, origin.y);
    painter.save();
    painter.setTransform(transform);
    const Table::CRange selected = GetCellSelection();
    const bool tags = !object->IsCalendar();
    m_pColumns->Draw(painter, selected, tags);
    m_pRows->Draw(painter, selected, tags);
    CTableProxy* table = object->GetTable();
    const Table::CRange range = GetEditRange();
    if (!range.IsEmpty()) {
        const CRect box = table->GetRangeBB(range);
        const QRectF rect(box.left, box.top, box.Width(), box.Height());
        // The tint of about ten per cent marks cells selected as cells. While the text of one cell
        // is edited, only the frame is drawn.
        if (IsMultiCellSelection() || !TextEditTool::IsTextEditing())
            painter.fillRect(rect, QColor(64, 118, 204, 255 * 10 / 100));
        painter.setPen(QPen(Qt::black, PixelSize()));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
        CRect fill;
        if (GetFillHandleRect(fill))
            painter.fillRect(QRectF(fill.left, fill.top, fill.Width(), fill.Height()), QColor(180, 180, 180));
    }
    DrawReferenceFrames(painter);
    // The reference pointed at: a thin blue frame.
    if (!m_pendingRange.IsEmpty() && m_bPointing) {
        // m_pendingRange serves both pointing and filling; m_bPointing tells which of the two
        // frames it gets.
        const CRect pending = table->GetRangeBB(m_pendingRange);
        painter.setPen(QPen(QColor(0, 0, 255), PixelSize()));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(pending.left, pending.top, pending.Width(), pending.Height()));
    }
    // The fill target: a three-pixel border along the inside of its box.
    if (!m_pendingRange.IsEmpty() && !m_bPointing) {
        const CRect pending = table->GetRangeBB(m_pendingRange);
        const int band = 3 * PixelSize();
        QPen dashed(QColor(90, 90, 90), band, Qt::DotLine);
        painter.setPen(dashed);
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on its line, so the rectangle is drawn in by half the band on each side
        // and the border's outer edge meets the box.
        painter.drawRect(QRectF(pending.left + band / 2.0, pending.top + band / 2.0, pending.Width() - band,
                                pending.Height() - band));
    }
    // The live divider.
    QPen guide(Qt::black, PixelSize(), Qt::DotLine);
    painter.setPen(guide);
    const CRect box = table->GetBBox();
    if (m_nColumnDivider >= 0)
        painter.drawLine(QPointF(m_nColumnDivider, box.top), QPointF(m_nColumnDivider, box.bottom));
    if (m_nRowDivider >= 0)
        painter.drawLine(QPointF(box.left, m_nRowDivider), QPointF(box.right, m_nRowDivider));
    painter.restore();
}

void TableEditTool::DrawReferenceFrames(QPainter& painter)
{
    CTableProxy* table = GetTable();
    const Table::CCell* cell = GetCurrentCell();
    if (!table || !cell || !cell->ContainsExpression())
        return;
    // Hues 0, 35, 60, 90, 220, 275 and 310 degrees at full saturation.
    static const QColor kColours[] = {
        QColor::fromHslF(0 / 360.0, 1, 0.5),   QColor::fromHslF(35 / 360.0, 1, 0.5),
        QColor::fromHslF(60 / 360.0, 1, 0.45), QColor::fromHslF(90 / 360.0, 1, 0.35),
        QColor::fromHslF(220 / 360.0, 1, 0.5), QColor::fromHslF(275 / 360.0, 1, 0.5),
        QColor::fromHslF(310 / 360.0, 1, 0.5)};
    const int pixel = PixelSize();
    // Built from the cell's formula at every paint, so the frames follow the formula as it stands
    // in the cell.
    const Table::CExpression expression(cell->GetFormula());
    int i = 0;
    // The loop takes a copy, which can be clipped freely. A reference wholly outside the table is
    // skipped and uses up no colour.
    for (Table::CRange range : expression.GetReferences()) {
        range.Clip(table->GetCellRange());
        if (range.IsEmpty())
            continue;
        const CRect box = table->GetRangeBB(range);
        painter.setPen(QPen(QColor(150, 150, 150), pixel));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(box.left, box.top, box.Width(), box.Height()));
        painter.setPen(Qt::NoPen);
        // The index moves on with each frame drawn; the eighth takes the first colour again.
        painter.setBrush(kColours[i++ % 7]);
        // A dot five pixels across, centred six pixels in from the bottom right corner.
        painter.drawEllipse(QPointF(box.right - 6 * pixel, box.bottom - 6 * pixel), 2.5 * pixel, 2.5 * pixel);
    }
}

void TableEditTool::OnRButtonUp(UINT flags, const CPoint& point)
{
    // Pointing ends before the text tool handles the release, so that whatever follows from it
    // does not start with a reference pending.
    SetPointing(false, false);
    TextEditTool::OnRButtonUp(flags, point);
}

void TableEditTool::OnDoubleClick(UINT flags, int x, int y)
{
    const Table::CCell* cell = GetCurrentCell();
    CXTPControlEdit* edit = GetFormulaEdit();
    double number = 0;
    // True for a formula or a plain number. The number read along the way is not needed, only
    // whether there is one.
    const bool holdsNumber = cell && (cell->ContainsExpression() || TableNumbersToFieldsCmd::IsPlainNumber(*cell, number));
    // A formula or number is edited in the bar.
    if (GetHitState() != StateRotateHandle && !IsMultiCellSelection() && holdsNumber && edit && edit->GetWidget() &&
        edit->GetWidget()->isVisible()) {
        // The text selection in the cell is given up before the bar takes over, so that the
        // content is edited in one place at a time. If the bar is missing or hidden, the double
        // click goes to the text tool.
        if (Story::CSelection* text = GetTextSelectionOfView())
            text->SetEmpty();
        SetTextEditing(false);
        edit->SetEditText(GetFormulaBarText(cell).ToQString());
        edit->SetFocus();
        // The whole entry is selected, so that typing replaces it.
        edit->SetSel(0, int(edit->GetEditText().size()));
        ShowSelection(false);
        return;
    }
    TextEditTool::OnDoubleClick(flags, x, y);
}

void TableEditTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    // The text tool paints first, which puts the bars and frames on top of its drawing.
    TextEditTool::DrawTransients(surface, invalidate);
    auto* screen = dynamic_cast<VorelGDI::CScreenRC*>(&surface);
    // The bars are painted into a screen bitmap only; when the call is for invalidating, or the
    // surface is of another kind, there is nothing to do.
    if (invalidate || !screen || !screen->GetBitmap())
        return;
    QPainter painter(&screen->GetBitmap()->GetImage());
    DrawControls(painter);
}

void TableEditTool::BuildContextToolbar()
{
    // The table's controls are added in this order and ahead of the text tool's, which the base
    // call appends.
    for (UINT id : {35112u, 35108u, 35111u, 0u, 34224u, 34259u, 34307u, 0u, 34222u, 34219u, 34223u, 34221u, 0u,
                    34505u, 34517u, 0u, 34230u, 34252u, 0u, 35104u, 0u, 34289u, 0u, 34539u, 34540u, 0u, 35103u,
                    35095u, 0u, 35069u, 35067u, 35088u})
        AddContextControl(id);
    TextEditTool::BuildContextToolbar();
}
