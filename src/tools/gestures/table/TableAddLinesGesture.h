#pragma once

#include "platform/kernel/CPtr.h"
#include "tools/gestures/DragGesture.h"

class TableEditTool;
class TableLinesCmd;

// A drag of the add button at the end of the row (or column) bar: rows
// are added below the table in steps of the last row's height, or empty
// rows taken off its end, shown as the pointer moves and kept as one undo
// step on release. The last row always stays, and so does any row holding
// text and the rows above it.
class TableAddLinesGesture : public DragGesture
{
public:
    TableAddLinesGesture(TableEditTool& tool, bool columns);
    ~TableAddLinesGesture() override;

    void Start(UINT flags) override;
    void Step(UINT flags) override;
    void Finish(UINT flags) override;
    void Cancel() override;

    // Lines to add (positive) or to take off (negative) for a pointer at
    // the coordinate.
    int ChangeFor(int coordinate) const;

private:
    // Puts the live change away; the table is as at the start.
    void TakeBack();
    TableLinesCmd* MakeCommand(int change) const;

    TableEditTool& m_tool;
    bool m_bColumns;
    int m_nStartCount = 0;
    int m_nStartEnd = 0;
    int m_nStep = 0;
    int m_nChange = 0;
    Kernel::CPtr<TableLinesCmd> m_live;
};
