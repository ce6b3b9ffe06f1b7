#include "web/objects/PVRolloverEditCmd.h"

#include "commands/SelectionHints.h"
#include "model/Selection.h"
#include "model/resources/FileResource.h"
#include "platform/common/ResourceStrings.h"
#include "web/objects/PVRolloverObject.h"

IMPLEMENT_DYNAMIC(PVRolloverEditCmd, SelectionCmd)

namespace {
constexpr UINT kDescription = 2093;
} // namespace

PVRolloverEditCmd::PVRolloverEditCmd(int index, Kernel::CPtr<FileResource> resource)
    : m_nIndex(index), m_pResource(std::move(resource))
{
}

PVRolloverEditCmd::~PVRolloverEditCmd() = default;

CString PVRolloverEditCmd::GetDescription(int) const
{
    return LoadResString(kDescription);
}

void PVRolloverEditCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Redo();
}

void PVRolloverEditCmd::Undo()
{
    Redo();
}

void PVRolloverEditCmd::Redo()
{
    Swap();
}

void PVRolloverEditCmd::Swap()
{
    UpdateViews(SelectionHint::BeforeChange);
    auto* rollover = dynamic_cast<PVRolloverObject*>(GetSingleObject());
    if (!rollover || m_nIndex < 0 || m_nIndex >= rollover->GetRolloverResources().GetSize())
        return;
    FileResourceList& files = rollover->GetRolloverResources();
    Kernel::CPtr<FileResource> current = files[m_nIndex];
    files[m_nIndex] = m_pResource;
    m_pResource = current;
    UpdateViews(SelectionHint::AfterChange);
}
