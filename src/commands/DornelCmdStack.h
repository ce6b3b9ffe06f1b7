#pragma once

#include "platform/common/VCCmdStack.h"
#include "platform/kernel/CPtr.h"

class DocumentCmd;
class Selection;
class SelectionCmd;

// The document's undo stack: adds a selection or document command to the
// open block, then runs it.
class DornelCmdStack : public VCCmdStack
{
public:
    explicit DornelCmdStack(unsigned maxSteps);
    ~DornelCmdStack() override;

    // Add, then the command's Do on the selection; then the merge check.
    void AddAndDoSelectionCmd(Selection* selection, const Kernel::CPtr<SelectionCmd>& command);
    // Add, then the command's Do; then the merge check.
    void AddAndDoDocumentCmd(const Kernel::CPtr<DocumentCmd>& command);

    // Makes the documents' stacks DornelCmdStacks (the commands library
    // calls it when it registers its classes).
    static void InstallAsDocumentStack();
};
