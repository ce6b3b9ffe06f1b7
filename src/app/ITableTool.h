#pragma once

// What the Insert Table command asks of the table tool, which lives above
// the command targets.
class ITableTool
{
public:
    virtual ~ITableTool() = default;
    // A table of the fixed default size in the middle of the view's paper
    // area, through the create-table dialog.
    virtual void InsertTableAtCentre() = 0;
};
