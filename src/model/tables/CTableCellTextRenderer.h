#pragma once

#include "model/ColourScheme.h"
#include "platform/kernel/CPtr.h"
#include "platform/table/CVisitorLayout.h"

namespace VorelGDI {
class CRenderContextStack;
}

// Draws the text of a table's cells, each column under its cell's
// transform (rotated cells turn their text). With `textAlone` the text and
// its highlights go in one pass, as layer effects take them; otherwise the
// highlights of every cell go first, then the text. HTML tables are
// published as live text: they pass allowGradients false.
class CTableCellTextRenderer : public Table::CVisitorLayout
{
public:
    CTableCellTextRenderer(VorelGDI::CRenderContextStack* stack, const Kernel::CPtr<ColourScheme>& scheme,
                           bool textAlone, bool allowGradients);
    void VisitTable(Table::CTable& table) override;
    void VisitCell(Table::CCell& cell) override;

private:
    VorelGDI::CRenderContextStack* m_pStack;
    Kernel::CPtr<ColourScheme> m_scheme;
    bool m_bTextAlone;
    bool m_bAllowGradients;
    // The pass VisitCell draws: 0 highlights, 1 text, 2 both.
    int m_nPass = 2;
};
