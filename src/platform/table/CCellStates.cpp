#include "platform/table/CCellStates.h"

#include "platform/table/CCell.h"

namespace Table {

void CCellStates::Save(const CTable& table, const CRange& range)
{
    m_cells.StoreCells(table, range, CCell::PasteFormat);
}

bool CCellStates::Restore(CTable& table)
{
    return m_cells.RestoreCells(table);
}

} // namespace Table
