#pragma once

#include <memory>

#include "commands/DocumentCmd.h"
#include "platform/kernel/CPtr.h"

class ResourceOutputPairList;
class WebOutputFile;

namespace VorelGDI {
class DocResource;
}

// An undoable change of a list of resources with where each publishes: an
// entry added, the first entry of a resource taken out (its place and
// output kept for undo), or the entry at an index given another resource.
// Undo turns an addition into a removal and back; a replacement undoes by
// exchanging again. The list belongs to the caller and outlives the step.
class EditFileResourceListCmd : public DocumentCmd
{
public:
    enum Mode
    {
        None = 0,
        Add = 1,
        Remove = 2,
        Replace = 3
    };

    EditFileResourceListCmd();
    ~EditFileResourceListCmd() override;

    // The output record is copied.
    void SetAdd(ResourceOutputPairList* list, Kernel::CPtr<VorelGDI::DocResource> resource,
                const WebOutputFile& outputFile);
    void SetRemove(ResourceOutputPairList* list, Kernel::CPtr<VorelGDI::DocResource> resource);
    void SetReplace(ResourceOutputPairList* list, int index, Kernel::CPtr<VorelGDI::DocResource> resource);

    int GetMode() const { return m_nMode; }

    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    void Append();
    void TakeOut();
    void Exchange();

    ResourceOutputPairList* m_pList = nullptr;
    int m_nMode = None;
    // The replaced entry, or where the removed one stood.
    int m_nIndex = -1;
    // A removal that found its resource; only that one is undone.
    bool m_bTakenOut = false;
    Kernel::CPtr<VorelGDI::DocResource> m_pResource;
    std::unique_ptr<WebOutputFile> m_pOutputFile;
};
