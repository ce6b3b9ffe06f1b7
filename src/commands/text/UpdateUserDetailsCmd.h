#pragma once

#include <vector>

#include "commands/DocumentCmd.h"
#include "platform/kernel/CPtr.h"

class DornelDoc;

// Shows in every user-details field of the document what the registry
// holds at the moment it runs: on Do, Undo and Redo alike.
class UpdateUserDetailsCmd : public DocumentCmd
{
public:
    explicit UpdateUserDetailsCmd(DornelDoc& document);
    ~UpdateUserDetailsCmd() override;

    // The details commands of the user-details sheet as one step, with a
    // refresh at each end: Undo takes the commands back last first, so
    // only a refresh standing before them sees the details put back.
    static void RunStep(DornelDoc& document, const std::vector<Kernel::CPtr<DocumentCmd>>& commands);

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    DornelDoc& m_Document;
};
