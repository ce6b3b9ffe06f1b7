/*
 * Runs one paragraph-format command over a cell's whole story; unlike the character-format
 * command, it takes no extra step for the last paragraph end.
 */
#include "commands/tables/TableCellApplyParaDeltaCmd.h"

#include "platform/common/ResourceStrings.h"
#include "platform/table/CCell.h"
#include "commands/tables/TableCellText.h"
#include "platform/story/cmds/CCmdApplyParaDelta.h"

IMPLEMENT_DYNAMIC(TableCellApplyParaDeltaCmd, TableCellAttributeCmd)

CString TableCellApplyParaDeltaCmd::GetDescription(int) const
{
    return LoadResString(1607);
}

void TableCellApplyParaDeltaCmd::Apply(Table::CCell& cell)
{
    ApplyToWholeStory(cell, new Story::CCmdApplyParaDelta(m_value.get()));
}
