/*
 * Gathers commands into undo steps and replays them. Open starts a block, nested Opens join it,
 * Add and AddDo fill it, and the outermost Close turns it into one step at the front of the undo
 * list, while Abandon undoes the innermost part instead. Undo and Redo move the front step between
 * the two lists and restore the edit version stored with it. Each Open needs one Close or Abandon,
 * and replaying is refused while a block is open. Targets are told after the lists have changed.
 */
#include "platform/common/VCCmdStack.h"

#include <algorithm>
#include <exception>

#include "platform/common/VCCmd.h"
#include "platform/mfc/CException.h"

VCCmdStack::Step::~Step()
{
    // An undone step releases its commands from last to first, a done step from first to last. The
    // loops spell this out instead of leaving the order to the container.
    if (undone) {
        while (!commands.empty())
            commands.pop_back();
        return;
    }
    for (Kernel::CPtr<VCCmd>& command : commands)
        command = Kernel::CPtr<VCCmd>();
    commands.clear();
}

void VCCmdStack::ReleaseSteps(std::deque<Step>& steps)
{
    // Both lists keep their newest at the front: the undo list's back is its
    // oldest step, the redo list's back the step undone first.
    while (!steps.empty())
        steps.pop_back();
}

VCCmdStack::VCCmdStack(unsigned maxSteps) : m_nMaxSteps(maxSteps)
{
}

VCCmdStack::~VCCmdStack()
{
    ReleaseSteps(m_Redo);
    ReleaseSteps(m_Undo);
    // The open block last: its commands are the newest done.
    m_pBlock.reset();
}

// Without replace, the text only fills an empty description. With no block open the call does
// nothing.
void VCCmdStack::SetDescription(const CString& text, bool replace)
{
    if (!m_pBlock)
        return;
    if (replace || m_pBlock->description.IsEmpty())
        m_pBlock->description = text;
}

// The outermost block has no entry in m_BlockStarts and starts at 0; each inner one stores the
// command count at its opening. If the block holds 3 commands, an inner Open stores 3, and its
// Abandon undoes from index 3 up.
void VCCmdStack::Open(const CString& text)
{
    if (m_nOpenDepth == 0) {
        m_pBlock = std::make_unique<Step>();
        m_pBlock->description = text;
        // The version that undoing the finished step will restore.
        m_pBlock->oldVersion = m_lEditVersion;
    } else {
        // An inner part joins the outer step and keeps its description.
        m_BlockStarts.push_back(m_pBlock->commands.size());
    }
    ++m_nOpenDepth;
}

void VCCmdStack::AddDo(CObject* target, const Kernel::CPtr<VCCmd>& command)
{
    // Recorded before it runs, so if BaseDo throws, the caller's Abandon also calls Undo on this
    // command. If BaseDo adds further commands, this one is no longer last and MergeAfterDo leaves
    // it alone.
    Add(command);
    command->BaseDo(target);
    MergeAfterDo(command.get());
}

// Records the command without running it.
void VCCmdStack::Add(const Kernel::CPtr<VCCmd>& command)
{
    if (!command)
        throw CInvalidArgException(u"no command to add");
    if (m_nOpenDepth == 0 || !m_pBlock)
        throw CInvalidArgException(u"no undo block is open");
    command->SetOldEditVersion(m_lEditVersion);
    m_pBlock->commands.push_back(command);
}

// Folds the command into the one before it if it is still the newest. After true the block has
// released it, so a caller without its own reference must not use the pointer again.
bool VCCmdStack::MergeAfterDo(const VCCmd* command)
{
    if (!m_pBlock || !command)
        return false;
    auto& commands = m_pBlock->commands;
    if (commands.empty() || commands.back().get() != command)
        return false;
    // With a start of 2 and 3 commands, the previous one has index 1 and belongs to the outer
    // part: no merge. With 4 commands its index is 2, and merging is allowed. The size test comes
    // first because the unsigned subtraction would wrap.
    const std::size_t start = m_BlockStarts.empty() ? 0 : m_BlockStarts.back();
    // The previous command must lie in the innermost part, so that an inner
    // Abandon can still take back everything the part did.
    if (commands.size() < 2 || commands.size() - 2 < start)
        return false;
    VCCmd* previous = commands[commands.size() - 2].get();
    if (!CanMerge(previous, command))
        return false;
    previous->Merge(commands.back().get());
    commands.pop_back();
    return true;
}

void VCCmdStack::Close()
{
    if (m_nOpenDepth == 0)
        return;
    --m_nOpenDepth;
    if (m_nOpenDepth > 0) {
        // The inner part's commands stay in the block; just its start is forgotten, so they now
        // belong to the enclosing part.
        m_BlockStarts.pop_back();
        return;
    }
    CloseOutermost();
}

void VCCmdStack::CloseOutermost()
{
    // Taken out first, so each return below leaves the stack without an open block.
    std::unique_ptr<Step> block = std::move(m_pBlock);
    m_BlockStarts.clear();
    if (!block || block->commands.empty())
        return;

    const auto& commands = block->commands;
    // A block without any edit is dropped here, before the version or the redo list is touched.
    if (std::none_of(commands.begin(), commands.end(),
                     [this](const auto& c) { return WantForUndo(c.get()); }))
        return;

    // Undoing the steps before a command that cannot be undone would work
    // on a document they no longer match.
    if (std::any_of(commands.begin(), commands.end(), [](const auto& c) { return !c->CanUndo(); })) {
        block.reset();
        SetVersionDirty();
        VCCmdStack::Clear();
        return;
    }

    // A block of one command may fold into the newest step. Done here rather
    // than after Do, so that abandoning the block never has to take a merge
    // out of an older step.
    if (commands.size() == 1 && !m_Undo.empty()) {
        Step& newest = m_Undo.front();
        VCCmd* previous = newest.commands.back().get();
        if (CanMerge(previous, commands.front().get())) {
            // The step keeps its oldVersion: a step from 4 to 5 that takes in another edit becomes
            // 4 to 6, and one Undo goes back to 4.
            previous->Merge(commands.front().get());
            block.reset();
            ReleaseSteps(m_Redo);
            SetVersionDirty();
            newest.newVersion = m_lEditVersion;
            Notify(VCCmdNotifyTarget::kStepAdded);
            return;
        }
    }

    SetVersionDirty();
    block->newVersion = m_lEditVersion;
    m_Undo.push_front(std::move(*block));
    block.reset();
    ReleaseSteps(m_Redo);
    EnforceSizeLimit();
    Notify(VCCmdNotifyTarget::kStepAdded);
}

void VCCmdStack::UndoBlockFrom(std::size_t from)
{
    std::exception_ptr failure;
    while (m_pBlock && m_pBlock->commands.size() > from) {
        // Removed before Undo runs, so the loop advances even if it throws. The remaining commands
        // are still undone, and the first exception is passed on at the end.
        Kernel::CPtr<VCCmd> command = std::move(m_pBlock->commands.back());
        m_pBlock->commands.pop_back();
        try {
            command->Undo();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure) {
        // The document no longer matches the history.
        ReleaseSteps(m_Redo);
        ReleaseSteps(m_Undo);
        SetVersionDirty();
        std::rethrow_exception(failure);
    }
}

void VCCmdStack::Abandon()
{
    if (m_nOpenDepth == 0)
        return;
    const std::size_t from = m_BlockStarts.empty() ? 0 : m_BlockStarts.back();
    std::exception_ptr failure;
    try {
        UndoBlockFrom(from);
    } catch (...) {
        failure = std::current_exception();
    }
    // The block is closed even when undoing failed; otherwise the depth would stay above zero and
    // block later undo and redo. The exception is held until the state is consistent.
    --m_nOpenDepth;
    if (m_nOpenDepth > 0) {
        m_BlockStarts.pop_back();
    } else {
        m_pBlock.reset();
        m_BlockStarts.clear();
        Notify(VCCmdNotifyTarget::kAbandoned);
    }
    if (failure)
        std::rethrow_exception(failure);
}

// An open block and the edit version are left as they are.
void VCCmdStack::Clear()
{
    ReleaseSteps(m_Redo);
    ReleaseSteps(m_Undo);
    Notify(VCCmdNotifyTarget::kCleared);
}

void VCCmdStack::ClearRedo()
{
    if (m_Redo.empty())
        return;
    ReleaseSteps(m_Redo);
    Notify(VCCmdNotifyTarget::kCleared);
}

// Looks in the newest step alone, from its last command back, for an edit. The step still owns the
// result.
VCCmd* VCCmdStack::GetRepeat() const
{
    if (m_Undo.empty())
        return nullptr;
    const auto& commands = m_Undo.front().commands;
    for (auto it = commands.rbegin(); it != commands.rend(); ++it)
        if (WantForRepeat(it->get()))
            return it->get();
    return nullptr;
}

bool VCCmdStack::CanRepeat(CObject* target) const
{
    const VCCmd* candidate = GetRepeat();
    return m_nOpenDepth == 0 && candidate && candidate->CanClone() && candidate->CanRepeat(target);
}

bool VCCmdStack::Repeat(CObject* target)
{
    if (!CanRepeat(target))
        return false;
    // Copied before Open, so a null copy leaves no block behind.
    Kernel::CPtr<VCCmd> copy(GetRepeat()->CloneForRepeat());
    if (!copy)
        return false;
    // The empty text lets Describe fall back on the command's own description.
    Open(CString());
    try {
        AddDo(target, copy);
    } catch (...) {
        Abandon();
        throw;
    }
    Close();
    return true;
}

// Runs backwards, since each command expects the state it left: A, B is undone as B, A.
void VCCmdStack::UndoStep(Step& step)
{
    for (auto it = step.commands.rbegin(); it != step.commands.rend(); ++it)
        (*it)->Undo();
}

void VCCmdStack::RedoStep(Step& step)
{
    for (auto& command : step.commands)
        command->Redo();
}

bool VCCmdStack::Undo()
{
    return Replay(true);
}

bool VCCmdStack::Redo()
{
    return Replay(false);
}

bool VCCmdStack::Replay(bool undo)
{
    std::deque<Step>& from = undo ? m_Undo : m_Redo;
    std::deque<Step>& to = undo ? m_Redo : m_Undo;
    if (m_nOpenDepth > 0 || from.empty())
        return false;
    Step step = std::move(from.front());
    from.pop_front();
    // Stays set until Replay returns or throws, so it still holds while targets are told, and
    // AddToNewestStep refuses meanwhile.
    m_bReplaying = true;
    struct EndReplay
    {
        bool& flag;
        ~EndReplay() { flag = false; }
    } endReplay{m_bReplaying};
    try {
        // Held to the end of the try block, so it is released before the version changes and
        // targets are told.
        const std::shared_ptr<void> scope = m_ReplayScope ? m_ReplayScope() : nullptr;
        if (undo)
            UndoStep(step);
        else
            RedoStep(step);
    } catch (...) {
        // A half-replayed step leaves the document in no recorded state:
        // no history can be trusted after it.
        SetVersionDirty();
        VCCmdStack::Clear();
        throw;
    }
    // A step recorded from 4 to 5 gives 4 on Undo and 5 on Redo, so equal versions mean the same
    // recorded state.
    m_lEditVersion = undo ? step.oldVersion : step.newVersion;
    step.undone = undo;
    to.push_front(std::move(step));
    UpdateForUndoOrRedo(undo);
    return true;
}

// The undo list is kept, but undone steps no longer fit the changed document and are dropped.
void VCCmdStack::OnExternalEdit()
{
    SetVersionDirty();
    ReleaseSteps(m_Redo);
    Notify(VCCmdNotifyTarget::kVersionChanged);
}

void VCCmdStack::OnExternalCommand(VCCmd* command)
{
    // A null command counts as an edit.
    if (command && !command->IsEdit())
        return;
    OnExternalEdit();
}

bool VCCmdStack::AddToNewestStep(const Kernel::CPtr<VCCmd>& command)
{
    if (!command || m_nOpenDepth > 0 || m_bReplaying || m_Undo.empty() || !m_Redo.empty())
        return false;
    command->SetOldEditVersion(m_lEditVersion);
    Step& newest = m_Undo.front();
    // Placed first, so it is undone last and redone first, and the step's last command, which
    // GetUndo and UndoTemporary look at, stays the same. The command is not run here.
    newest.commands.insert(newest.commands.begin(), command);
    SetVersionDirty();
    newest.newVersion = m_lEditVersion;
    Notify(VCCmdNotifyTarget::kStepAdded);
    return true;
}

// Unlike Undo, the step does not go to the redo list but is discarded on return. Calling back() is
// valid because empty blocks never become steps.
bool VCCmdStack::UndoTemporary()
{
    if (m_nOpenDepth > 0 || m_Undo.empty() || !m_Undo.front().commands.back()->IsTemporary())
        return false;
    Step step = std::move(m_Undo.front());
    m_Undo.pop_front();
    UndoStep(step);
    step.undone = true;
    m_lEditVersion = step.oldVersion;
    UpdateForUndoOrRedo(true);
    return true;
}

bool VCCmdStack::CanMerge(const VCCmd* previous, const VCCmd* next) const
{
    return previous && next && previous != next && previous->CanMerge(next);
}

bool VCCmdStack::WantForRepeat(const VCCmd* command) const
{
    return command && command->IsEdit();
}

bool VCCmdStack::WantForUndo(const VCCmd* command) const
{
    return command && command->IsEdit();
}

void VCCmdStack::UpdateForUndoOrRedo(bool undone)
{
    Notify(undone ? VCCmdNotifyTarget::kUndone : VCCmdNotifyTarget::kRedone);
}

// Drops the steps farthest from the present: the oldest done, and the last that Redo would reach.
// With a limit of 0 even a step just added goes.
void VCCmdStack::EnforceSizeLimit()
{
    while (m_Undo.size() > m_nMaxSteps)
        m_Undo.pop_back();
    while (m_Redo.size() > m_nMaxSteps)
        m_Redo.pop_back();
}

void VCCmdStack::SetStackSize(unsigned maxSteps)
{
    m_nMaxSteps = maxSteps;
    EnforceSizeLimit();
    Notify(VCCmdNotifyTarget::kResized);
}

int VCCmdStack::BlockSize() const
{
    return m_pBlock ? static_cast<int>(m_pBlock->commands.size()) : 0;
}

// Index 0 is the step Undo would take next; higher indexes are older. In CanRedo, index 0 is
// likewise the next to redo.
bool VCCmdStack::CanUndo(int index) const
{
    return m_nOpenDepth == 0 && index >= 0 && index < UndoSize();
}

bool VCCmdStack::CanRedo(int index) const
{
    return m_nOpenDepth == 0 && index >= 0 && index < RedoSize();
}

VCCmd* VCCmdStack::GetUndo(int index) const
{
    if (index < 0 || index >= UndoSize())
        return nullptr;
    return m_Undo[static_cast<std::size_t>(index)].commands.back().get();
}

VCCmd* VCCmdStack::GetRedo(int index) const
{
    if (index < 0 || index >= RedoSize())
        return nullptr;
    return m_Redo[static_cast<std::size_t>(index)].commands.back().get();
}

// The step's own text is returned whole; maxLength is only passed on to the commands.
CString VCCmdStack::Describe(const Step& step, int maxLength)
{
    if (!step.description.IsEmpty())
        return step.description;
    // Many commands leave their text to the step: the first that has one.
    for (const auto& command : step.commands)
        if (CString text = command->GetDescription(maxLength); !text.IsEmpty())
            return text;
    return CString();
}

CString VCCmdStack::GetUndoDescription(int index, int maxLength) const
{
    if (index < 0 || index >= UndoSize())
        return CString();
    return Describe(m_Undo[static_cast<std::size_t>(index)], maxLength);
}

CString VCCmdStack::GetRedoDescription(int index, int maxLength) const
{
    if (index < 0 || index >= RedoSize())
        return CString();
    return Describe(m_Redo[static_cast<std::size_t>(index)], maxLength);
}

int VCCmdStack::GetUndoStepSize(int index) const
{
    if (index < 0 || index >= UndoSize())
        return 0;
    return static_cast<int>(m_Undo[static_cast<std::size_t>(index)].commands.size());
}

void VCCmdStack::SetVersionDirty()
{
    // m_lLastVersion never goes back, though the edit version does. After an undo from 5 to 4, a
    // new edit gets 6, so it cannot be confused with the undone state 5.
    m_lEditVersion = ++m_lLastVersion;
}

// Adding a target twice has no effect. The list holds plain pointers, so a target must be removed
// before it is destroyed.
void VCCmdStack::AddNotifyTarget(VCCmdNotifyTarget* target)
{
    if (target && std::find(m_NotifyTargets.begin(), m_NotifyTargets.end(), target) == m_NotifyTargets.end())
        m_NotifyTargets.push_back(target);
}

void VCCmdStack::RemoveNotifyTarget(VCCmdNotifyTarget* target)
{
    m_NotifyTargets.erase(std::remove(m_NotifyTargets.begin(), m_NotifyTargets.end(), target),
                          m_NotifyTargets.end());
}

void VCCmdStack::Notify(VCCmdNotifyTarget::Event event)
{
    // A target may remove itself while told.
    const std::vector<VCCmdNotifyTarget*> targets = m_NotifyTargets;
    // Walks the copy but checks the live list, so a target removed by an earlier one is skipped;
    // one added meanwhile hears the next event.
    for (VCCmdNotifyTarget* target : targets)
        if (std::find(m_NotifyTargets.begin(), m_NotifyTargets.end(), target) != m_NotifyTargets.end())
            target->OnCmdStackNotify(this, event);
}
