/*
 * Applies one character format delta to the text of a table cell.
 */
#include "commands/TableCellApplyGlyphDeltaCmd.h"

#include "platform/common/ResourceStrings.h"
#include "platform/table/CCell.h"
#include "commands/TableCellText.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"

IMPLEMENT_DYNAMIC(TableCellApplyGlyphDeltaCmd, TableCellAttributeCmd)

CString TableCellApplyGlyphDeltaCmd::GetDescription(int) const
{
    return LoadResString(1607);
}

// Each cell gets a new story command, while all of them use the one delta held here.
void TableCellApplyGlyphDeltaCmd::Apply(Table::CCell& cell)
{
    ApplyToWholeStory(cell, new Story::CCmdApplyGlyphDelta(m_value.get()));
}
