#pragma once

#include "commands/web/EditFileResourceListCmd.h"

class DornelDoc;

// An undoable change of the site's own resource list: an entry added
// ("Add Site Resource file"), an entry taken out keeping where it stood
// and where it published for undo ("Delete Site Resource file"), or an
// entry given another resource ("Modify Site Resource").
class EditSiteResourceListCmd : public EditFileResourceListCmd
{
public:
    static constexpr UINT IdsAdd = 1516;
    static constexpr UINT IdsDelete = 1567;
    static constexpr UINT IdsModify = 1650;

    explicit EditSiteResourceListCmd(DornelDoc& document);
    ~EditSiteResourceListCmd() override;

    void SetAdd(Kernel::CPtr<VorelGDI::DocResource> resource, const WebOutputFile& outputFile);
    // The first entry holding the resource.
    void SetDelete(Kernel::CPtr<VorelGDI::DocResource> resource);
    void SetReplace(int index, Kernel::CPtr<VorelGDI::DocResource> resource);

    CString GetDescription(int maxLength) const override;

private:
    DornelDoc& m_Document;
};
