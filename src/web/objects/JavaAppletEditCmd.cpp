/*
 * Swaps a file of the selected applet with the one the command holds. After a swap the command
 * holds what the applet had, so the same step serves for doing, undoing and redoing.
 */
#include "web/objects/JavaAppletEditCmd.h"

#include "commands/SelectionHints.h"
#include "web/objects/ResourceSwapSelectionCmd.h"
#include "model/resources/ResourceOutputPair.h"
#include "platform/common/ResourceStrings.h"
#include "web/objects/JavaAppletObject.h"

IMPLEMENT_DYNAMIC(JavaAppletEditCmd, SelectionCmd)

namespace {
constexpr UINT kDescription = 3531;
} // namespace

JavaAppletEditCmd::JavaAppletEditCmd(const ResourceOutputPair& classFile)
    : m_pClassFile(std::make_unique<ResourceOutputPair>(classFile))
{
}

JavaAppletEditCmd::JavaAppletEditCmd(int index, Kernel::CPtr<VorelGDI::DocResource> resource)
    : m_nIndex(index), m_pResource(std::move(resource))
{
}

JavaAppletEditCmd::~JavaAppletEditCmd() = default;

CString JavaAppletEditCmd::GetDescription(int) const
{
    return LoadResString(kDescription);
}

void JavaAppletEditCmd::Do(Selection* selection)
{
    // Without a selection here, the command works on the one it already has.
    if (selection)
        SetSelection(*selection);
    Redo();
}

void JavaAppletEditCmd::Undo()
{
    Redo();
}

void JavaAppletEditCmd::Redo()
{
    UpdateViews(SelectionHint::BeforeChange);
    // The second hint goes out only when something was exchanged.
    if (Exchange())
        UpdateViews(SelectionHint::AfterChange);
}

bool JavaAppletEditCmd::Exchange()
{
    auto* applet = dynamic_cast<JavaAppletObject*>(GetSingleObject());
    if (!applet)
        return false;
    if (m_pClassFile) {
        // Must be a copy by value: the next line overwrites the applet's pair, which would be lost
        // for the undo.
        const ResourceOutputPair held = applet->GetClassResourcePair();
        applet->GetClassResourcePair() = *m_pClassFile;
        *m_pClassFile = held;
        return true;
    }
    return ResourceSwapSelectionCmd::ExchangeFile(applet->GetJavaResources(), m_nIndex, m_pResource);
}
