/*
 * Gives the derived commands a shared Redo: each supplies Apply for one cell, and the loop here
 * calls it for the existing cells of the range.
 */
#include "commands/tables/TableCellAttributeCmd.h"

#include "commands/SelectionHints.h"
#include "model/tables/CTableProxy.h"
#include "platform/table/CCell.h"

IMPLEMENT_DYNAMIC(TableCellAttributeCmd, TableCellStateCmd)

void TableCellAttributeCmd::Redo()
{
    UpdateViews(SelectionHint::BeforeChange);
    // The states must be saved before the first Apply, or Undo would restore the changed cells.
    SaveStates();
    if (CTableProxy* table = GetTable()) {
        const Table::CRange range = GetRange();
        for (int y = range.GetY1(); y < range.GetY2(); ++y)
            for (int x = range.GetX1(); x < range.GetX2(); ++x)
                if (Table::CCell* cell = table->GetCell(x, y))
                    Apply(*cell);
    }
    RelayoutTable();
    UpdateViews(SelectionHint::AfterChange);
}
