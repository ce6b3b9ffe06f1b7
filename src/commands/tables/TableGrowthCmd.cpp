/*
 * Switches a table between two stored sets of line sizes: doing and redoing set the later sizes,
 * undoing the earlier ones; a null table is skipped.
 */
#include "commands/tables/TableGrowthCmd.h"

IMPLEMENT_DYNAMIC(TableGrowthCmd, VCCmd)

TableGrowthCmd::TableGrowthCmd(TableObject* table, const TableObject::LineSizes& before,
                               const TableObject::LineSizes& after)
    : m_pTable(table), m_before(before), m_after(after)
{
}

void TableGrowthCmd::BaseDo(CObject*)
{
    Redo();
}

void TableGrowthCmd::Undo()
{
    if (m_pTable)
        m_pTable->SetLineSizes(m_before);
}

void TableGrowthCmd::Redo()
{
    if (m_pTable)
        m_pTable->SetLineSizes(m_after);
}
