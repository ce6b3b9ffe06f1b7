#pragma once

#include <memory>

#include "commands/text/FrameSelectionCmd.h"
#include "platform/kernel/CPtr.h"

class Frame;
class FrameConnection;
class FrameLayout;

// "Connect Frame" links the target frame into the chain of the selected
// frame's story, directly after it; "Disconnect Frame" takes the target out
// of its chain and gives it an empty story of its own.
class FrameConnectionCmd : public FrameSelectionCmd
{
public:
    FrameConnectionCmd(Frame* target, bool connect);
    ~FrameConnectionCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;

    bool IsUndone() const { return m_bUndone; }
    // The target's own layout after a disconnection.
    FrameLayout* GetOwnLayout() const { return m_ownLayout.get(); }

private:
    Frame* m_pTarget;
    bool m_bConnect;
    bool m_bUndone = false;
    // The target's place in its tree and its chain before Redo.
    std::unique_ptr<FrameConnection> m_pRecord;
    // Kept so that each Redo of a disconnection gives the same story back.
    Kernel::CPtr<FrameLayout> m_ownLayout;
};
