/*
 * Handles the keyboard while a table's cells are being edited: moving between cells, growing and
 * shrinking a range, clearing or deleting cells, and turning numbers typed with separators into
 * formatted ones. OnKeyDown decides from the cell selection and the caret's place in the text
 * whether a key belongs to the table, and hands the rest to TextEditTool. Before a key leaves a
 * cell, an open formula is committed and the typed number is normalised, because both steps work
 * on the current cell. OnChar then drops characters whose key-down has already done the work.
 */
#include <QLocale>

#include "app/view/DornelView.h"
#include "commands/tables/CTableFormatAdjustCmd.h"
#include "commands/CmdTransaction.h"
#include "model/Selection.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/story/cmds/CCmdDeleteText.h"
#include "platform/story/cmds/CCmdInsertText.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"
#include "platform/table/CTableFormat.h"
#include "platform/ui/services/KeyState.h"
#include "tools/table/TableEditTool.h"

namespace {

constexpr UINT kVkTab = 0x09;
constexpr UINT kVkReturn = 0x0D;
constexpr UINT kVkLeft = 0x25;
constexpr UINT kVkUp = 0x26;
constexpr UINT kVkRight = 0x27;
constexpr UINT kVkDown = 0x28;
constexpr UINT kVkDelete = 0x2E;

// GetKeyState sets the top bit of its signed result while the key is down, so "held" reads as a
// negative number. The low bit is only the toggle state and must not be tested here.
bool ShiftHeld()
{
    return GetKeyState(VK_SHIFT) < 0;
}

} // namespace

// ---- Moving between cells ----

bool TableEditTool::MoveTo(Table::CCell* target, bool selectAllText)
{
    // Callers pass the result of a cell lookup straight in, so null means there is nowhere to go
    // and the selection stays as it was.
    if (!target)
        return false;
    SelectCell(target, selectAllText, true);
    return true;
}

// Looks down the column from the current position until it meets another cell. A merged cell
// answers for the rows it covers: from row 1 of a cell covering rows 1 to 3, rows 2 and 3 give the
// start cell again and row 4 is taken. Returns false in the last row.
bool TableEditTool::MoveDown(bool selectAllText, bool extend)
{
    if (extend)
        return ExtendDown(true);
    CTableProxy* table = GetTable();
    Table::CCell* start = GetCurrentCell();
    if (!table || !start)
        return false;
    const CPoint at = GetCurrentPosition();
    for (int y = at.y + 1; y < table->GetRowCount(); ++y)
        if (Table::CCell* cell = table->GetCellNotBroken(at.x, y); cell && cell != start)
            return MoveTo(cell, selectAllText);
    return false;
}

bool TableEditTool::MoveUp(bool selectAllText, bool extend)
{
    if (extend)
        return ExtendUp(true);
    CTableProxy* table = GetTable();
    Table::CCell* start = GetCurrentCell();
    if (!table || !start || start->GetY() == 0)
        return false;
    // The row above the cell's own origin lies outside the cell, so one lookup is enough here,
    // where MoveDown needs a loop. GetX and GetY are the cell's origin, which can differ from the
    // current position inside a merged cell.
    Table::CCell* cell = table->GetCellNotBroken(start->GetX(), start->GetY() - 1);
    return cell != start && MoveTo(cell, selectAllText);
}

// Walks the table as one run of places numbered y * width + x, so stepping off a row's end lands
// in the next row. With 3 columns, forwards from (2, 0) goes from 2 to 3, which is (0, 1). There
// is no wrap at either end of the table: the result is false and the selection is untouched.
bool TableEditTool::StepThroughCells(bool forwards, bool selectAllText, bool originsOnly)
{
    CTableProxy* table = GetTable();
    Table::CCell* start = GetCurrentCell();
    if (!table || !start)
        return false;
    const CPoint at = GetCurrentPosition();
    const int width = table->GetColumnCount();
    const int total = width * table->GetRowCount();
    const int step = forwards ? 1 : -1;
    // In reading order, past the places of the start cell and, with
    // originsOnly, past those a merged cell covers.
    for (int i = at.y * width + at.x + step; i >= 0 && i < total; i += step) {
        const int x = i % width, y = i / width;
        Table::CCell* cell = table->GetCellNotBroken(x, y);
        // A cell's origin is the one place where its GetX and GetY equal x and y, so with
        // originsOnly a merged cell is entered once and not again from each row it covers.
        if (!cell || cell == start || (originsOnly && (cell->GetX() != x || cell->GetY() != y)))
            continue;
        MoveTo(cell, selectAllText);
        // The caret enters from the side it came from: at the start of the text when going
        // forwards, at the end when going back. With selectAllText the whole text stays selected,
        // so the caret is left alone.
        if (Story::CSelection* text = GetTextSelectionOfView(); text && !selectAllText) {
            if (forwards)
                text->SetCaretToFirst();
            else
                text->SetCaretToLast();
        }
        return true;
    }
    return false;
}

bool TableEditTool::MoveNext(bool selectAllText, bool extend, bool originsOnly)
{
    return extend ? ExtendRight(true) : StepThroughCells(true, selectAllText, originsOnly);
}

bool TableEditTool::MovePrevious(bool selectAllText, bool extend, bool originsOnly)
{
    return extend ? ExtendLeft(true) : StepThroughCells(false, selectAllText, originsOnly);
}

// ---- Growing and shrinking a range ----

bool TableEditTool::ExtendAlong(bool columns, bool forwards, bool extend)
{
    CTableProxy* table = GetTable();
    if (!table)
        return false;
    Table::CRange range = GetEditRange();
    const CPoint c = GetCurrentPosition();
    if (!extend) {
        range = Table::CRange(c);
    } else {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        range.Get(x0, y0, x1, y1);
        // References to the chosen axis let one piece of code serve both; the other axis keeps its
        // bounds. The upper bound is exclusive, hence high < count and high - 1 below. With the
        // current column 2 and range 1 to 3, going right gives 2 to 3 and then 2 to 4; going left
        // from there gives 2 to 3, then 1 to 3.
        int& low = columns ? x0 : y0;
        int& high = columns ? x1 : y1;
        const int at = columns ? c.x : c.y;
        const int count = columns ? table->GetColumnCount() : table->GetRowCount();
        // The far side of the current cell shrinks first, then the range
        // grows on the near side, within the table.
        if (forwards) {
            if (low < at)
                ++low;
            else if (high < count)
                ++high;
        } else {
            if (at < high - 1)
                --high;
            else if (low > 0)
                --low;
        }
        range.Set(x0, y0, x1, y1);
    }
    // The current position is passed unchanged: it is the anchor the range grows around, and the
    // next key press measures from it again.
    SelectCells(c.x, c.y, range, false, true, true);
    return true;
}

bool TableEditTool::ExtendRight(bool extend)
{
    return ExtendAlong(true, true, extend);
}

bool TableEditTool::ExtendLeft(bool extend)
{
    return ExtendAlong(true, false, extend);
}

bool TableEditTool::ExtendDown(bool extend)
{
    return ExtendAlong(false, true, extend);
}

bool TableEditTool::ExtendUp(bool extend)
{
    return ExtendAlong(false, false, extend);
}

// ---- Delete ----

bool TableEditTool::ClearOrDeleteCells()
{
    CTableProxy* table = GetTable();
    DornelView* view = GetDornelView();
    if (!table || !view)
        return true;
    const Table::CRange range = GetEditRange();
    bool deleted = false;
    {
        // The inner block ends this transaction before DeleteRows or DeleteColumns can run.
        CmdTransaction transaction(view->GetDornelDoc(), CString());
        for (int y = range.GetY1(); y < range.GetY2(); ++y)
            for (int x = range.GetX1(); x < range.GetX2(); ++x) {
                Table::CCell* cell = table->GetCell(x, y);
                if (!cell || !cell->HasText() || !cell->GetStory())
                    continue;
                // Each cell gets a temporary selection over its whole story, so the command does
                // not depend on what the view has selected.
                Story::CSelection text(nullptr);
                text.SetRange(cell->GetStory()->GetAll());
                text.SetLayout(cell->GetLayout());
                transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdDeleteText(1)), &text);
                deleted = true;
            }
        if (deleted)
            transaction.FullUpdate(false);
    }
    if (deleted)
        return true;
    // Rows are tested first and win if both tests hold. If neither holds, nothing is deleted.
    if (table->IsRangeLimX(range))
        DeleteRows();
    else if (table->IsRangeLimY(range))
        DeleteColumns();
    return true;
}

// ---- Numbers typed with separators ----

bool TableEditTool::IsGroupedNumber(const QString& text, QChar separator)
{
    const qsizetype first = text.indexOf(separator);
    if (first < 0 || first > 3)
        return false;
    for (qsizetype at = first, next = text.indexOf(separator, first + 1); next >= 0;
         at = next, next = text.indexOf(separator, next + 1)) {
        if (next - at != 4)
            return false;
        for (qsizetype i = at + 1; i < next; ++i)
            if (!text[i].isDigit())
                return false;
    }
    return true;
}

// Replaces grouped text such as "1,234,567" with "1234567" and lets a number format show the
// grouping. Returns true only when the cell was rewritten; formula cells and text without suitable
// grouping are left alone.
bool TableEditTool::NormaliseThousands()
{
    Table::CCell* cell = GetCurrentCell();
    if (!cell || cell->ContainsExpression() || !cell->GetStory())
        return false;
    // The locale's separator is a string and may be empty; only its first character is used, with
    // a comma as the fallback.
    const QChar separator = QLocale().groupSeparator().isEmpty() ? QChar(u',') : QLocale().groupSeparator().front();
    QString text = cell->GetText().ToQString();
    if (!IsGroupedNumber(text, separator))
        return false;
    text.remove(separator);
    DornelView* view = GetDornelView();
    if (!view)
        return false;
    {
        CmdTransaction transaction(view->GetDornelDoc(), CString());
        Story::CSelection all(nullptr);
        all.SetRange(cell->GetStory()->GetAll());
        all.SetLayout(cell->GetLayout());
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdInsertText(CString(text))), &all);
        // The grouping comes back as the Comma format, in the same step.
        const Table::CTableFormat comma(CString(u"#,##"), true);
        // ApplyNumberFormat opens its own transaction inside the one above, so this call must stay
        // within the block for text and format to be undone together.
        ApplyNumberFormat(&comma);
        transaction.FullUpdate(false);
    }
    return true;
}

// ---- Keys ----

void TableEditTool::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    CTableProxy* table = GetTable();
    if (!table || IsObjectLevel() || IsDragging()) {
        TextEditTool::OnKeyDown(key, repeat, flags);
        return;
    }
    const bool several = IsMultiCellSelection();
    const bool shift = ShiftHeld();
    Story::CSelection* text = GetTextSelectionOfView();
    Story::CStory* story = text && text->HasPosition() ? text->GetCaret().GetStory() : nullptr;
    // An offset of -1 goes with a null story, and the caret tests below run only when there is a
    // story.
    const int caret = story ? story->ToOffset(text->GetCaret()) : -1;
    // The order matters: the move changes the current cell, so committing and normalising
    // afterwards would act on the wrong one.
    const auto leave = [&](auto move) {
        if (IsFormulaContext())
            CommitCellFormula();
        NormaliseThousands();
        move();
    };
    switch (key) {
    case kVkTab:
        // Ctrl+Tab is not a cell move and goes on to TextEditTool.
        if (GetKeyState(VK_CONTROL) < 0)
            break;
        if (IsFormulaContext())
            CommitCellFormula();
        NormaliseThousands();
        // Shift reverses Tab and never extends the range, so extend is false both ways. The result
        // is ignored: at the table's last or first cell the key is still used up.
        if (shift)
            MovePrevious(true, false, true);
        else
            MoveNext(true, false, true);
        return;
    case kVkDown:
    case kVkUp:
    case kVkRight:
    case kVkLeft:
        LiftRefreshSuspension();
        // With several cells selected the arrows change the range and not the caret. Shift extends
        // it; a plain arrow collapses it to the current cell.
        if (several) {
            if (key == kVkDown)
                ExtendDown(shift);
            else if (key == kVkUp)
                ExtendUp(shift);
            else if (key == kVkRight)
                ExtendRight(shift);
            else
                ExtendLeft(shift);
            return;
        }
        if (story) {
            // Lines are told apart by '\n'. In "ab\ncd" with the caret at 4, no break follows, so
            // Down leaves the cell, while the break at 2 keeps Up inside the text.
            const bool lastLine = story->ToOffset(story->GetLast()) - caret < 1 ||
                                  story->GetText().ToQString().indexOf(u'\n', caret) < 0;
            // The search starts before the caret, and std::max keeps the start from becoming -1,
            // which Qt takes as the last character. The separate test for 0 covers text that
            // begins with a break.
            const bool firstLine = story->GetText().ToQString().lastIndexOf(u'\n', std::max(caret - 1, 0)) < 0 ||
                                   caret == 0;
            if (key == kVkDown && lastLine) {
                leave([&] { MoveDown(false, shift); });
                return;
            }
            if (key == kVkUp && firstLine) {
                leave([&] { MoveUp(false, shift); });
                return;
            }
            if (key == kVkRight && caret >= story->size() - 2) {
                leave([&] { MoveNext(false, shift, false); });
                return;
            }
            if (key == kVkLeft && caret == 0) {
                leave([&] { MovePrevious(false, shift, false); });
                return;
            }
        }
        break;
    case kVkReturn:
        LiftRefreshSuspension();
        // A formula ends with Enter; no new paragraph.
        if (IsFormulaContext()) {
            CommitCellFormula();
            return;
        }
        break;
    case kVkDelete:
        // ClearOrDeleteCells always reports true, so with several cells selected Delete never
        // reaches the text tool.
        if (several && ClearOrDeleteCells()) {
            LiftRefreshSuspension();
            return;
        }
        table->SetSuppressRefresh(true, true);
        break;
    default:
        table->SetSuppressRefresh(true, true);
        break;
    }
    TextEditTool::OnKeyDown(key, repeat, flags);
}

void TableEditTool::OnChar(UINT character, UINT repeat, UINT flags)
{
    // Tab moved on at its key-down (Shift+Tab may bring no character).
    if (character == u'\t' && GetTable() && !IsObjectLevel() && GetKeyState(VK_CONTROL) >= 0)
        return;
    // The key-down committed the formula.
    if ((character == u'\r' || character == u'\n') && GetTable() && !IsObjectLevel() && IsFormulaContext())
        return;
    // Typed before a cell was chosen (a new table): the text selection still
    // holds every cell's text, and the character goes into the current cell.
    if (GetTable() && !IsObjectLevel() && !IsDragging() && character >= 0x20 && GetCellSelection().IsEmpty()) {
        const CPoint current = GetCurrentPosition();
        SelectCells(current.x, current.y, Table::CRange(current), false, true, true);
    }
    TextEditTool::OnChar(character, repeat, flags);
}
