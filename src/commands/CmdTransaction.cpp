/*
 * Collects the commands run during a scope into one undo step. The constructor opens the block,
 * the Do methods add commands to the document's stack and run them, and the destructor closes or
 * abandons the block. Whether to record is fixed at construction; without it commands run
 * directly, and the document may then be null.
 */
#include "commands/CmdTransaction.h"

#include <exception>

#include "commands/DocumentCmd.h"
#include "commands/DornelCmdStack.h"
#include "commands/SelectionCmd.h"
#include "document/DornelDoc.h"
#include "model/text/BaseLayout.h"
#include "model/text/StoryLayoutList.h"
#include "platform/mfc/CException.h"

namespace {

// The cast fails for a null stack as well as for one of another class, and both throw. The
// document itself must not be null, which the constructor ensures for a recording transaction.
DornelCmdStack& StackOf(DornelDoc* document)
{
    auto* stack = dynamic_cast<DornelCmdStack*>(document->GetCmdStack());
    if (!stack)
        throw CInvalidArgException(u"the document's command stack takes no selection or document commands");
    return *stack;
}

} // namespace

CmdTransaction::CmdTransaction(DornelDoc* document, const CString& description)
    : CmdTransaction(document, true, description)
{
}

// The count of exceptions in flight is kept because a transaction may itself start during
// unwinding. Begun with one in flight and ended with one, it closes normally; ended with two, it
// was left by a new exception and is abandoned.
CmdTransaction::CmdTransaction(DornelDoc* document, bool record, const CString& description)
    : m_pDocument(document), m_bRecord(record), m_nUncaught(std::uncaught_exceptions())
{
    if (!m_bRecord)
        return;
    // Throwing here means the destructor never runs, so no block is closed that was not opened.
    if (!m_pDocument)
        throw CInvalidArgException(u"no document to record the edit in");
    m_pDocument->OpenUndoBlock(description);
}

// May throw, so that a failure to close or abandon the block on a normal exit reaches the caller.
CmdTransaction::~CmdTransaction() noexcept(false)
{
    if (!m_bRecord)
        return;
    // A half-done edit never becomes a step: an exception ends it abandoned.
    if (std::uncaught_exceptions() > m_nUncaught) {
        // A second exception leaving the destructor during unwinding would end the program through
        // std::terminate.
        try {
            m_pDocument->AbandonUndoBlock();
        } catch (...) {
            // The exception already in flight is the one the caller sees.
        }
        return;
    }
    if (m_bAbandon)
        m_pDocument->AbandonUndoBlock();
    else
        m_pDocument->CloseUndoBlock();
}

void CmdTransaction::DoSelectionCmd(Kernel::CPtr<SelectionCmd> command, Selection* selection)
{
    if (!command)
        throw CInvalidArgException(u"no command to run");
    if (m_bRecord)
        StackOf(m_pDocument).AddAndDoSelectionCmd(selection, command);
    else
        command->Do(selection);
}

void CmdTransaction::DoDocumentCmd(Kernel::CPtr<DocumentCmd> command)
{
    if (!command)
        throw CInvalidArgException(u"no command to run");
    if (m_bRecord)
        StackOf(m_pDocument).AddAndDoDocumentCmd(command);
    else
        command->Do();
}

void CmdTransaction::DoCmd(Kernel::CPtr<VCCmd> command, CObject* target)
{
    if (!command)
        throw CInvalidArgException(u"no command to run");
    if (m_bRecord)
        StackOf(m_pDocument).AddDo(target, command);
    else
        command->BaseDo(target);
}

void CmdTransaction::AddDoneCmd(Kernel::CPtr<VCCmd> command)
{
    if (!command)
        throw CInvalidArgException(u"no command to add");
    // Add alone, with no Do, since running the command again would apply its change twice.
    if (m_bRecord)
        StackOf(m_pDocument).Add(command);
}

void CmdTransaction::FastUpdate()
{
    if (!m_pDocument)
        return;
    // Without a layout list on the story root there is nothing to compose, and the call does
    // nothing.
    if (StoryLayoutList* layouts = StoryLayoutList::Of(m_pDocument->GetStoryRoot()))
        for (const Kernel::CPtr<BaseLayout>& layout : layouts->GetAllLayouts())
            layout->FastUpdate();
}

void CmdTransaction::FullUpdate(bool)
{
    if (!m_pDocument)
        return;
    if (StoryLayoutList* layouts = StoryLayoutList::Of(m_pDocument->GetStoryRoot()))
        for (const Kernel::CPtr<BaseLayout>& layout : layouts->GetAllLayouts())
            layout->FullUpdate();
}

void CmdTransaction::SetDescription(const CString& text, bool replace)
{
    if (m_bRecord)
        m_pDocument->GetCmdStack()->SetDescription(text, replace);
}
