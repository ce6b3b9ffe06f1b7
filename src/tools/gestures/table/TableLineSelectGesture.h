#pragma once

#include "tools/gestures/DragGesture.h"

class TableEditTool;

// A drag from a segment of the row or column bar: the rows (columns)
// passed over are selected whole.
class TableLineSelectGesture : public DragGesture
{
public:
    TableLineSelectGesture(TableEditTool& tool, bool columns);

    void Start(UINT flags) override;
    void Step(UINT flags) override;
    void Finish(UINT flags) override;

private:
    TableEditTool& m_tool;
    bool m_bColumns;
};
