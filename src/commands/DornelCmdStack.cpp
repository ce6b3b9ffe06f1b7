/*
 * Puts a command on the undo stack, runs it and then checks whether it can merge.
 */
#include "commands/DornelCmdStack.h"

#include "commands/DocumentCmd.h"
#include "commands/SelectionCmd.h"
#include "document/DornelDoc.h"

DornelCmdStack::DornelCmdStack(unsigned maxSteps) : VCCmdStack(maxSteps)
{
}

DornelCmdStack::~DornelCmdStack() = default;

void DornelCmdStack::AddAndDoSelectionCmd(Selection* selection, const Kernel::CPtr<SelectionCmd>& command)
{
    // Added before it runs, so if Do throws the command is already on the stack and the merge
    // check is skipped.
    Add(command);
    command->Do(selection);
    MergeAfterDo(command.get());
}

void DornelCmdStack::AddAndDoDocumentCmd(const Kernel::CPtr<DocumentCmd>& command)
{
    Add(command);
    command->Do();
    MergeAfterDo(command.get());
}

void DornelCmdStack::InstallAsDocumentStack()
{
    // CmdTransaction accepts only stacks of this class when it records selection or document
    // commands.
    DornelDoc::SetCmdStackFactory([](unsigned maxSteps) -> std::unique_ptr<VCCmdStack> {
        return std::make_unique<DornelCmdStack>(maxSteps);
    });
}
