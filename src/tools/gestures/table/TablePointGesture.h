#pragma once

#include "platform/mfc/CPoint.h"
#include "tools/gestures/DragGesture.h"

class TableEditTool;

// Pointing at cells while a formula is typed: the press inserts the
// reference of the cell under the pointer into the formula (in the cell
// or in the formula bar), the drag replaces it by the block from there to
// the pointer, the release puts the caret after it.
class TablePointGesture : public DragGesture
{
public:
    explicit TablePointGesture(TableEditTool& tool);

    void Start(UINT flags) override;
    void Step(UINT flags) override;
    void Finish(UINT flags) override;
    void Cancel() override;

private:
    // The grid cell under a table point, clamped into the grid.
    CPoint CellAt(const CPoint& point) const;

    TableEditTool& m_tool;
    CPoint m_anchor;
    bool m_bUpdating = false;
};
