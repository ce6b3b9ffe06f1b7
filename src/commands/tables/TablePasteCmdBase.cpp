/*
 * Pastes a block of data into table cells and takes it back. Do finds the data, gets a reader from
 * CreateImportFormat, grows the table if the user agrees, and imports with m_snapshot passed along
 * for the cells it replaces. Undo and Redo swap both the snapshot and the stored size with the
 * table's present ones, so one run leaves behind what the opposite run needs.
 */
#include "commands/tables/TablePasteCmdBase.h"

#include "commands/SelectionHints.h"
#include "model/Selection.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/common/clipboard/COleDataObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/table/CImportFormat.h"

IMPLEMENT_DYNAMIC(TablePasteCmdBase, TableSelectionCmd)

namespace {

constexpr UINT kExpandQuestion = 2353;

// Without an application object the answer is no, and the paste goes ahead at the present size.
bool AskToExpand()
{
    CWinApp* app = CWinApp::Get();
    return app && app->DoMessageBox(LoadResString(kExpandQuestion), MB_YESNO | MB_ICONQUESTION, kExpandQuestion) ==
                      IDYES;
}

} // namespace

TablePasteCmdBase::TablePasteCmdBase(bool formatOption, bool importOption, const COleDataObject* data)
    : m_bFormatOption(formatOption), m_bImportOption(importOption), m_pData(data)
{
}

TablePasteCmdBase::~TablePasteCmdBase() = default;

void TablePasteCmdBase::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    // A repeated Do starts with an empty snapshot, so cells kept by an earlier run cannot come
    // back on Undo.
    m_snapshot.Clear();
    CTableProxy* table = GetTable();
    if (!table)
        return;
    // Declared out here because data may point to it until the import is over.
    COleDataObject clipboard;
    const COleDataObject* data = m_pData;
    if (!data) {
        if (!clipboard.AttachClipboard())
            return;
        data = &clipboard;
    }
    std::unique_ptr<Table::CImportFormat> format(CreateImportFormat(*data));
    if (!format)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    // Noted before the table can grow, since Undo goes back to these counts.
    m_nOldColumns = table->GetColumnCount();
    m_nOldRows = table->GetRowCount();
    Table::CRange range = GetCellRange();
    // With no cells selected the paste starts at the top left cell.
    if (range.IsEmpty())
        range = Table::CRange(0, 0, 1, 1);
    // The size needed to hold the whole block: a block 3 wide pasted from column 2 needs 5
    // columns.
    const int columns = range.GetX1() + format->GetDataWidth();
    const int rows = range.GetY1() + format->GetDataHeight();
    // A drop (no import option) pastes what fits without asking.
    if (m_bImportOption && (table->GetColumnCount() < columns || table->GetRowCount() < rows) && AskToExpand())
        ResizeTable(columns, rows, true);
    const Table::CRange written = format->Import(*table, &m_snapshot, range);
    RelayoutTable();
    // The tool is told to select the written cells only if they differ from the range already
    // selected.
    if (!(written == range))
        SendRangeHint(written);
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}

// Swaps the table's size with the stored one. If a paste grew 3 columns to 5, Undo deletes back to
// 3 and stores 5, and Redo grows to 5 and stores 3.
void TablePasteCmdBase::BackToOldSize()
{
    CTableProxy* table = GetTable();
    if (!table || (table->GetColumnCount() == m_nOldColumns && table->GetRowCount() == m_nOldRows))
        return;
    const int columns = table->GetColumnCount(), rows = table->GetRowCount();
    ResizeTable(m_nOldColumns, m_nOldRows, false);
    m_nOldColumns = columns;
    m_nOldRows = rows;
}

void TablePasteCmdBase::Undo()
{
    UpdateViews(SelectionHint::BeforeChange);
    // The cells go first, while the table still has its pasted size: the contents of added lines
    // reach the snapshot before those lines are deleted.
    SwapSnapshot(m_snapshot);
    BackToOldSize();
    RelayoutTable();
    UpdateViews(SelectionHint::AfterChange);
}

void TablePasteCmdBase::Redo()
{
    UpdateViews(SelectionHint::BeforeChange);
    // The reverse order of Undo: the added lines must exist again before the snapshot can fill
    // them.
    BackToOldSize();
    SwapSnapshot(m_snapshot);
    RelayoutTable();
    UpdateViews(SelectionHint::AfterChange);
}
