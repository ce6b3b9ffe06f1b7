#pragma once

#include "commands/tables/TableCellStateCmd.h"

class DornelDoc;
class CmdTransaction;
namespace Story {
class CCmd;
class CSelection;
} // namespace Story

// Merges a range into one cell, moving the text of its other cells into
// the first, or separates every merged cell the range touches.
class TableMergeCellsCmd : public TableCellStateCmd
{
    DECLARE_DYNAMIC(TableMergeCellsCmd)

public:
    TableMergeCellsCmd(DornelDoc* document, bool merge, const Table::CRange& range);

    CString GetDescription(int maxLength) const override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

private:
    void MoveTextIntoFirstCell();
    static void RunTextCmd(CmdTransaction* transaction, Story::CCmd* command, Story::CSelection* selection);

    DornelDoc* m_pDocument;
    bool m_bMerge;
};
