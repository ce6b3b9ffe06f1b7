#pragma once

#include "platform/mfc/CPoint.h"
#include "platform/table/CRange.h"
#include "tools/gestures/DragGesture.h"

class TableEditTool;

// A drag of the fill handle: the range grows or shrinks along the axis
// of the larger movement, outlined as it goes; the release fills it as a
// series (as copies with Shift), one undo step.
class TableFillGesture : public DragGesture
{
public:
    explicit TableFillGesture(TableEditTool& tool);

    void Start(UINT flags) override;
    void Step(UINT flags) override;
    void Finish(UINT flags) override;
    void Cancel() override;

    // The range for boundaries nearest the pointer, from the source block
    // and the fill anchor.
    static Table::CRange FillRange(const Table::CRange& source, const CPoint& anchor, const CPoint& boundary);

private:
    TableEditTool& m_tool;
    Table::CRange m_source;
    CPoint m_anchor;
};
