/*
 * Sets or clears the breaks of a cell range and, for a merge, gathers the text of the range in its
 * top left cell. Redo changes only the breaks; Do adds the text move after the base class has done
 * its part. The moves are separate story commands sent through RunTextCmd, which hands them to a
 * transaction if there is a document and otherwise runs them directly.
 */
#include "commands/tables/TableMergeCellsCmd.h"

#include <memory>

#include "commands/CmdTransaction.h"
#include "commands/SelectionHints.h"
#include "model/tables/CTableProxy.h"
#include "platform/common/ResourceStrings.h"
#include "platform/kernel/CPtr.h"
#include "platform/story/cmds/CCmdDeleteText.h"
#include "platform/story/cmds/CCmdInsertStory.h"
#include "platform/story/cmds/CCmdInsertText.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"

IMPLEMENT_DYNAMIC(TableMergeCellsCmd, TableCellStateCmd)

TableMergeCellsCmd::TableMergeCellsCmd(DornelDoc* document, bool merge, const Table::CRange& range)
    : TableCellStateCmd(range), m_pDocument(document), m_bMerge(merge)
{
}

CString TableMergeCellsCmd::GetDescription(int) const
{
    return LoadResString(m_bMerge ? 1637 : 1711);
}

void TableMergeCellsCmd::Redo()
{
    UpdateViews(SelectionHint::BeforeChange);
    // Comes before the breaks change, so that the states kept are those from before the merge or
    // split.
    SaveStates();
    if (CTableProxy* table = GetTable())
        table->SetRangeBreaks(GetRange(), m_bMerge);
    RelayoutTable();
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}

void TableMergeCellsCmd::Do(Selection* selection)
{
    TableCellStateCmd::Do(selection);
    if (m_bMerge)
        MoveTextIntoFirstCell();
}

// Takes a newly created command: the local pointer holds it for the whole call, so callers pass a
// bare new and must not delete it. Without a transaction the command runs once on the selection
// and is not recorded here.
void TableMergeCellsCmd::RunTextCmd(CmdTransaction* transaction, Story::CCmd* command, Story::CSelection* selection)
{
    Kernel::CPtr<Story::CCmd> held(command);
    if (transaction)
        transaction->DoCmd(Kernel::CPtr<VCCmd>(command), selection);
    else
        command->Do(selection);
}

// Goes through the range row by row, left to right, which fixes the order of the text: a row
// holding A, B and C ends up as A, B and C in the first cell, with a blank line between them. The
// range's end column and row are exclusive.
void TableMergeCellsCmd::MoveTextIntoFirstCell()
{
    CTableProxy* table = GetTable();
    if (!table)
        return;
    const Table::CRange range = GetRange();
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    range.Get(x0, y0, x1, y1);
    Table::CCell* first = table->GetCell(x0, y0);
    Story::CStory* target = first ? first->GetStory() : nullptr;
    if (!target)
        return;
    // With a document the text moves join the merge's undo step.
    std::unique_ptr<CmdTransaction> transaction;
    if (m_pDocument)
        transaction = std::make_unique<CmdTransaction>(m_pDocument, CString());
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            if (x == x0 && y == y0)
                continue;
            Table::CCell* cell = table->GetCell(x, y);
            Story::CStory* story = cell ? cell->GetStory() : nullptr;
            // Cells without text are passed over, so they add no blank lines to the first cell.
            if (!story || story->IsClientEmpty())
                continue;
            Story::CSelection end(target->GetLast(), target->GetLast());
            end.SetCaretToLast();
            RunTextCmd(transaction.get(), new Story::CCmdInsertText(CString(u"\n\n")), &end);
            // The separator has made the target longer, so the end is looked up again; otherwise
            // the story would go in ahead of the separator.
            end.SetRange(target->GetLast(), target->GetLast());
            end.SetCaretToLast();
            RunTextCmd(transaction.get(), new Story::CCmdInsertStory(story), &end);
            // The source is emptied only after its story has been inserted, as the insertion reads
            // from it.
            Story::CSelection all(nullptr);
            all.SetRange(story->GetAll());
            RunTextCmd(transaction.get(), new Story::CCmdDeleteText(1), &all);
        }
}
