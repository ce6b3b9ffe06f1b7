#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"

class VCCmd;
class VCCmdStack;

// Told of every change of a command stack.
class VCCmdNotifyTarget
{
public:
    enum Event
    {
        kStepAdded = 0, // a block closed into a new step, or merged into the newest
        kUndone = 1,
        kRedone = 2,
        kAbandoned = 3,
        kCleared = 4,        // history dropped (Clear, ClearRedo, a step that cannot be undone)
        kVersionChanged = 5, // the edit version changed outside a step (external edits)
        kResized = 6
    };

    virtual ~VCCmdNotifyTarget() = default;
    virtual void OnCmdStackNotify(VCCmdStack* stack, Event event) = 0;
};

// The undo history of one document: closed steps for Undo and Redo (index 0
// the newest of each list) and the block that is open while an edit runs.
//
// Blocks nest: an inner Open joins the outer step, an inner Close only ends
// the inner part, and an inner Abandon undoes only what was added since its
// own Open. A command is merged into the previous one after its Do has run,
// while it is still the last of the block; the newest closed step takes a
// command when the block closes holding only that command. Every step, merge,
// Undo and Redo gives the stack a new edit version.
class VCCmdStack : public CObject
{
public:
    explicit VCCmdStack(unsigned maxSteps = 99);
    ~VCCmdStack() override;
    VCCmdStack(const VCCmdStack&) = delete;
    VCCmdStack& operator=(const VCCmdStack&) = delete;

    // Renames the open block: with replace off an existing description is
    // kept. Nothing when no block is open.
    virtual void SetDescription(const CString& text, bool replace);
    // Opens a block (or an inner part of the open one).
    virtual void Open(const CString& text);
    // Adds the command to the open block and runs its BaseDo on the target;
    // then tries to merge it. A Do that throws leaves the command in the
    // block: abandoning the block takes it back.
    virtual void AddDo(CObject* target, const Kernel::CPtr<VCCmd>& command);
    // Adds the command to the open block. Throws CInvalidArgException for a
    // null command or when no block is open.
    virtual void Add(const Kernel::CPtr<VCCmd>& command);
    // Ends the innermost part; the outermost Close makes the step.
    virtual void Close();
    // Undoes, newest first, and drops the commands added since the
    // innermost Open, and ends that part.
    virtual void Abandon();
    // Empties both lists (not the open block).
    virtual void Clear();
    // Repeats the repeat candidate on the target as a step of its own;
    // false when there is nothing to repeat there.
    virtual bool Repeat(CObject* target);
    // Undo and Redo of the newest step; false when there is none or a block
    // is open.
    virtual bool Undo();
    virtual bool Redo();
    // The document changed outside the stack: a new edit version, and the
    // redo list no longer follows from the document.
    virtual void OnExternalEdit();
    // A command ran outside the stack (not recorded).
    virtual void OnExternalCommand(VCCmd* command);
    // Takes back the newest step when its last command is temporary; false
    // when there is none.
    virtual bool UndoTemporary();
    // Adds a command that is already done to the newest step as its first
    // command: Undo takes it back after the step's own commands, Redo does
    // it before them. What an edit leaves to be done later (room made for
    // typed text) goes with that edit. False (nothing added) while a block
    // is open or a step is replayed, when there is no step, or when steps
    // wait to be redone.
    bool AddToNewestStep(const Kernel::CPtr<VCCmd>& command);
    // Whether 'next', just done, may fold into 'previous'.
    virtual bool CanMerge(const VCCmd* previous, const VCCmd* next) const;
    // Whether a command becomes the repeat candidate.
    virtual bool WantForRepeat(const VCCmd* command) const;
    // Whether a command makes its block an undo step.
    virtual bool WantForUndo(const VCCmd* command) const;
    // Called after every Undo and Redo.
    virtual void UpdateForUndoOrRedo(bool undone);
    // Drops the oldest steps beyond the size limit.
    virtual void EnforceSizeLimit();

    // Made before a step is undone or redone and dropped after it: its
    // owner can hold back work the step's commands ask for one by one.
    using ReplayScope = std::function<std::shared_ptr<void>()>;
    void SetReplayScope(ReplayScope scope) { m_ReplayScope = std::move(scope); }

    void SetStackSize(unsigned maxSteps);
    unsigned GetStackSize() const { return m_nMaxSteps; }

    bool IsOpen() const { return m_nOpenDepth > 0; }
    // While a step is undone or redone: what listeners do then is no new
    // edit of the user's.
    bool IsReplaying() const { return m_bReplaying; }
    int GetOpenDepth() const { return m_nOpenDepth; }
    // Commands in the open block (0 when none is open).
    int BlockSize() const;

    bool CanUndo(int index = 0) const;
    bool CanRedo(int index = 0) const;
    // The last command of the step (null for an index out of range).
    VCCmd* GetUndo(int index = 0) const;
    VCCmd* GetRedo(int index = 0) const;
    // The step's description, or its first command's when it has none.
    CString GetUndoDescription(int index, int maxLength) const;
    CString GetRedoDescription(int index, int maxLength) const;
    // Commands of the step, in the order they were done.
    int GetUndoStepSize(int index) const;
    int UndoSize() const { return static_cast<int>(m_Undo.size()); }
    int RedoSize() const { return static_cast<int>(m_Redo.size()); }
    void ClearRedo();

    bool CanRepeat(CObject* target) const;
    // The newest step's last command that WantForRepeat accepts, or null.
    VCCmd* GetRepeat() const;

    // The document compares this with the version it saved.
    long GetEditVersion() const { return m_lEditVersion; }
    // Gives the stack a new edit version.
    void SetVersionDirty();

    // Targets are not owned; one added twice is told once.
    void AddNotifyTarget(VCCmdNotifyTarget* target);
    void RemoveNotifyTarget(VCCmdNotifyTarget* target);

protected:
    // Called by every operation that runs a command's Do after adding it:
    // merges the command into the one before it when it is still the
    // block's last and both lie in the innermost part; true when it merged.
    bool MergeAfterDo(const VCCmd* command);
    void Notify(VCCmdNotifyTarget::Event event);

private:
    struct Step
    {
        Step() = default;
        Step(Step&&) = default;
        Step& operator=(Step&&) = default;
        // Releases the commands in the order they last ran: a done step's
        // oldest first, an undone step's newest first. A command may hold
        // what a later one took out of the document (a page of a spread a
        // later command removed), so each goes while the later one still
        // holds it.
        ~Step();

        CString description;
        std::vector<Kernel::CPtr<VCCmd>> commands;
        long oldVersion = 0;
        long newVersion = 0;
        bool undone = false;
    };
    // Releases the steps of a list in the order they last ran: the undo
    // list's oldest first, the redo list's first undone (its newest) first.
    static void ReleaseSteps(std::deque<Step>& steps);

    void CloseOutermost();
    // Undoes commands [from, end) of the block, newest first, and drops them.
    void UndoBlockFrom(std::size_t from);
    static CString Describe(const Step& step, int maxLength);
    // Undo (or redo) of the newest step, moving it to the other list.
    bool Replay(bool undo);
    static void UndoStep(Step& step);
    static void RedoStep(Step& step);

    unsigned m_nMaxSteps;
    std::deque<Step> m_Undo; // front is the newest
    std::deque<Step> m_Redo; // front is the newest
    std::unique_ptr<Step> m_pBlock;
    std::vector<std::size_t> m_BlockStarts; // start index of each inner part
    int m_nOpenDepth = 0;
    bool m_bReplaying = false;
    long m_lEditVersion = 0;
    long m_lLastVersion = 0;
    std::vector<VCCmdNotifyTarget*> m_NotifyTargets;
    ReplayScope m_ReplayScope;
};
