#pragma once

#include <vector>

#include "commands/tables/TableSelectionCmd.h"
#include "platform/mfc/CRect.h"

namespace Table {
class CCell;
}

// Sets the flagged margins of every cell of a block; Undo gives each cell
// its four margins back.
class TableFormatMarginsCmd : public TableSelectionCmd
{
    DECLARE_DYNAMIC(TableFormatMarginsCmd)

public:
    enum Side : BYTE
    {
        Top = 0x01,
        Left = 0x02,
        Right = 0x04,
        Bottom = 0x08,
    };

    // An empty range takes the cell selection, else the whole table.
    TableFormatMarginsCmd(const Table::CRange& range, const CRect& margins, BYTE sides);

    CString GetDescription(int maxLength) const override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;
    void Undo() override;
    void Redo() override;

    // The margins with the flagged sides replaced.
    static CRect Merge(const CRect& current, const CRect& margins, BYTE sides);

private:
    void SetMargin(Table::CCell& cell, const CRect& margin);

    Table::CRange m_range;
    CRect m_margins;
    BYTE m_nSides;
    std::vector<CRect> m_saved;
};
