#include "web/objects/JavaAppletEditCmd.h"

#include "commands/SelectionHints.h"
#include "model/resources/FileResource.h"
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
    if (Exchange())
        UpdateViews(SelectionHint::AfterChange);
}

bool JavaAppletEditCmd::Exchange()
{
    auto* applet = dynamic_cast<JavaAppletObject*>(GetSingleObject());
    if (!applet)
        return false;
    if (m_pClassFile) {
        const ResourceOutputPair held = applet->GetClassResourcePair();
        applet->GetClassResourcePair() = *m_pClassFile;
        *m_pClassFile = held;
        return true;
    }
    FileResourceList& files = applet->GetJavaResources();
    if (m_nIndex < 0 || m_nIndex >= files.GetSize())
        return false;
    // The list holds files only; a null resource empties the entry.
    auto* file = dynamic_cast<FileResource*>(m_pResource.get());
    if (m_pResource && !file)
        return false;
    Kernel::CPtr<VorelGDI::DocResource> current(files[m_nIndex].get());
    files[m_nIndex] = Kernel::CPtr<FileResource>(file);
    m_pResource = current;
    return true;
}
