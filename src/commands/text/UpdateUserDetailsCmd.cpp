/*
 * Refreshes the user-details fields by walking the whole document with a field visitor. The
 * command stores no earlier state, so its Undo and Redo are the same walk as Do, and what they
 * show depends on when they run. RunStep uses that by placing one instance before and one after
 * the given commands.
 */
#include "commands/text/UpdateUserDetailsCmd.h"

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/text/fields/UpdateUserDetailsFieldGlyph.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_SET_USER_DETAILS = 1737;
} // namespace

UpdateUserDetailsCmd::UpdateUserDetailsCmd(DornelDoc& document) : m_Document(document)
{
}

UpdateUserDetailsCmd::~UpdateUserDetailsCmd() = default;

void UpdateUserDetailsCmd::RunStep(DornelDoc& document, const std::vector<Kernel::CPtr<DocumentCmd>>& commands)
{
    CmdTransaction transaction(&document, LoadResString(IDS_SET_USER_DETAILS));
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new UpdateUserDetailsCmd(document)));
    // Null entries are skipped, so a caller may leave a slot empty.
    for (const Kernel::CPtr<DocumentCmd>& command : commands)
        if (command)
            transaction.DoDocumentCmd(command);
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new UpdateUserDetailsCmd(document)));
}

CString UpdateUserDetailsCmd::GetDescription(int) const
{
    return LoadResString(IDS_SET_USER_DETAILS);
}

void UpdateUserDetailsCmd::Do()
{
    UpdateUserDetailsFieldGlyph visitor;
    visitor.WalkDocument(m_Document);
}

void UpdateUserDetailsCmd::Undo()
{
    Do();
}

void UpdateUserDetailsCmd::Redo()
{
    Do();
}
