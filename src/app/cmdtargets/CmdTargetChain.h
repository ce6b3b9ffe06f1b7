#pragma once

#include <vector>

#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/Types.h"

class CDocument;
class CView;
class VCBaseCommandTarget;

// The command targets of one view, owned in creation order. A command, an
// update or a hint is offered to the targets from the last created to the
// first, so a later target overrides an earlier one.
class CmdTargetChain
{
public:
    enum class Kind
    {
        DocumentView,
        LogoView,
    };

    // The run-time class names of a chain in creation order; the wizard-mode
    // target only in wizard mode (never in the logo view's chain).
    static std::vector<const char*> ClassNames(Kind kind, bool wizardMode);

    CmdTargetChain() = default;
    CmdTargetChain(const CmdTargetChain&) = delete;
    CmdTargetChain& operator=(const CmdTargetChain&) = delete;
    ~CmdTargetChain();

    // Creates the chain's targets by class name, each appended and given
    // Init(document, view) at once. Nothing when the chain already holds a
    // target. A name no class answers is reported and left out. Returns the
    // number created.
    int CreateCommandTargets(Kind kind, bool wizardMode, CDocument* document, CView* view);
    // Appends the target (owned from now on) and gives it Init.
    void AddCommandTarget(VCBaseCommandTarget* target, CDocument* document, CView* view);
    // Init(document, view) again on every target, last created first.
    void ReinitCommandTargets(CDocument* document, CView* view);

    // Asks the targets, last created first, until one handles it.
    bool OnCmdMsg(UINT id, int code, void* extra, CmdHandlerInfo* info) const;
    // Every non-zero hint to every target, last created first.
    void OnUpdate(CView* sender, LONG hint, CObject* hintObject) const;

    // Deletes the targets, last created first, and empties the chain.
    void DestroyCommandTargets();

    bool IsEmpty() const { return m_targets.empty(); }
    int GetCount() const { return static_cast<int>(m_targets.size()); }
    // Null outside the chain.
    VCBaseCommandTarget* GetAt(int index) const;
    // The first target of that run-time class name, or null.
    VCBaseCommandTarget* FindByClassName(const char* name) const;

private:
    std::vector<VCBaseCommandTarget*> m_targets;
};
