#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class CObject;
class DocumentCmd;
class DornelDoc;
class Selection;
class SelectionCmd;
class VCCmd;

// One edit as one undo step: opens an undo block on the document (taking
// its lock), runs commands into it and closes the block at the end of its
// scope. Ended by an exception, or after Abandon, it abandons the block
// instead, so the document is left as it was. Without recording it runs
// the commands directly and touches neither the stack nor the lock.
class CmdTransaction
{
public:
    CmdTransaction(DornelDoc* document, const CString& description);
    CmdTransaction(DornelDoc* document, bool record, const CString& description);
    ~CmdTransaction() noexcept(false);
    CmdTransaction(const CmdTransaction&) = delete;
    CmdTransaction& operator=(const CmdTransaction&) = delete;

    // The block is abandoned at the end instead of closed; not reversible.
    void Abandon() { m_bAbandon = true; }

    void DoSelectionCmd(Kernel::CPtr<SelectionCmd> command, Selection* selection);
    void DoDocumentCmd(Kernel::CPtr<DocumentCmd> command);
    // For the text engine's commands: BaseDo on the target.
    void DoCmd(Kernel::CPtr<VCCmd> command, CObject* target);
    // A command that has run already joins the block, to undo with it
    // (without recording it is only let go).
    void AddDoneCmd(Kernel::CPtr<VCCmd> command);

    // Lays out again, after text commands, what the text changed: each
    // layout recomposes from its first changed paragraph until its old
    // lines line up again, so the views redraw fresh text.
    void FastUpdate();
    // Composes the text of every story again, after commands that changed
    // many stories or tables at once. The flag is kept for callers that ask
    // for a quieter update; every layout is composed either way.
    void FullUpdate(bool quiet);

    // Renames the open block (nothing without recording).
    void SetDescription(const CString& text, bool replace);

    DornelDoc* GetDocument() const { return m_pDocument; }
    bool IsRecording() const { return m_bRecord; }
    bool IsAbandoned() const { return m_bAbandon; }

private:
    DornelDoc* m_pDocument;
    bool m_bAbandon = false;
    bool m_bRecord;
    int m_nUncaught; // exceptions in flight when the transaction began
};
