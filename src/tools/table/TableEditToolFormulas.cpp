/*
 * Lets a cell's formula be typed in the formula bar's box or in the cell itself, and writes it to
 * the table through transactions. While a formula is open and the caret stands where a reference
 * fits, the tool is in pointing mode, and InsertReference puts the tag of the chosen cells into
 * the box or the cell text. Focus drives the box: gaining it ends pointing, and losing it either
 * starts pointing or commits what was typed. The spreadsheet switch decides whether the bar shows
 * and is kept in the registry between uses. The message map at the end ties commands and box
 * notifications to these methods.
 */
#include <QToolBar>

#include <algorithm>

#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/tables/TableCellTextCmd.h"
#include "commands/tables/TableNumbersToFieldsCmd.h"
#include "model/Selection.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/story/cmds/CCmdInsertText.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"
#include "platform/table/CExpression.h"
#include "platform/table/CSelection.h"
#include "platform/table/CTableFormatter.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/CXTPControlEdit.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "tools/table/TableEditTool.h"

namespace {

constexpr UINT kSpreadsheetCommand = 35088;
constexpr UINT kAccept = 35082;
constexpr UINT kCancelEntry = 35083;
constexpr UINT kFunctionFlyout = 35081;
constexpr UINT kFirstFunction = 38320;
constexpr UINT kLastFunction = 38348;
constexpr UINT kPi = 38338;
// The functions whose argument is the block of numbers next to the cell.
constexpr UINT kRangeFunctions[] = {38326, 38330, 38334, 38335, 38345};

// After these a reference may follow.
const QString kOperators = QStringLiteral("+-*/=:,(");

const char16_t kSettings[] = u"Settings";
const char16_t kSpreadsheetValue[] = u"EnableSpreadsheet";

// May return null, so both callers test the result before use.
VCRegistry* Settings()
{
    VCAppRegistry* registry = VCAppRegistry::Instance();
    return registry ? registry->GetRegistry(0) : nullptr;
}

// The story text without the closing paragraph end.
QString CellInput(const Table::CCell& cell)
{
    QString text = cell.GetStory() ? cell.GetStory()->GetText().ToQString() : QString();
    // A loop rather than a single chop, so that a pair such as carriage return plus line feed goes
    // completely.
    while (!text.isEmpty() && (text.back() == u'\n' || text.back() == u'\r'))
        text.chop(1);
    return text;
}

// Trimmed on the left only: what was typed keeps its end.
QString TrimmedLeft(const QString& text)
{
    qsizetype spaces = 0;
    while (spaces < text.size() && text[spaces].isSpace())
        ++spaces;
    return text.mid(spaces);
}

// An expression counts whatever its result is. The parsed value is not needed here, only whether
// parsing succeeds.
bool HoldsNumber(const Table::CCell& cell)
{
    double number = 0;
    return cell.ContainsExpression() || TableNumbersToFieldsCmd::IsPlainNumber(cell, number);
}

} // namespace

// ---- The spreadsheet switch ----

void TableEditTool::ReadSpreadsheetSetting()
{
    // Without a registry the switch keeps the value it has.
    if (VCRegistry* settings = Settings())
        m_bSpreadsheet = settings->GetBool(CString(kSettings), CString(kSpreadsheetValue), false);
}

void TableEditTool::WriteSpreadsheetSetting() const
{
    if (VCRegistry* settings = Settings())
        settings->Set(CString(kSettings), CString(kSpreadsheetValue), m_bSpreadsheet ? 1 : 0);
}

// The argument is only a request: the bar also needs the switch to be on and the table not to be a
// calendar. With no table object the calendar test does not apply.
void TableEditTool::UpdateFormulaBar(bool show)
{
    VUICommandBars* bars = VUICommandBars::GetMain();
    QToolBar* bar = bars ? bars->GetToolBar(kFormulaBar) : nullptr;
    if (!bar)
        return;
    TableObject* object = GetTableObject();
    bar->setVisible(show && m_bSpreadsheet && !(object && object->IsCalendar()));
}

void TableEditTool::ToggleSpreadsheet()
{
    // Flipped first, because both calls below read the member.
    m_bSpreadsheet = !m_bSpreadsheet;
    UpdateFormulaBar(m_bSpreadsheet);
    WriteSpreadsheetSetting();
}

void TableEditTool::ShowFeedback()
{
    // Has to come before the bar is updated, since its visibility depends on the switch just read.
    ReadSpreadsheetSetting();
    UpdateFormulaBar(true);
    TextEditTool::ShowFeedback();
}

void TableEditTool::HideFeedback()
{
    // Saved here because the next ShowFeedback reads the registry again and would otherwise bring
    // back an older value.
    WriteSpreadsheetSetting();
    TextEditTool::HideFeedback();
}

void TableEditTool::OnKillFocus(QWidget* next)
{
    WriteSpreadsheetSetting();
    TextEditTool::OnKillFocus(next);
}

// ---- The box ----

CXTPControlEdit* TableEditTool::GetFormulaEdit() const
{
    // The box is looked up anew on each call, and a missing link anywhere in the chain gives null,
    // so callers must check.
    VUICommandBars* bars = VUICommandBars::GetMain();
    QToolBar* bar = bars ? bars->GetToolBar(kFormulaBar) : nullptr;
    CXTPCommandBar* controls = bar ? bars->GetCommandBar(*bar) : nullptr;
    return controls ? dynamic_cast<CXTPControlEdit*>(controls->FindControl(kFormulaEdit)) : nullptr;
}

bool TableEditTool::IsFormulaEditFocused() const
{
    const CXTPControlEdit* edit = GetFormulaEdit();
    return edit && edit->HasFocus();
}

bool TableEditTool::IsFormulaText(const CString& text)
{
    return Table::CExpression::IsExpression(text);
}

bool TableEditTool::IsFormulaBarExpression() const
{
    const CXTPControlEdit* edit = GetFormulaEdit();
    return edit && IsFormulaText(CString(edit->GetEditText()));
}

// Gives the text the box should show for a cell, and is also the yardstick by which
// OnFormulaFocusOut tells whether the box differs from the cell. A null cell gives an empty text.
CString TableEditTool::GetFormulaBarText(const Table::CCell* cell) const
{
    if (!cell)
        return CString();
    if (!cell->ContainsExpression())
        return CString(CellInput(*cell));
    // A number made a formula shows as the number it was typed as.
    const QString body = cell->GetFormula().ToQString().mid(1);
    double number = 0;
    // Without its first character "=12" leaves "12", which parses, so "12" is shown; "=A1+2" does
    // not parse as a number and is shown whole.
    if (Table::CTableFormatter::ParseNumber(CString(body), number))
        return CString(body);
    return cell->GetFormula();
}

void TableEditTool::UpdateFormulaEdit(CCmdUI* ui)
{
    CXTPControlEdit* edit = GetFormulaEdit();
    // While the user types or points, the box holds unfinished input, and refreshing it from the
    // cell would wipe that out.
    if (IsFormulaEditFocused() || m_bPointing) {
        ui->Enable(TRUE);
        return;
    }
    CTableProxy* table = GetTable();
    if (!table) {
        ui->Enable(FALSE);
        return;
    }
    const Table::CRange range = IsObjectLevel() ? table->GetCellRange() : GetCellSelection();
    const Table::CRange grown = GetTableObject()->ExpandToMergedCell(range);
    // Both sides are grown to whole merged cells before comparing. A selected merged block of two
    // by two equals the growth of its first cell and counts as one cell, while two separate cells
    // do not.
    const bool one = !range.IsEmpty() && grown == GetTableObject()->ExpandToMergedCell(
                                                      Table::CRange(CPoint(range.GetX1(), range.GetY1())));
    ui->Enable(one);
    if (!edit)
        return;
    const Table::CCell* cell = range.IsEmpty() ? nullptr : table->GetCellNotBroken(range.GetX1(), range.GetY1());
    // With several cells selected the box shows the tag of the range instead of any content.
    edit->SetEditText(one && cell ? GetFormulaBarText(cell).ToQString() : Table::CTable::GetTag(range).ToQString());
}

void TableEditTool::AcceptFormulaBar()
{
    CXTPControlEdit* edit = GetFormulaEdit();
    DornelView* view = GetDornelView();
    Table::CCell* cell = GetCurrentCell();
    CTableProxy* table = GetTable();
    if (!edit || !view || !cell || !table || !GetTextSelectionOfView() || !GetSelection())
        return;
    const CString text(edit->GetEditText());
    const Table::CRange at(CPoint(cell->GetX(), cell->GetY()));
    {
        // The inner block ends this transaction before ConvertNumbersToFields opens its own.
        CmdTransaction transaction(view->GetDornelDoc(), CString());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new TableCellTextCmd(at, text)), GetSelection());
        transaction.FullUpdate(true);
    }
    // A number accepted from the bar is a field, so number formats apply.
    if (!IsFormulaText(text))
        ConvertNumbersToFields();
    // Comes last, so that cells changed by the text and by the conversion are both covered.
    table->RefreshChangedCells();
}

// Drops the typed text by filling the box from the cell again; the table is not touched.
void TableEditTool::CancelFormulaBar()
{
    if (CXTPControlEdit* edit = GetFormulaEdit())
        edit->SetEditText(GetFormulaBarText(GetCurrentCell()).ToQString());
}

void TableEditTool::OnFormulaEnter(CmdNotifyInfo& info)
{
    CXTPControlEdit* edit = GetFormulaEdit();
    // Leaving the box commits too; that is the focus-out's business.
    info.m_lResult = 1;
    if (!edit || !edit->HasFocus())
        return;
    // The order matters: the text must be accepted while the old cell is still current, and only
    // then may the position move down.
    AcceptFormulaBar();
    ShowSelection(true);
    MoveDown(false, false);
    // Refilled from the cell moved to, so that a later focus-out compares the box with that cell
    // and not with the one just left.
    edit->SetEditText(GetFormulaBarText(GetCurrentCell()).ToQString());
    ShowSelection(false);
}

void TableEditTool::OnFormulaFocusIn()
{
    // Back in the box the user types again, so pointing ends until focus is next lost.
    SetPointing(false, false);
    ShowSelection(false);
}

void TableEditTool::OnFormulaFocusOut()
{
    const int state = GetHitState();
    // Leaving the box does not have to end the entry. If the pointer is on a reference state, or
    // on text while the box can take a reference, the tool goes on pointing, and the second
    // argument sends the references into the box.
    const bool pointing = state == StatePointReference || (IsTextState(state) && CanPointInFormulaBar());
    SetPointing(pointing, pointing);
    CXTPControlEdit* edit = GetFormulaEdit();
    Table::CCell* cell = GetCurrentCell();
    // Only what was typed into the box goes into the cell: a box whose text
    // was not refreshed since the cell changed must not overwrite it.
    if (!pointing && !IsMultiCellSelection() && cell && edit && m_bSpreadsheet && edit->IsModified() &&
        CString(edit->GetEditText()) != GetFormulaBarText(cell))
        AcceptFormulaBar();
    ShowSelection(true);
}

// ---- Formulas in cells ----

void TableEditTool::CommitCellFormula()
{
    DornelView* view = GetDornelView();
    Table::CCell* cell = GetCurrentCell();
    CTableProxy* table = GetTable();
    if (!view || !cell || !table || !GetTextSelectionOfView() || !GetSelection())
        return;
    const CString text(CellInput(*cell));
    // Only text that reads as a formula and is not yet an expression is turned into one, so
    // running this again on the same cell changes nothing. The refresh below happens either way.
    if (!cell->ContainsExpression() && IsFormulaText(text)) {
        CmdTransaction transaction(view->GetDornelDoc(), CString());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(
                                       new TableCellTextCmd(Table::CRange(CPoint(cell->GetX(), cell->GetY())), text)),
                                   GetSelection());
        transaction.FullUpdate(true);
    }
    table->RefreshChangedCells();
}

void TableEditTool::ConvertNumbersToFields()
{
    DornelView* view = GetDornelView();
    CTableProxy* table = GetTable();
    Selection* selection = GetSelection();
    if (!view || !table || !selection)
        return;
    const Table::CRange range = GetCommandRange();
    // Looks for a first plain number before anything is opened, so a range without one causes no
    // transaction. Both loops stop at the first hit.
    bool any = false;
    for (int x = range.GetX1(); x < range.GetX2() && !any; ++x)
        for (int y = range.GetY1(); y < range.GetY2() && !any; ++y) {
            double number = 0;
            const Table::CCell* cell = table->GetCell(x, y);
            any = cell && TableNumbersToFieldsCmd::IsPlainNumber(*cell, number);
        }
    if (!any)
        return;
    {
        CmdTransaction transaction(view->GetDornelDoc(), CString());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new TableNumbersToFieldsCmd(range)), selection);
    }
    const CPoint current = GetCurrentPosition();
    SelectCells(current.x, current.y, GetCellSelection(), false, true, true);
}

// ---- Where a reference may go ----

bool TableEditTool::CanPointInFormulaBar() const
{
    const CXTPControlEdit* edit = GetFormulaEdit();
    if (!edit || !IsFormulaText(CString(edit->GetEditText())))
        return false;
    const QString text = edit->GetEditText();
    int start = 0, end = 0;
    edit->GetSel(start, end);
    // A single selected character is never taken for a reference, so it is refused before any
    // parsing.
    if (end - start == 1)
        return false;
    if (end - start > 1) {
        if (!GetTable())
            return false;
        // A selected reference (or block) is replaced by the next one.
        const QString selected = text.mid(start, end - start);
        // With a colon both halves must parse: "B2:C5" is tried as "B2" and "C5". The parsed cell
        // is discarded, as only success counts.
        const qsizetype colon = selected.indexOf(u':');
        CPoint cell;
        if (colon < 0)
            return Table::CTable::ParseTag(CString(selected.trimmed()), cell);
        return Table::CTable::ParseTag(CString(selected.left(colon).trimmed()), cell) &&
               Table::CTable::ParseTag(CString(selected.mid(colon + 1).trimmed()), cell);
    }
    if (start < 1)
        return false;
    // Looks at the nearest character before the caret that is not a space. At the end of "=A1+ "
    // that is the plus sign, so a reference may follow; at the end of "=A1" it is the digit, so it
    // may not.
    for (int i = start - 1; i >= 0; --i)
        if (text[i] != u' ')
            return kOperators.contains(text[i]);
    // Nothing but spaces stands before the caret.
    return false;
}

bool TableEditTool::IsCellFormulaContext() const
{
    // IsTextEditing cannot be called on a const object, hence the cast.
    auto* self = const_cast<TableEditTool*>(this);
    if (!self->IsTextEditing() || IsMultiCellSelection())
        return false;
    const Table::CCell* cell = GetCurrentCell();
    if (!cell)
        return false;
    // A cell that already holds a number or expression counts as a formula context even if its
    // text has no leading equals sign.
    if (cell->HasText() && HoldsNumber(*cell))
        return true;
    return CellInput(*cell).startsWith(u'=');
}

// The counterpart of CanPointInFormulaBar for text in the cell. It judges by the caret alone and
// skips any white space, not only plain spaces.
bool TableEditTool::CanPointInCell() const
{
    Story::CSelection* text = GetTextSelectionOfView();
    if (!text || !text->HasPosition() || !IsCellFormulaContext())
        return false;
    const Story::CStory* story = text->GetCaret().GetStory();
    if (!story)
        return false;
    const QString chars = story->GetText().ToQString();
    int at = story->ToOffset(text->GetCaret());
    // Back over white space, never past the paragraph's start.
    while (at > 0 && chars[at - 1].isSpace() && chars[at - 1] != u'\n' && chars[at - 1] != u'\r')
        --at;
    // The caret is at the start of its paragraph, so no operator precedes it, even if the
    // paragraph above ends in one.
    if (at <= 0 || chars[at - 1] == u'\n' || chars[at - 1] == u'\r')
        return false;
    return kOperators.contains(chars[at - 1]);
}

// Tells whether a formula is being edited at all, while IsPointingContext asks the narrower
// question of whether a reference fits at the caret. Focus decides in both whether the box or the
// cell is examined.
bool TableEditTool::IsFormulaContext() const
{
    return IsFormulaEditFocused() ? IsFormulaBarExpression() : IsCellFormulaContext();
}

bool TableEditTool::IsPointingContext() const
{
    return IsFormulaEditFocused() ? CanPointInFormulaBar() : CanPointInCell();
}

// The second flag matters only while the first is set, since InsertReference tests m_bPointing
// before it.
void TableEditTool::SetPointing(bool pointing, bool intoBar)
{
    m_bPointing = pointing;
    m_bPointingIntoBar = intoBar;
}

void TableEditTool::InsertReference(const Table::CRange& range)
{
    CTableProxy* table = GetTable();
    CXTPControlEdit* edit = GetFormulaEdit();
    DornelView* view = GetDornelView();
    // A repeat of the last range is ignored, so calls for the same cells do not insert the tag
    // again.
    if (!m_bPointing || !table || !edit || !view || range == m_pendingRange)
        return;
    m_pendingRange = range;
    const CString tag = Table::CTable::GetTag(range);
    if (m_bPointingIntoBar) {
        int start = 0, end = 0;
        edit->GetSel(start, end);
        edit->ReplaceSel(tag.ToQString());
        // The new tag stays selected, so the next range replaces it instead of being appended. A
        // tag of two characters put in at 4 is selected from 4 to 6, and CanPointInFormulaBar
        // accepts such a selection as well.
        edit->SetSel(start, start + int(tag.ToQString().size()));
        return;
    }
    Story::CSelection* text = GetTextSelectionOfView();
    if (!text || !text->HasPosition())
        return;
    SetTextEditing(true);
    // The formula is still being typed: it stays text until the cell is
    // left.
    table->SetSuppressRefresh(true, true);
    CmdTransaction transaction(view->GetDornelDoc(), CString());
    transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdInsertText(tag, 1, true)), text);
    transaction.FastUpdate();
}

// ---- Functions ----

bool TableEditTool::ScanNumbers(const Table::CCell* cell, CPoint direction, bool skip, Table::CRange& range) const
{
    // Walks from the cell in one direction and collects an unbroken run of number cells. The
    // output range is written only on success, which lets FindSumRange try several scans in turn
    // with the same variable.
    CTableProxy* table = GetTable();
    if (!table || !cell)
        return false;
    CPoint at(cell->GetX() + direction.x, cell->GetY() + direction.y);
    CPoint first = at;
    CPoint last = at;
    bool found = false;
    const auto inside = [&](const CPoint& p) {
        return p.x >= 0 && p.y >= 0 && p.x < table->GetColumnCount() && p.y < table->GetRowCount();
    };
    for (; inside(at); at.x += direction.x, at.y += direction.y) {
        const Table::CCell* here = table->GetCell(at.x, at.y);
        const bool empty = !here || !here->HasText();
        // With skip set, empty cells before the first number are passed over and the start moves
        // along with them. Once a number is found, an empty cell ends the run.
        if (skip && !found && empty) {
            first = CPoint(at.x + direction.x, at.y + direction.y);
            continue;
        }
        // A cell with other text stops the scan even with skip set, because only empty cells may
        // be passed over.
        if (empty || !HoldsNumber(*here))
            break;
        found = true;
        last = at;
    }
    if (!found)
        return false;
    // Going up or left, last lies before first, so the ends are sorted, and one is added because
    // the far end is exclusive. From row 5 upwards with row 4 empty, numbers in 3 and 2 and text
    // in 1, first is 3 and last is 2, which gives rows 2 to 4, end excluded.
    range = Table::CRange(std::min(first.x, last.x), std::min(first.y, last.y), std::max(first.x, last.x) + 1,
                          std::max(first.y, last.y) + 1);
    return true;
}

bool TableEditTool::FindSumRange(const Table::CCell* cell, Table::CRange& range) const
{
    // The first scan that succeeds wins. Numbers directly to the left are therefore preferred to
    // numbers above that are separated by a gap.
    return ScanNumbers(cell, CPoint(0, -1), false, range) || ScanNumbers(cell, CPoint(-1, 0), false, range) ||
           ScanNumbers(cell, CPoint(0, -1), true, range) || ScanNumbers(cell, CPoint(-1, 0), true, range);
}

void TableEditTool::PrepareFunctionFlyout()
{
    CXTPControlEdit* edit = GetFormulaEdit();
    // A box that already holds a formula is left alone, which keeps its caret where the function
    // should go.
    if (!edit || !GetCurrentCell() || IsFormulaBarExpression())
        return;
    edit->SetFocus();
    const QString text = edit->GetEditText();
    // Turns "  12" into "=12"; the spaces go first, so the equals sign stands directly before the
    // content.
    if (!text.startsWith(u'='))
        edit->SetEditText(u'=' + TrimmedLeft(text));
    const int end = int(edit->GetEditText().size());
    edit->SetSel(end, end);
}

void TableEditTool::InsertFunction(UINT id)
{
    CXTPControlEdit* edit = GetFormulaEdit();
    const QString function = LoadResString(id).ToQString().section(u'\n', 0, 0);
    // The two end ids of the command range are not functions to insert. A string whose first line
    // does not end in a closing parenthesis is refused as well, since the caret arithmetic below
    // relies on that last character.
    if (!edit || id == kFirstFunction || id == kFormulaEdit || id == kLastFunction || !function.endsWith(u')'))
        return;
    // Both states are taken before the box is changed, because setting the text and the focus
    // alters them.
    const bool wasFormula = IsFormulaBarExpression();
    const bool wasFocused = edit->HasFocus();
    if (!wasFormula) {
        const QString text = TrimmedLeft(edit->GetEditText());
        edit->SetEditText(text.startsWith(u'=') ? text : u'=' + text);
    }
    if (!wasFocused)
        edit->SetFocus();
    // Only a focused box that already held a formula has a caret worth keeping; otherwise the
    // function goes to the end.
    if (!wasFormula || !wasFocused) {
        const int end = int(edit->GetEditText().size());
        edit->SetSel(end, end);
    }
    int start = 0, end = 0;
    edit->GetSel(start, end);
    edit->ReplaceSel(function);
    // Position just before the closing parenthesis. For "F()" inserted at 4 it is 4 + 3 - 1 = 6.
    const int close = start + int(function.size()) - 1;
    Table::CRange block;
    if (std::find(std::begin(kRangeFunctions), std::end(kRangeFunctions), id) != std::end(kRangeFunctions) &&
        FindSumRange(GetCurrentCell(), block)) {
        const QString tag = Table::CTable::GetTag(block).ToQString();
        edit->SetSel(close, close);
        edit->ReplaceSel(tag);
        // The proposed block stays selected, so typing or pointing at other cells replaces it.
        edit->SetSel(close, close + int(tag.size()));
    } else if (id != kPi) {
        // Puts the caret between the parentheses for the argument. For kPi it stays behind the
        // inserted text.
        edit->SetSel(close, close);
    }
}

// ---- The map ----

void TableEditTool::BuildFormulaMessageMap()
{
    CMessageMap& map = GetMessageMap();
    // Shared by the commands that work on the current cell: they need a table and no selection of
    // several cells.
    const auto oneCell = [this](CCmdUI* ui) { ui->Enable(GetTable() != nullptr && !IsMultiCellSelection()); };
    map.OnCommand(kSpreadsheetCommand, [this] { ToggleSpreadsheet(); });
    map.OnUpdate(kSpreadsheetCommand, [this](CCmdUI* ui) {
        ui->Enable(TRUE);
        VUICommandBars* bars = VUICommandBars::GetMain();
        QToolBar* bar = bars ? bars->GetToolBar(kFormulaBar) : nullptr;
        const bool visible = bar && bar->isVisible();
        ui->SetCheck(visible ? 1 : 0);
        // Closing the bar by other means turns the switch off; a calendar
        // hides it without touching the switch.
        TableObject* object = GetTableObject();
        // The update handler also writes: the bar's actual visibility becomes the switch. Without
        // a table object the switch is left as it is.
        if (bar && object && !object->IsCalendar())
            m_bSpreadsheet = visible;
    });
    map.OnCommand(kAccept, [this] { AcceptFormulaBar(); });
    map.OnUpdate(kAccept, oneCell);
    map.OnCommand(kCancelEntry, [this] { CancelFormulaBar(); });
    map.OnUpdate(kCancelEntry, oneCell);
    map.OnCommand(kFunctionFlyout, [this] { PrepareFunctionFlyout(); });
    map.OnUpdate(kFunctionFlyout, oneCell);
    // The whole id range goes to InsertFunction, which does its own filtering.
    map.OnCommandRange(kFirstFunction, kLastFunction, [this](UINT id) { InsertFunction(id); });
    map.OnUpdateRange(kFirstFunction, kLastFunction, [](CCmdUI* ui) { ui->Enable(TRUE); });
    map.OnUpdate(kFormulaEdit, [this](CCmdUI* ui) { UpdateFormulaEdit(ui); });
    map.OnNotify(kFormulaEdit, CXTPControlEdit::kNotifyCommitted, [this](CmdNotifyInfo& info) { OnFormulaEnter(info); });
    map.OnNotify(kFormulaEdit, CXTPControlEdit::kNotifyFocusIn, [this](CmdNotifyInfo& info) {
        OnFormulaFocusIn();
        info.m_lResult = 1;
    });
    map.OnNotify(kFormulaEdit, CXTPControlEdit::kNotifyFocusOut, [this](CmdNotifyInfo& info) {
        OnFormulaFocusOut();
        info.m_lResult = 1;
    });
}
