/*
 * Changes a rollover's output folder undoably by swapping it with the folder the command holds.
 */
#include "web/objects/EditPVRolloverCmd.h"

#include "platform/common/ResourceStrings.h"
#include "web/objects/PVRolloverObject.h"

namespace {
constexpr UINT kDescription = 1579;
} // namespace

EditPVRolloverCmd::EditPVRolloverCmd(PVRolloverObject* rollover, WebSiteDirectory* folder)
    : m_pRollover(rollover), m_pFolder(folder)
{
}

EditPVRolloverCmd::~EditPVRolloverCmd() = default;

CString EditPVRolloverCmd::GetDescription(int) const
{
    return LoadResString(kDescription);
}

void EditPVRolloverCmd::Do()
{
    Swap();
}

void EditPVRolloverCmd::Undo()
{
    Swap();
}

void EditPVRolloverCmd::Redo()
{
    Swap();
}

void EditPVRolloverCmd::Swap()
{
    if (!m_pRollover)
        return;
    // Read before the set overwrites it. With A in the rollover and B here, Do leaves B and A, and
    // Undo brings A back.
    WebSiteDirectory* current = m_pRollover->GetOutputDirectory(m_pRollover->GetDocument());
    m_pRollover->SetOutputDirectory(m_pFolder);
    m_pFolder = current;
}
