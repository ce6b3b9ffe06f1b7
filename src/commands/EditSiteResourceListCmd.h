#pragma once

#include "commands/DocumentCmd.h"
#include "platform/kernel/CPtr.h"

class DornelDoc;

namespace VorelGDI {
class DocResource;
}

// Makes an entry of the site's own resource list take another resource,
// keeping where it publishes ("Modify Site Resource"). Undo and Redo swap
// the entry's resource with the one the command holds.
class EditSiteResourceListCmd : public DocumentCmd
{
public:
    EditSiteResourceListCmd(DornelDoc& document, int index, Kernel::CPtr<VorelGDI::DocResource> resource);
    ~EditSiteResourceListCmd() override;

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    void Swap();

    DornelDoc& m_Document;
    int m_nIndex;
    Kernel::CPtr<VorelGDI::DocResource> m_pResource;
};
