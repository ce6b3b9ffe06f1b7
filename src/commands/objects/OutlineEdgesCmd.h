#pragma once

#include <vector>

#include "commands/SelectionCmd.h"

// Sets which edges of the selected objects' outline are drawn (one bit per
// edge: 1 left, 2 top, 4 right, 8 bottom; 15 all).
class OutlineEdgesCmd : public SelectionCmd
{
public:
    explicit OutlineEdgesCmd(int edges);
    ~OutlineEdgesCmd() override;

    // "Outline Edges".
    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    int GetEdges() const { return m_nEdges; }

private:
    int m_nEdges;
    // Appended by every Redo, so entries 0 to n-1 keep the masks from
    // before the first Do; Undo restores those.
    std::vector<int> m_PreviousEdges;
};
