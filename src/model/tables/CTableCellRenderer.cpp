#include "model/tables/CTableCellRenderer.h"

#include "platform/table/CCell.h"

void CTableCellRenderer::VisitCell(Table::CCell& cell)
{
    if (m_pStack)
        cell.Render(*m_pStack, Table::CCell::RenderFill);
}
