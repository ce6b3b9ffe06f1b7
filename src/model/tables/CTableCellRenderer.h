#pragma once

#include "platform/table/CVisitorLayout.h"

namespace VorelGDI {
class CRenderContextStack;
}

// Draws the fills of a table's cells, each over its whole merged area, the
// fill and its transparency stretched over that area.
class CTableCellRenderer : public Table::CVisitorLayout
{
public:
    explicit CTableCellRenderer(VorelGDI::CRenderContextStack* stack) : m_pStack(stack) {}
    void VisitCell(Table::CCell& cell) override;

private:
    VorelGDI::CRenderContextStack* m_pStack;
};
