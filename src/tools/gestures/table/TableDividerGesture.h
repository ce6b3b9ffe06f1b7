#pragma once

#include "tools/gestures/DragGesture.h"

class TableEditTool;

// A drag of a row or column divider of the table's bars. An inner
// divider moves its boundary (with Ctrl only that one, so the table keeps
// its size); the first moves the table's near edge while its far edge
// stays. One undo step on release.
class TableDividerGesture : public DragGesture
{
public:
    TableDividerGesture(TableEditTool& tool, bool columns, int divider);

    void Start(UINT flags) override;
    void Step(UINT flags) override;
    void Finish(UINT flags) override;
    void Cancel() override;

    // The position the divider takes for a pointer at the coordinate.
    int Limit(int coordinate, bool control) const;

private:
    TableEditTool& m_tool;
    bool m_bColumns;
    int m_nDivider;
    int m_nPosition = 0;
    bool m_bViewUpdate = false;
};
