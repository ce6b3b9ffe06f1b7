#pragma once

#include <vector>

#include "commands/SelectionCmd.h"

// Pins the selected objects to the bottom of their page, or frees them: a
// pinned object keeps its distance from the page's bottom edge as the page
// grows or shrinks. Undo gives each object back its own earlier state.
class AttachToBottomCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(AttachToBottomCmd)

public:
    explicit AttachToBottomCmd(bool attach);
    ~AttachToBottomCmd() override;

    // "Attach to bottom of page" or "Detach from bottom of page".
    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    bool GetAttach() const { return m_bAttach; }

private:
    bool m_bAttach;
    // Each selected object's flag before the last Redo, in selection order.
    std::vector<bool> m_Saved;
};
