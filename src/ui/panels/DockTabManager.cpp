/*
 * Keeps the panes in a table by index and drives their layout through DNDockFarm. Loading goes
 * from LoadState through ReadState to SetProperties, and saving from GetProperties through
 * WriteState to SaveState; the automatic dock state and the user's workspace files share both
 * paths. Resets, idle updates, theme changes and command look-ups walk the panes through GetPanes,
 * so a pane takes part only once InsertPane has put it in the table.
 */
#include "ui/panels/DockTabManager.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenu>

#include "platform/common/files/AtomicReplace.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCAppUserFile.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/VCFileDialog.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"
#include "ui/panels/DNDockDialogBase.h"
#include "ui/panels/DNDockPane.h"
#include "ui/panels/DNDockRenderer.h"
#include "ui/panels/DockMenus.h"

namespace {

constexpr const char16_t* kProfileFilter = u"Workspace(*.ttb)|*.ttb|";
constexpr const char16_t* kProfileExtension = u"ttb";
// What a layout file may hold at most; far above any real one.
constexpr qint64 kMaxLayoutBytes = 4 * 1024 * 1024;
constexpr int kDefaultAnimation = 2;

} // namespace

DockTabManager::DockTabManager(QMainWindow* frame, CCmdTarget* commands, IHintFrame* hintFrame, HintManager* hints)
    : DNDockFarm(frame, commands), m_pHintFrame(hintFrame), m_pHints(hints)
{
    m_strDockStatePath = VCAppUserFile::GetUserRegFile(CString(u"Settings"), CString(u"DockState"),
                                                       CString(u"Data\\Docktab.ini"))
                             .ToQString();
}

DockTabManager::~DockTabManager()
{
    for (auto& [index, pane] : m_paneTable) {
        // InsertPane refuses null, so a null entry here is a pane already destroyed elsewhere, and
        // there is nothing left to delete.
        if (!pane)
            continue;
        // The farm is told first, while the pane still exists and its id can be read.
        UnregisterPane(pane->GetId());
        delete pane.data();
    }
    m_paneTable.clear();
}

// Null stands both for an index that was never inserted and for a pane that has since been
// destroyed.
DNDockPane* DockTabManager::GetPane(int index) const
{
    const auto found = m_paneTable.find(index);
    return found == m_paneTable.end() ? nullptr : found->second.data();
}

DNDockDialogBase* DockTabManager::GetPanel(int index) const
{
    DNDockPane* pane = GetPane(index);
    return pane ? pane->GetPanel() : nullptr;
}

std::vector<DNDockPane*> DockTabManager::GetPanes() const
{
    std::vector<DNDockPane*> panes;
    for (const auto& [index, pane] : m_paneTable)
        if (pane)
            panes.push_back(pane.data());
    return panes;
}

DNDockPane* DockTabManager::FindPaneByCommand(UINT command) const
{
    for (DNDockPane* pane : GetPanes())
        if (pane->GetPanel() && pane->GetPanel()->GetCommandId() == command)
            return pane;
    return nullptr;
}

DNDockDialogBase* DockTabManager::FindPanelByCommand(UINT command) const
{
    DNDockPane* pane = FindPaneByCommand(command);
    return pane ? pane->GetPanel() : nullptr;
}

bool DockTabManager::InsertPane(int index, DNDockPane* pane)
{
    // A refused pane is neither stored nor registered and stays with the caller; an accepted one
    // is deleted by the destructor above. An index in use is never overwritten.
    if (!pane || m_paneTable.count(index))
        return false;
    m_paneTable.emplace(index, pane);
    RegisterPane(pane);
    return true;
}

void DockTabManager::InitFields()
{
    SetFieldSize(m_nDefaultFieldSize);
    DNDockFarm::InitFields();
    for (const int field : {kRightField, kLeftField, kBottomField, kTopField})
        AddField(field);
}

// The fields are set up first, since the stored and the default layout both need them. The
// settings are applied last, whichever layout was taken.
void DockTabManager::LoadLayout()
{
    InitFields();
    if (LoadState(m_strDockStatePath))
        UpdateLayout();
    else
        ResetToDefault();
    ApplySettings();
}

void DockTabManager::BuildDefaultLayout() {}

// Brings the panes to a common starting point before a new arrangement: marked visible, detached,
// and children of the frame. ResetToDefault also has them return to their best sizes, while
// LoadWorkspaceFile leaves the sizes alone.
void DockTabManager::GatherPanes(bool resetSizes)
{
    for (DNDockPane* pane : GetPanes()) {
        pane->SetVisible(true, true);
        DetachPane(pane);
        if (GetFrame() && pane->parentWidget() != GetFrame())
            pane->setParent(GetFrame());
        if (resetSizes)
            pane->ResetSize();
    }
}

void DockTabManager::ResetToDefault()
{
    GatherPanes(true);
    BuildDefaultLayout();
    RecalcFrameLayout();
}

void DockTabManager::RecalcFrameLayout()
{
    if (QMainWindow* frame = GetFrame())
        frame->update();
}

void DockTabManager::OnIdle()
{
    for (DNDockPane* pane : GetPanes()) {
        DNDockDialogBase* panel = pane->GetPanel();
        // isVisible tells what the window shows, unlike IsPaneVisible, so a suppressed pane gets
        // no idle updates even though the user's choice is to show it.
        if (!panel || !pane->isVisible())
            continue;
        panel->OnUpdateStatusBar();
        panel->DoUpdateCmdUI(false);
    }
}

void DockTabManager::OnThemeChanged()
{
    if (DNDockRenderer* renderer = GetRenderer())
        renderer->OnThemeChanged();
    for (DNDockPane* pane : GetPanes())
        pane->DoThemeChanged();
}

void DockTabManager::ShowAllPanes(bool show)
{
    HideAllPanes(!show);
    RecalcFrameLayout();
}

bool DockTabManager::HasShownPane() const
{
    // While the farm hides all panes the answer is false, even if the user's choice for some of
    // them is visible.
    for (DNDockPane* pane : GetPanes())
        if (pane->IsPaneVisible() && !AreAllPanesHidden())
            return true;
    return false;
}

bool DockTabManager::ToggleTab(UINT command)
{
    DNDockPane* pane = FindPaneByCommand(command);
    if (!pane)
        return false;
    // This flips the user's choice, not what is on screen. A tab marked visible but lying behind
    // another is hidden by the first call, and the second brings it back in front.
    pane->SetVisible(!pane->IsPaneVisible(), true);
    UpdateLayout();
    if (pane->IsPaneVisible())
        SetFrontPane(pane);
    return true;
}

void DockTabManager::AddShedMenuItems(DNDockPane*, QMenu& menu)
{
    // QMenu::addMenu does not take ownership of a ready-made menu, so the parent given here is
    // what deletes this one along with the outer menu.
    auto* tabs = new QMenu(LoadResString(2055).ToQString(), &menu);
    DockMenus::AddCommand(*tabs, kShowHideStudioTabs, LoadResString(5538).ToQString());
    tabs->addSeparator();
    DockMenus::AddCommand(*tabs, kSaveWorkspace, LoadResString(2076).ToQString());
    DockMenus::AddCommand(*tabs, kLoadWorkspace, LoadResString(2069).ToQString());
    DockMenus::AddCommand(*tabs, kDefaultWorkspace, LoadResString(2061).ToQString());
    // A pane without a panel reports command 0 and gets no item, as 0 is what DockMenus::CommandOf
    // returns for no command.
    for (DNDockPane* pane : GetPanes())
        if (pane->GetCommandId() != 0)
            DockMenus::AddCommand(*tabs, pane->GetCommandId(), pane->GetTitle());
    menu.addSeparator();
    menu.addMenu(tabs);
}

bool DockTabManager::LoadState(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened, or whose content ReadState refuses, is still offered to Load.
    // One above the size limit is turned down at once, before anything is read into memory.
    if (!file.open(QIODevice::ReadOnly))
        return Load(path);
    if (file.size() > kMaxLayoutBytes)
        return false;
    const QByteArray bytes = file.readAll();
    if (ReadState(bytes))
        return true;
    return Load(path);
}

bool DockTabManager::ReadState(const QByteArray& bytes)
{
    // The limit is checked again for bytes that did not come through LoadState. Exactly 4,194,304
    // bytes still pass.
    if (bytes.size() > kMaxLayoutBytes)
        return false;
    VCClassPropertySession session;
    VCClassProperty* root = session.GetRoot();
    try {
        VCPropertyXml::Read(bytes, *root);
    } catch (std::exception&) {
        // A reader's refusal: malformed, too deep or too large.
        return false;
    }
    return SetProperties(*root);
}

QByteArray DockTabManager::WriteState() const
{
    VCClassPropertySession session;
    VCClassProperty* root = session.GetRoot();
    GetProperties(*root);
    try {
        return VCPropertyXml::Write(*root);
    } catch (std::exception&) {
        // The empty array is the failure signal that SaveState tests for.
        return QByteArray();
    }
}

bool DockTabManager::SaveState(const QString& path) const
{
    const QByteArray bytes = WriteState();
    // Returning before the write leaves a file already at this path as it was.
    if (bytes.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return AtomicReplace::Write(path, bytes);
}

bool DockTabManager::SaveDockState() const
{
    return SaveState(m_strDockStatePath);
}

QString DockTabManager::GetProfileFolder()
{
    return VCAppUserFile::GetUserRegFolder(LoadResString(4865), CString(u"WorkspaceProfilesDir"),
                                           CString(u"Workspaces"))
        .ToQString();
}

void DockTabManager::SaveWorkspace()
{
    const QString folder = GetProfileFolder();
    // The folder is created before the dialog opens, so that the dialog can start in it on first
    // use.
    QDir().mkpath(folder);
    VCFileDialog dialog(false, CString(kProfileExtension), CString(), 6, CString(kProfileFilter));
    dialog.SetInitialDir(CString(folder));
    if (dialog.DoModal() != IDOK)
        return;
    const QString path = dialog.GetPathName().ToQString();
    // A profile that could not be written must not look saved.
    if (!SaveState(path))
        MessageBoxService::ShowText(kWriteFailedMessage, CString(path), MB_OK | MB_ICONWARNING);
}

void DockTabManager::LoadWorkspace()
{
    const QString folder = GetProfileFolder();
    VCFileDialog dialog(true, CString(kProfileExtension), CString(), 6, CString(kProfileFilter));
    dialog.SetInitialDir(CString(folder));
    if (dialog.DoModal() != IDOK)
        return;
    LoadWorkspaceFile(dialog.GetPathName().ToQString());
}

// The panes are gathered before the fields are set up again, so that none is still in its old
// place when the new layout is read. If the file cannot be loaded, the default arrangement is
// built, but unlike ResetToDefault the panes are not returned to their best sizes.
void DockTabManager::LoadWorkspaceFile(const QString& path)
{
    GatherPanes(false);
    InitFields();
    if (!LoadState(path))
        BuildDefaultLayout();
    UpdateLayout();
    RecalcFrameLayout();
}

unsigned DockTabManager::FlyoutStyleOf(int animation)
{
    switch (animation) {
    case 0:
        return kFlyoutNone;
    case 1:
        return kFlyoutRoll;
    case 3:
        return kFlyoutFade;
    // The default value 2 has no case of its own and lands here, so 2 and 7 both give
    // kFlyoutSlide.
    default:
        // Values outside the list take the default, "Slide".
        return kFlyoutSlide;
    }
}

void DockTabManager::ApplySettings()
{
    // Without a settings object these values stand: FlyoutStyleOf(2) gives the slide, and
    // expanding stays off.
    int animation = kDefaultAnimation;
    bool expand = false;
    if (AppAttributesMgr* settings = GetAppAttributes()) {
        settings->Get(CString(u"UI Animate Tabs"), animation);
        settings->Get(CString(u"UI Expand On Fullbar"), expand);
    }
    SetFlyoutStyle(FlyoutStyleOf(animation));
    SetExpandOnFullBar(expand);
}
