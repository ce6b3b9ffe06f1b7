/*
 * Builds and owns an ordered list of command targets, made by class name, and passes commands and
 * view updates to them. The names are listed from the most general to the most particular, and
 * messages walk the list backwards, so a target added later is asked earlier. Creation fills an
 * empty chain and gives each target its document and view; a later change of either goes through
 * ReinitCommandTargets. The chain deletes its targets when it is destroyed or emptied.
 */
#include "app/cmdtargets/CmdTargetChain.h"

#include <cstring>

#include "app/cmdtargets/CheckAssertion.h"
#include "platform/common/VCBaseCommandTarget.h"

namespace {

// Both chains share this order; the logo view's puts the snapping target
// second and ends with its own target.
constexpr const char* kSharedTargets[] = {
    "FillsCmdTarget",    "TransCmdTarget",   "ViewCmdTarget",    "ToolCmdTarget",     "CropCmdTarget",
    "TableCmdTarget",    "PrintCmdTarget",   "GeneralCmdTarget", "FileCmdTarget",     "MainUndoCmdTarget",
    "InsertCmdTarget",   "ToolsCmdTarget",   "ArrangeCmdTarget", "FrameCmdTarget",    "CurveCmdTarget",
    "HelpCmdTarget",     "WizardCmdTarget",  "ClipboardCmdTarget", "ObStyleCmdTarget", "LayerCmdTarget",
    "FormCmdTarget",     "WebFormCmdTarget", "HtmlPreviewCmdTarget", "DockTabCmdTarget",
};

} // namespace

// A logo view gets 27 names: TileEngine, the snapping target, the 24 shared ones and its own. It
// returns before wizardMode is looked at. The other kind gets 29, or 30 in wizard mode.
std::vector<const char*> CmdTargetChain::ClassNames(Kind kind, bool wizardMode)
{
    std::vector<const char*> names{"TileEngine"};
    if (kind == Kind::LogoView)
        names.push_back("SnapCmdTarget");
    names.insert(names.end(), std::begin(kSharedTargets), std::end(kSharedTargets));
    if (kind == Kind::LogoView) {
        names.push_back("LogoCmdTarget");
        return names;
    }
    for (const char* name : {"ObjectBrowserCmdTarget", "WindowCmdTarget", "SnapCmdTarget", "ThemeGraphicCmdTarget"})
        names.push_back(name);
    if (wizardMode)
        names.push_back("WizardModeCmdTarget");
    return names;
}

CmdTargetChain::~CmdTargetChain()
{
    DestroyCommandTargets();
}

int CmdTargetChain::CreateCommandTargets(Kind kind, bool wizardMode, CDocument* document, CView* view)
{
    // A filled chain is left untouched and 0 is returned, so a second call cannot double the
    // targets.
    if (!m_targets.empty())
        return 0;
    int created = 0;
    for (const char* name : ClassNames(kind, wizardMode)) {
        const CRuntimeClass* targetClass = CRuntimeClass::FromName(name);
        CObject* object = targetClass ? targetClass->CreateObject() : nullptr;
        auto* target = dynamic_cast<VCBaseCommandTarget*>(object);
        if (!CheckAssertion(target != nullptr, name, "CmdTargetChain::CreateCommandTargets", __FILE__, __LINE__)) {
            // The object may exist and still be of the wrong type, so it is deleted here; deleting
            // null does nothing. The remaining names are still tried, and the count returned
            // covers only the targets added.
            delete object;
            continue;
        }
        AddCommandTarget(target, document, view);
        ++created;
    }
    return created;
}

void CmdTargetChain::AddCommandTarget(VCBaseCommandTarget* target, CDocument* document, CView* view)
{
    if (!target)
        return;
    // From here on the chain owns the target and will delete it. It joins the list before Init
    // runs, so it is already in place if Init reaches the chain.
    m_targets.push_back(target);
    target->Init(document, view);
}

void CmdTargetChain::ReinitCommandTargets(CDocument* document, CView* view)
{
    for (auto it = m_targets.rbegin(); it != m_targets.rend(); ++it)
        (*it)->Init(document, view);
}

bool CmdTargetChain::OnCmdMsg(UINT id, int code, void* extra, CmdHandlerInfo* info) const
{
    // The first target that handles the message ends the walk. In wizard mode WizardModeCmdTarget
    // is asked first and TileEngine last.
    for (auto it = m_targets.rbegin(); it != m_targets.rend(); ++it)
        if ((*it)->OnCmdMsg(id, code, extra, info))
            return true;
    return false;
}

void CmdTargetChain::OnUpdate(CView* sender, LONG hint, CObject* hintObject) const
{
    // A hint of 0 is dropped here; other hints go to all targets, with no early stop.
    if (hint == 0)
        return;
    for (auto it = m_targets.rbegin(); it != m_targets.rend(); ++it)
        (*it)->OnUpdate(sender, hint, hintObject);
}

// A second call finds the list empty and does nothing, so the destructor may follow an explicit
// call.
void CmdTargetChain::DestroyCommandTargets()
{
    // Taken out first so that a target's destructor never sees a half
    // emptied chain.
    std::vector<VCBaseCommandTarget*> targets;
    targets.swap(m_targets);
    for (auto it = targets.rbegin(); it != targets.rend(); ++it)
        delete *it;
}

VCBaseCommandTarget* CmdTargetChain::GetAt(int index) const
{
    // Negative values are refused before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_targets[static_cast<std::size_t>(index)];
}

VCBaseCommandTarget* CmdTargetChain::FindByClassName(const char* name) const
{
    if (!name)
        return nullptr;
    for (VCBaseCommandTarget* target : m_targets)
        if (std::strcmp(target->GetRuntimeClass()->m_lpszClassName, name) == 0)
            return target;
    return nullptr;
}
