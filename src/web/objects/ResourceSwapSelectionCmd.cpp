#include "web/objects/ResourceSwapSelectionCmd.h"

#include "commands/SelectionHints.h"
#include "model/Selection.h"
#include "platform/gdi/DocResource.h"

IMPLEMENT_DYNAMIC(ResourceSwapSelectionCmd, SelectionCmd)

ResourceSwapSelectionCmd::ResourceSwapSelectionCmd(int which, Kernel::CPtr<VorelGDI::DocResource> resource)
    : m_nWhich(which), m_pResource(std::move(resource))
{
}

ResourceSwapSelectionCmd::~ResourceSwapSelectionCmd() = default;

void ResourceSwapSelectionCmd::Do(Selection* selection)
{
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
