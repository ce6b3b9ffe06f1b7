#include "app/CMainFrame.h"
#include "settings/AppAttributesMgr.h"

#include <QAction>
#include <QKeySequence>

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <algorithm>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

#include "app/DNXTPControlBrowserList.h"
#include "app/DNXTPControlOnlineResourceList.h"
#include "app/DNXTPControlRecentFileList.h"
#include "app/DNXTPControlWindowList.h"
#include "app/DornelApp.h"
#include "app/PaletteMenu.h"
#include "app/Tool.h"
#include "app/view/DornelView.h"
#include "colour/PaletteFileList.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/CommandIcons.h"
#include "platform/ui/commandbars/CXTPControlEdit.h"
#include "platform/ui/commandbars/MenuMnemonics.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/commandbars/VUIMenuResource.h"

namespace {

// Buttons of each toolbar in order; 0 is a separator.
constexpr UINT kStandardButtons[] = {57600, 57601, 57603, 0, 57635, 57634, 57637, 0, 34079, 35462, 0, 57643, 57644};
// The Preview drop-down: the browsers for a page, then for the whole site.
constexpr UINT kPreviewDropDown = 34079;
constexpr UINT kPreviewItems[] = {DNXTPControlBrowserList::ID_PREVIEW_PAGE, DNXTPControlBrowserList::ID_PREVIEW_SITE};
// The Preview button keeps its own command, which repeats the last preview.
constexpr DWORD kKeepsOwnCommandFlags = 1;
constexpr UINT kArrangeButtons[] = {34053, 34048, 34063, 34049, 0, 34045, 34064};
// The Multi-page flyout has no other place on the bars.
constexpr UINT kViewButtons[] = {35444, 34614, 35443, 0, 35446, 34910, 0, 35438, 35447, 35445, 35450, 0, 35449};
constexpr UINT kWebPropertiesButtons[] = {34646, 34703, 34266, 34311, 35356};
constexpr UINT kToolsButtons[] = {34993, 35220, 34391, 35279, 34315, 34588};
// The connector tools have no other place on the bars.
constexpr UINT kStandardObjectsButtons[] = {34544, 34068, 34569, 34607, 35225, 35153, 34105};
constexpr UINT kContextButtons[] = {57605, 34360, 34353, 34355, 35307, 34354, 35265, 35254};
constexpr UINT kTableButtons[] = {35082, 35083, 38332, 35081, 0, 35085, 35078, 35086, 35077, 35084, 35080, 35079, 0, 35069};
// Where the Table bar floats, from the window's top left corner.
constexpr QPoint kTableBarOffset(80, 140);

constexpr UINT kECommerceFlyout = 34204;
constexpr UINT kSmartObjectTool = 35234;
constexpr UINT kWebObjectsButtons[] = {34808, 34660, 35355, kECommerceFlyout, kSmartObjectTool, 35222, 34642, 35143};

constexpr UINT kFormulaEdit = 38332;
constexpr UINT kUndo = 57643;
constexpr UINT kRedo = 57644;

// The command items of a menu's popup (separators as 0); none without
// the menu or the popup.
std::vector<UINT> MenuPopupCommands(UINT menuId, int index)
{
    std::vector<UINT> ids;
    const VUIMenuResource* menu = menuId ? VUIMenuResource::Find(menuId) : nullptr;
    if (!menu)
        return ids;
    int popup = 0;
    for (const VUIMenuResource::Item& item : menu->GetItems()) {
        if (item.m_kind != VUIMenuResource::Item::Popup || popup++ != index)
            continue;
        for (const VUIMenuResource::Item& child : item.m_children)
            if (child.m_kind == VUIMenuResource::Item::Command)
                ids.push_back(child.m_nID);
            else if (child.m_kind == VUIMenuResource::Item::Separator)
                ids.push_back(0);
        break;
    }
    return ids;
}

// The items of a flyout of the control table: the undo and redo lists,
// a popup toolbar's commands that have come, or a menu's popup. None for
// another kind of record.
std::vector<UINT> FlyoutItems(const CommandBarControlTable::ControlRecord& record)
{
    if (record.kind != CommandBarControlTable::Kind::Popup)
        return {};
    if (record.id == kUndo || record.id == kRedo)
        return {record.id, record.id};
    const auto* popup = CMainFrame::FindPopupToolbar(UINT(record.parameters[CommandBarControlTable::kPopupToolbar]));
    if (!popup)
        return MenuPopupCommands(UINT(record.parameters[CommandBarControlTable::kPopupMenu]),
                                 int(record.parameters[CommandBarControlTable::kPopupSubMenu]));
    // A flyout stays a plain button while none of its items has come.
    return VUICommandBars::KnownCommands(popup->buttons);
}

// Flyouts of the bar's buttons from the control table.
void AddFlyouts(VUICommandBars& bars, QToolBar& bar)
{
    CXTPCommandBar* commandBar = bars.GetCommandBar(bar);
    if (!commandBar)
        return;
    std::vector<UINT> ids;
    for (int i = 0; i < commandBar->GetCount(); ++i)
        ids.push_back(commandBar->GetAt(i)->GetID());
    for (const UINT id : ids) {
        const auto* record = CMainFrame::FindControlRecord(id);
        if (!record)
            continue;
        const std::vector<UINT> items = FlyoutItems(*record);
        if (!items.empty())
            bars.SetDropDown(bar, id, items.data(), int(items.size()), CommandBarControlTable::FlyoutUserFlags(*record));
    }
}

template <std::size_t N> bool Fill(VUICommandBars& bars, QToolBar* bar, const UINT (&ids)[N])
{
    if (!bar || !bars.SetButtons(*bar, ids, static_cast<int>(N)))
        return false;
    AddFlyouts(bars, *bar);
    return true;
}

bool IsUndoPopupItem(UINT id)
{
    return id == kUndo || id == kRedo;
}

} // namespace

std::vector<UINT> CMainFrame::GetWebObjectsButtons() const
{
    const bool ecommerce = DornelApp::IsEcommEnabled();
    const bool smart = DornelApp::IsSmartObjectEnabled();
    std::vector<UINT> ids;
    for (UINT id : kWebObjectsButtons) {
        if ((id == kECommerceFlyout && !ecommerce) || (id == kSmartObjectTool && !smart))
            continue;
        ids.push_back(id);
    }
    return ids;
}

int CMainFrame::BuildCommandBars()
{
    if (!m_pCommandBars)
        return -1;
    VUICommandBars& bars = *m_pCommandBars;
    bars.SetControlFactory([](UINT id, CXTPCommandBar& bar) -> std::unique_ptr<CXTPControl> {
        if (DNXTPControlBrowserList::IsListId(id))
            return std::make_unique<DNXTPControlBrowserList>(id, &bar);
        return CommandBarControlTable::CreateUndoPopupControl(id, bar);
    });
    bars.SetBarControlFactory([this](UINT id, CXTPCommandBar& bar) { return OnCreateControl(id, bar, true); });
    bars.SetControlCreated([this](CXTPControl& control, bool onToolbar) { OnControlCreated(control, onToolbar); });
    bars.SetControlHidden([this](const CXTPControl& control) { return IsControlHidden(control); });
    if (!bars.SetMenu(LoadResString(3748), kMenuBarResource))
        return -1;
    if (const DornelApp* app = DornelApp::Get(); app && app->IsWizardMode()) {
        auto* wizardMode = new QMenu(QStringLiteral("Wizard Mode"), menuBar());
        if (!bars.FillPopup(*wizardMode, kWizardModeMenuResource, 0))
            return -1;
        menuBar()->addMenu(wizardMode);
    }
    // The Window menu lists the open windows as it opens.
    constexpr UINT kCascade = 57650;
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        if (menu->actions().contains(bars.GetAction(kCascade)))
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { DNXTPControlWindowList::FillMenu(*menu, *this); });
    // The File menu lists the recent files in place of their placeholder.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        if (menu->actions().contains(bars.GetAction(DNXTPControlRecentFileList::kFirstId)))
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { DNXTPControlRecentFileList::FillMenu(*menu, *this); });
    // The palette submenu lists the palette folder's files.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        if (menu->actions().contains(bars.GetAction(PaletteFileList::kFirstCommand)))
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { FillPaletteMenu(*menu, *this); });
    // The Help menu lists the web links.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        if (menu->actions().contains(bars.GetAction(DNXTPControlOnlineResourceList::kFirstId)))
            connect(menu, &QMenu::aboutToShow, this,
                    [this, menu] { DNXTPControlOnlineResourceList::FillMenu(*menu, *this); });
    if (!bars.SetMenuDropDown(kPreviewDropDown, kPreviewItems, static_cast<int>(std::size(kPreviewItems))))
        return -1;

    QToolBar* standard = bars.Add(LoadResString(5508), VUICommandBars::Top, kStandardBar);
    if (!Fill(bars, standard, kStandardButtons))
        return -1;
    if (!bars.SetDropDown(*standard, kPreviewDropDown, kPreviewItems, static_cast<int>(std::size(kPreviewItems)),
                          kKeepsOwnCommandFlags))
        return -1;
    QToolBar* arrange = bars.Add(LoadResString(1286), VUICommandBars::Top, kArrangeBar);
    if (!Fill(bars, arrange, kArrangeButtons))
        return -1;
    bars.DockRightOf(*arrange, *standard);
    QToolBar* view = bars.Add(LoadResString(5989), VUICommandBars::Top, kViewBar);
    if (!Fill(bars, view, kViewButtons))
        return -1;
    bars.DockRightOf(*view, *arrange);
    QToolBar* webProperties = bars.Add(LoadResString(6980), VUICommandBars::Floating, kWebPropertiesBar);
    if (!Fill(bars, webProperties, kWebPropertiesButtons))
        return -1;
    bars.DockRightOf(*webProperties, *view);

    QToolBar* tools = bars.Add(LoadResString(5881), VUICommandBars::Left, kToolsBar);
    if (!Fill(bars, tools, kToolsButtons))
        return -1;
    QToolBar* objects = bars.Add(LoadResString(5506), VUICommandBars::Left, kStandardObjectsBar);
    if (!Fill(bars, objects, kStandardObjectsButtons))
        return -1;
    bars.DockRightOf(*objects, *tools);
    QToolBar* webObjects = bars.Add(LoadResString(6323), VUICommandBars::Left, kWebObjectsBar);
    const std::vector<UINT> webIds = GetWebObjectsButtons();
    if (!webObjects || !bars.SetButtons(*webObjects, webIds.data(), static_cast<int>(webIds.size())))
        return -1;
    AddFlyouts(bars, *webObjects);
    bars.DockRightOf(*webObjects, *objects);

    // The context bar belongs to the current tool, which fills it; it has
    // a row of its own, for the text tools' boxes need the room.
    addToolBarBreak(Qt::TopToolBarArea);
    QToolBar* context = bars.Add(LoadResString(1832), VUICommandBars::Top, kContextBar);
    if (!Fill(bars, context, kContextButtons))
        return -1;
    context->setMovable(false);
    // The current tool may make controls of its own for its bar.
    bars.SetToolBarSite(*context, this);

    // The formula bar has a row of its own: beside the table tool's
    // context bar its buttons would not fit.
    addToolBarBreak(Qt::TopToolBarArea);
    QToolBar* table = bars.Add(LoadResString(5646), VUICommandBars::Floating, kTableBar);
    if (!Fill(bars, table, kTableButtons))
        return -1;
    // Shown, it floats near the window's top left corner.
    VUICommandBars::Float(*table, geometry().topLeft() + kTableBarOffset);
    // What the user left at the last exit replaces the defaults; without a
    // readable store the defaults stay.
    bars.LoadCommandBars(CString(kCommandBarsProfile));
    int toolbarTooltips = 1, tooltipAccelerators = 1;
    GetAppAttributes()->Get(CString(kToolbarTooltipsAttribute), toolbarTooltips);
    GetAppAttributes()->Get(CString(kTooltipAcceleratorsAttribute), tooltipAccelerators);
    bars.SetToolbarTooltips(toolbarTooltips != 0);
    bars.SetTooltipAccelerators(tooltipAccelerators != 0);
    return 1;
}

long CMainFrame::OnBeforeCreateControl(ContextControlCreate& record)
{
    Tool* tool = DornelView::GetLastContextToolbarTool();
    if (tool && tool->CreateContextControl(&record))
        return 1;
    // What the tool leaves is made as on the fixed bars: an edit, a box or
    // a flyout from the control table stands as itself, not as a plain
    // button.
    if (!m_pCommandBars || !record.bar)
        return 0;
    if (const auto* table = FindControlRecord(record.id)) {
        const std::vector<UINT> items = FlyoutItems(*table);
        if (!items.empty())
            record.control = m_pCommandBars->MakeHostedDropDown(*record.bar, record.id, items.data(), int(items.size()),
                                                                CommandBarControlTable::FlyoutUserFlags(*table),
                                                                table->style);
    }
    if (!record.control)
        record.control = m_pCommandBars->MakeHostedControl(*record.bar, record.id);
    return record.control ? 1 : 0;
}

void CMainFrame::OnAfterCreateControl(ContextControlCreate& record)
{
    if (Tool* tool = DornelView::GetLastContextToolbarTool())
        tool->OnContextControlCreated(&record);
}

const CommandBarControlTable::ControlRecord* CMainFrame::FindControlRecord(UINT id)
{
    return CommandBarControlTable::FindControlRecord(id);
}

const CommandBarControlTable::PopupToolbarRecord* CMainFrame::FindPopupToolbar(UINT id)
{
    return CommandBarControlTable::FindPopupToolbar(id);
}

std::unique_ptr<CXTPControl> CMainFrame::OnCreateControl(UINT id, CXTPCommandBar& bar, bool onToolbar)
{
    // Undo and redo are plain items in menus; on toolbars their popup
    // comes with the flyouts.
    if (IsUndoPopupItem(id) && !onToolbar)
        return nullptr;
    if (const auto* record = FindControlRecord(id)) {
        std::unique_ptr<CXTPControl> control = CommandBarControlTable::CreateControl(*record, bar, onToolbar);
        // The formula bar's box tells the table tool where the focus goes:
        // a click into the table while a formula is typed points at a cell.
        if (auto* edit = dynamic_cast<CXTPControlEdit*>(control.get()); edit && id == kFormulaEdit)
            edit->SetNotifiesFocus(true);
        return control;
    }
    return nullptr;
}

namespace {

constexpr UINT kFlaggedCommands[] = {31400, 31401, 31404, 31406, 31412, 31413, 31415, 31416, 31417,
                                     31418, 31419, 31420, 31421, 34056, 34057, 34061, 34062};
constexpr UINT kUserFlaggedCommands[] = {34362, 34363, 34369, 34370, 34373, 34680, 35234, 35251, 35276, 35277};
constexpr UINT kUserFlaggedCaptions[] = {4617, 4618, 4608, 4631, 4616};
constexpr UINT kFlaggedCaptions[] = {4606, 4626};
constexpr DWORD kControlFlag = 0x10;
constexpr DWORD kUserFlag = 2;

template <std::size_t N> bool Contains(const UINT (&ids)[N], UINT id)
{
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

template <std::size_t N> bool CaptionIsOneOf(const QString& caption, const UINT (&ids)[N])
{
    const QString plain = WithoutMnemonics(caption);
    return std::any_of(std::begin(ids), std::end(ids),
                       [&](UINT id) { return plain == LoadResString(id).ToQString(); });
}

} // namespace

void CMainFrame::OnControlCreated(CXTPControl& control, bool onToolbar)
{
    const UINT id = control.GetID();
    if (Contains(kFlaggedCommands, id)) {
        control.SetFlags(control.GetFlags() | kControlFlag);
        control.SetUserFlags(control.GetUserFlags() | kUserFlag);
    } else if (Contains(kUserFlaggedCommands, id)) {
        control.SetUserFlags(control.GetUserFlags() | kUserFlag);
    }
    const QString caption = control.GetCaption();
    if (CaptionIsOneOf(caption, kUserFlaggedCaptions))
        control.SetUserFlags(control.GetUserFlags() | kUserFlag);
    if (CaptionIsOneOf(caption, kFlaggedCaptions)) {
        control.SetFlags(control.GetFlags() | kControlFlag);
        control.SetUserFlags(control.GetUserFlags() | kUserFlag);
    }
    const auto* record = FindControlRecord(id);
    if (onToolbar && record && record->kind == CommandBarControlTable::Kind::Popup)
        control.SetUserFlags(control.GetUserFlags() | CommandBarControlTable::FlyoutUserFlags(*record));
}

bool CMainFrame::IsControlHidden(const CXTPControl& control) const
{
    constexpr UINT kPhotoEditor = 34258;
    constexpr UINT kResourceDiscPicture = 34680;
    switch (control.GetID()) {
    case kPhotoEditor:
        return !DornelApp::IsLumiraEnabled();
    case kResourceDiscPicture: {
        VCAppRegistry* registry = VCAppRegistry::Instance();
        const VCRegistry* install = registry ? registry->GetRegistry(2) : nullptr;
        return !install || install->GetString(u"Directories", u"ResourceImages").IsEmpty();
    }
    case kSmartObjectTool:
        return !DornelApp::IsSmartObjectEnabled();
    default:
        break;
    }
    if (CaptionIsOneOf(control.GetCaption(), kFlaggedCaptions)) {
        const DornelApp* app = DornelApp::Get();
        return !(app && app->IsWizardMode());
    }
    return false;
}
