#pragma once

#include "platform/kernel/CRefCount.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"

// Base of every undoable command. A command is made with new and shared
// through Kernel::CPtr; the stack holds it while it can be undone or redone.
// The virtual slots keep this order after CObject's (derived classes rely
// on it).
class VCCmd : public CObject, public Kernel::CRefCount
{
    DECLARE_DYNAMIC(VCCmd)

public:
    VCCmd() = default;
    ~VCCmd() override;
    VCCmd(const VCCmd&) = delete;
    VCCmd& operator=(const VCCmd&) = delete;

    // The text shown by the undo and redo menus; maxLength is the longest
    // text the caller wants (most commands return their whole text).
    virtual CString GetDescription(int maxLength) const;
    // False for commands that change nothing of the document (they make no
    // undo step and leave the edit version alone).
    virtual bool IsEdit() const;
    virtual bool IsSelectOnly() const;
    virtual bool CanBaseDo(CObject* target) const;
    // A step holding a command that cannot be undone ends the history.
    virtual bool CanUndo() const;
    virtual bool CanRepeat(CObject* target) const;
    // Asked after the other command's Do has run: whether this command can
    // take the other's change into itself.
    virtual bool CanMerge(const VCCmd* other) const;
    virtual bool CanClone() const;
    // The stack's edit version from before the command was done.
    virtual long GetOldEditVersion() const;
    // Rough memory held by the command, in bytes.
    virtual int GetSize() const;
    // A temporary command is a live preview that UndoTemporary takes back.
    virtual bool IsTemporary() const;
    virtual void SetOldEditVersion(long version);
    virtual void SetTemporary(bool temporary);
    virtual void BaseDo(CObject* target) = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    // Folds the other command's change into this one, so that one Undo
    // reverts both.
    virtual void Merge(VCCmd* other);

    // A fresh copy for Repeat, or null when the command cannot be copied.
    // The text engine's command base answers with its own clone.
    virtual VCCmd* CloneForRepeat() const;

private:
    long m_lOldEditVersion = 0;
    bool m_bTemporary = false;
};
