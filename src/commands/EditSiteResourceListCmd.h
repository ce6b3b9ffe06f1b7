#pragma once

#include <memory>

#include "commands/DocumentCmd.h"
#include "platform/kernel/CPtr.h"

class DornelDoc;
class ResourceOutputPair;
class WebOutputFile;

namespace VorelGDI {
class DocResource;
}

// An undoable change of the site's own resource list: an entry added
// ("Add Site Resource file"), an entry taken out keeping where it stood
// and where it published for undo ("Delete Site Resource file"), or an
// entry given another resource ("Modify Site Resource"). Undo turns an
// addition into a removal and back; a replacement undoes by exchanging
// again.
class EditSiteResourceListCmd : public DocumentCmd
{
public:
    enum Mode
    {
        None = 0,
        Add = 1,
        Delete = 2,
        Replace = 3
    };
    static constexpr UINT IdsAdd = 1516;
    static constexpr UINT IdsDelete = 1567;
    static constexpr UINT IdsModify = 1650;

    explicit EditSiteResourceListCmd(DornelDoc& document);
    ~EditSiteResourceListCmd() override;

    void SetAdd(Kernel::CPtr<VorelGDI::DocResource> resource, const WebOutputFile& outputFile);
    // The first entry holding the resource.
    void SetDelete(Kernel::CPtr<VorelGDI::DocResource> resource);
    void SetReplace(int index, Kernel::CPtr<VorelGDI::DocResource> resource);

    int GetMode() const { return m_nMode; }

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    void Append();
    void TakeOut();
    void Exchange();

    DornelDoc& m_Document;
    int m_nMode = None;
    // The replaced entry, or where the deleted one stood.
    int m_nIndex = -1;
    Kernel::CPtr<VorelGDI::DocResource> m_pResource;
    std::unique_ptr<WebOutputFile> m_pOutputFile;
};
