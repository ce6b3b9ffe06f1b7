#pragma once

#include "platform/table/CVisitorLayout.h"

namespace VorelGDI {
class CRenderContextStack;
}

// Draws the border lines of a table, the closing row's and column's too.
// On screen, borders without a line show a faint guide unless hidden or
// unless the renderer draws the lines alone.
class CTableLineRenderer : public Table::CVisitorLayout
{
public:
    CTableLineRenderer(VorelGDI::CRenderContextStack* stack, bool linesOnly)
        : m_pStack(stack), m_bLinesOnly(linesOnly)
    {
    }
    void VisitTable(Table::CTable& table) override;
    void VisitCell(Table::CCell& cell) override;

private:
    void DrawGuides(Table::CCell& cell);

    VorelGDI::CRenderContextStack* m_pStack;
    bool m_bLinesOnly;
};
