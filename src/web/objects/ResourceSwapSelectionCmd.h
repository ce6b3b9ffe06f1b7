#pragma once

#include "commands/SelectionCmd.h"
#include "platform/kernel/CPtr.h"

class FileResourceList;
namespace VorelGDI {
class DocResource;
}

// The commands the site's resource list gives a rollover's picture with:
// one picture of the single selected object exchanged for the one kept.
// Do, Undo and Redo are that one exchange between the two change hints;
// an object of another kind stops it after the first hint.
class ResourceSwapSelectionCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(ResourceSwapSelectionCmd)

public:
    ResourceSwapSelectionCmd(int which, Kernel::CPtr<VorelGDI::DocResource> resource);
    ~ResourceSwapSelectionCmd() override;

    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    // Exchanges the file at the index of the list with the resource (null
    // empties the entry); false for an index outside the list or a
    // resource that is no file.
    static bool ExchangeFile(FileResourceList& files, int index, Kernel::CPtr<VorelGDI::DocResource>& resource);

protected:
    // Exchanges the object's picture for which with the resource; false
    // when the object is not of the command's kind.
    virtual bool Exchange(DrawObject* object, int which, Kernel::CPtr<VorelGDI::DocResource>& resource) = 0;

private:
    int m_nWhich;
    Kernel::CPtr<VorelGDI::DocResource> m_pResource;
};
