/*
 * Swaps one resource of the selected object with the one the command holds. Afterwards the command
 * holds what it took out, so repeating the step reverses it, which is why Undo and Do both end in
 * Redo.
 */
#include "web/objects/ResourceSwapSelectionCmd.h"

#include "commands/SelectionHints.h"
#include "model/Selection.h"
#include "model/resources/FileResourceList.h"
#include "platform/gdi/DocResource.h"

IMPLEMENT_DYNAMIC(ResourceSwapSelectionCmd, SelectionCmd)

ResourceSwapSelectionCmd::ResourceSwapSelectionCmd(int which, Kernel::CPtr<VorelGDI::DocResource> resource)
    : m_nWhich(which), m_pResource(std::move(resource))
{
}

ResourceSwapSelectionCmd::~ResourceSwapSelectionCmd() = default;

void ResourceSwapSelectionCmd::Do(Selection* selection)
{
    // A null selection keeps the one set before.
    if (selection)
        SetSelection(*selection);
    Redo();
}

void ResourceSwapSelectionCmd::Undo()
{
    Redo();
}

void ResourceSwapSelectionCmd::Redo()
{
    UpdateViews(SelectionHint::BeforeChange);
    if (!Exchange(GetSingleObject(), m_nWhich, m_pResource))
        return;
    UpdateViews(SelectionHint::AfterChange);
}

bool ResourceSwapSelectionCmd::ExchangeFile(FileResourceList& files, int index,
                                            Kernel::CPtr<VorelGDI::DocResource>& resource)
{
    if (index < 0 || index >= files.GetSize())
        return false;
    // The list holds files only; a null resource empties the entry.
    auto* file = dynamic_cast<FileResource*>(resource.get());
    if (resource && !file)
        return false;
    // Keeps the outgoing file alive while its entry is overwritten, until resource takes it over.
    Kernel::CPtr<VorelGDI::DocResource> current(files[index].get());
    files[index] = Kernel::CPtr<FileResource>(file);
    resource = current;
    return true;
}
