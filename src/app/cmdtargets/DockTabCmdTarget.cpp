/*
 * Serves the menus of the docked tabs by finding the panel concerned when a command or update
 * arrives and passing the call to it. The constructor does the routing: it fills the message map,
 * partly from tables, with short handlers that share the finders further down. Some finders look
 * only at the current pane, others search by the panel's command number, so the choice of finder
 * decides which panel answers. A missing frame, pane or panel comes back as null, which the
 * handlers turn into a disabled item or no action. Toggles live in the application's settings and
 * are read anew at each call.
 */
#include "app/cmdtargets/DockTabCmdTarget.h"

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/studio/CFontPropertiesDlg.h"
#include "app/studio/CGalleryPropertiesDlg.h"
#include "app/studio/CSwatchPropertiesDlg.h"
#include "dialogs/options/OptionsManager.h"
#include "document/DornelDoc.h"
#include "platform/ui/CView.h"
#include "app/view/DornelView.h"

#include "platform/mfc/CCmdUI.h"
#include "web/sitemanager/ui/CSitePropertiesDlg.h"
#include "settings/AppAttributesMgr.h"
#include "ui/controls/FontListBox.h"
#include "ui/panels/CColourPropertiesDlg.h"
#include "ui/panels/CSchemesPropertiesDlg.h"
#include "ui/panels/CStylesPropertiesDlg.h"
#include "ui/panels/DNDockPane.h"
#include "ui/panels/ObjectStylesManager.h"
#include "ui/panels/TZDockTabManager.h"

IMPLEMENT_DYNCREATE(DockTabCmdTarget, BaseCmdTarget)

namespace {

// Sent after the object styles manager: the views list the styles again.
constexpr LONG kStylesReloadHint = 54;

// Settings stored as numbers: any value but 0 is on, and a toggle always
// gives 0 or 1.
struct NumberToggle
{
    // The menu command, paired with the settings key it switches.
    UINT id;
    const char16_t* key;
};
constexpr NumberToggle kNumberToggles[] = {
    {DockTabCmdTarget::ID_PORTFOLIO_CONFIRM_DELETE, u"PortfolioDesConfirm"},
    {DockTabCmdTarget::ID_PORTFOLIO_PROMPT_RENAME, u"PortfolioDesPrompt"},
};

// These share the struct above but are stored as booleans, so they are read with GetFlag. Moving
// an entry between the two tables would change the type its key is read and written with.
constexpr NumberToggle kBoolToggles[] = {
    {DockTabCmdTarget::ID_PREVIEW_FONT, u"Preview Fonts"},
    {DockTabCmdTarget::ID_PREVIEW_STYLE, u"Preview Text Styles"},
};

// What the panels' own menus do: the panels that have such menus are not
// built, so these stay disabled.
constexpr UINT kPanelCommands[] = {
    // the pages panel's own
    34859, 34861, 34862,
    // the Styles tab's sub-categories, which it neither removes nor renames
    34175, 34177,
    // designers reached from the panels
    34183, 34184, 34185,
};

// The swatch commands of the tab menus, forwarded to the swatches panel the
// menu was opened on; each size with the kind of the panel's size query.
struct SwatchCommand
{
    UINT id;
    // Passed to IsSwatchSize for the check mark; -1 marks a command that is no size and so is not
    // checked.
    int sizeKind;
};
constexpr SwatchCommand kSwatchCommands[] = {
    {34182, DNDockDialogSwatches::kTinySwatches},
    {34181, DNDockDialogSwatches::kSmallSwatches},
    {34179, DNDockDialogSwatches::kLargeSwatches},
    {34178, DNDockDialogSwatches::kFullSizeSwatches},
    {34180, DNDockDialogSwatches::kListView},
    {34154, -1},
    {34159, -1},
    {34158, -1},
};

// The help call's kind for a topic number.
constexpr UINT kHelpContext = 1;

// What a font-list category never stored counts as.
constexpr int kShownWhenUnset = 2;

// The fallback is returned when there are no settings and when the key was never stored, because
// Get writes into a variable that already holds it.
int GetNumber(const CString& key, int fallback)
{
    int value = fallback;
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Get(key, value);
    return value;
}

// A flag never stored, or read without settings, counts as off.
bool GetFlag(const CString& key)
{
    bool value = false;
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Get(key, value);
    return value;
}

} // namespace

DockTabCmdTarget::DockTabCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    for (const NumberToggle& toggle : kNumberToggles) {
        const CString key(toggle.key);
        // The key is captured by value, since the handler outlives this loop. Any number but 0
        // toggles to 0, so a stored 5 becomes 0 and the next use gives 1.
        map.OnCommand(toggle.id, [key] {
            if (AppAttributesMgr* settings = GetAppAttributes())
                settings->Set(key, GetNumber(key, 0) == 0 ? 1 : 0);
        });
        map.OnUpdate(toggle.id, [key](CCmdUI* ui) { ui->SetCheck(GetNumber(key, 0) != 0 ? 1 : 0); });
    }
    for (const NumberToggle& toggle : kBoolToggles) {
        const CString key(toggle.key);
        map.OnCommand(toggle.id, [key] {
            if (AppAttributesMgr* settings = GetAppAttributes())
                settings->Set(key, !GetFlag(key));
        });
        map.OnUpdate(toggle.id, [key](CCmdUI* ui) { ui->SetCheck(GetFlag(key) ? 1 : 0); });
    }
    // Relies on the font-list ids being consecutive, with favourites first and websafe last. An id
    // in between that FontListSetting does not know shows as disabled.
    for (UINT id = ID_FONTLIST_FAVOURITES; id <= ID_FONTLIST_WEBSAFE; ++id) {
        map.OnCommandEx(id, [this](UINT command) { return OnFontList(command); });
        map.OnUpdate(id, [this](CCmdUI* ui) { OnUpdateFontList(ui); });
    }
    // Only an update handler is mapped; there is no command handler to go with it.
    for (UINT id : kPanelCommands)
        map.OnUpdate(id, [](CCmdUI* ui) { ui->Enable(FALSE); });
    for (const SwatchCommand& command : kSwatchCommands) {
        // Size commands go to the gallery when it is the current panel. The other commands, and
        // the sizes on any other pane, go to the current swatches panel, which is asked first
        // whether the command is enabled.
        map.OnCommand(command.id, [this, id = command.id, sized = command.sizeKind >= 0] {
            if (CGalleryPropertiesDlg* gallery = GetGalleryPanel(); gallery && sized)
                gallery->OnCommand(id);
            else if (DNDockDialogSwatches* panel = GetSwatchesPanel(); panel && panel->IsSwatchCommandEnabled(id))
                panel->OnSwatchCommand(id);
        });
        map.OnUpdate(command.id, [this, command](CCmdUI* ui) {
            // The same order of panels as in the command above, so that the check mark describes
            // the panel the command would reach.
            if (CGalleryPropertiesDlg* gallery = GetGalleryPanel(); gallery && command.sizeKind >= 0) {
                ui->Enable(TRUE);
                ui->SetCheck(gallery->IsSwatchSize(command.sizeKind) ? 1 : 0);
                return;
            }
            DNDockDialogSwatches* panel = GetSwatchesPanel();
            ui->Enable(panel && panel->IsSwatchCommandEnabled(command.id));
            // Without a panel, and for a command with size kind -1, the check is cleared.
            ui->SetCheck(panel && command.sizeKind >= 0 && panel->IsSwatchSize(command.sizeKind) ? 1 : 0);
        });
    }
    // The Gallery tab's categories and designs.
    for (const UINT id : {UINT(CGalleryPropertiesDlg::ID_ADD_CATEGORY), UINT(CGalleryPropertiesDlg::ID_DELETE_CATEGORY),
                          UINT(CGalleryPropertiesDlg::ID_RENAME_CATEGORY), UINT(CGalleryPropertiesDlg::ID_FIND_DESIGN),
                          UINT(CGalleryPropertiesDlg::ID_ADD_SUBCATEGORY)}) {
        // The Styles tab has first call when it is the current pane, as both tabs share these ids.
        // Otherwise the gallery is looked up even if it is not current, so the command also works
        // from elsewhere.
        map.OnCommand(id, [this, id] {
            if (CStylesPropertiesDlg* styles = GetStylesPanel())
                styles->OnCommand(id);
            else if (CGalleryPropertiesDlg* gallery = FindGalleryPanel())
                gallery->OnCommand(id);
        });
        map.OnUpdate(id, [this, id](CCmdUI* ui) {
            if (CStylesPropertiesDlg* styles = GetStylesPanel()) {
                ui->Enable(styles->IsCommandEnabled(id));
                return;
            }
            CGalleryPropertiesDlg* gallery = FindGalleryPanel();
            ui->Enable(gallery && gallery->IsCommandEnabled(id));
        });
    }
    // The object styles manager, then every view reloads the styles.
    map.OnCommand(ID_OBJECT_STYLES_MANAGER, [this] { OnObjectStylesManager(); });
    // No update handler is mapped with this one; OnStudioOptions itself checks for a document.
    map.OnCommand(ID_STUDIO_OPTIONS, [this] { OnStudioOptions(); });
    map.OnUpdate(ID_OBJECT_STYLES_MANAGER,
                 [this](CCmdUI* ui) { ui->Enable(dynamic_cast<DornelDoc*>(GetDocument()) != nullptr); });
    // The Styles tab's own sub-category command (the Gallery's has another
    // number).
    map.OnCommand(CStylesPropertiesDlg::ID_ADD_SUBCATEGORY, [this] {
        if (CStylesPropertiesDlg* styles = GetStylesPanel())
            styles->OnCommand(CStylesPropertiesDlg::ID_ADD_SUBCATEGORY);
    });
    map.OnUpdate(CStylesPropertiesDlg::ID_ADD_SUBCATEGORY, [this](CCmdUI* ui) {
        CStylesPropertiesDlg* styles = GetStylesPanel();
        ui->Enable(styles && styles->IsCommandEnabled(CStylesPropertiesDlg::ID_ADD_SUBCATEGORY));
    });
    // The Schemes tab's menu: the designer, after which the tab shows the
    // schemes again.
    map.OnCommand(CSchemesPropertiesDlg::ID_SCHEME_DESIGNER, [this] {
        if (CSchemesPropertiesDlg* schemes = GetSchemesPanel())
            schemes->OnSchemeDesigner();
    });
    map.OnUpdate(CSchemesPropertiesDlg::ID_SCHEME_DESIGNER, [this](CCmdUI* ui) {
        CSchemesPropertiesDlg* schemes = GetSchemesPanel();
        // Needs the designer's class as well as a view, since the designer is created by name and
        // may not be part of the program.
        ui->Enable(schemes && schemes->GetView() && CRuntimeClass::FromName("ColourSchemeDesignerRequest"));
    });
    // The Site tab's menu: the site structure and the master page manager,
    // as the tab's own buttons run them.
    for (const UINT id : {UINT(CSitePropertiesDlg::ID_SITE_STRUCTURE), UINT(CSitePropertiesDlg::ID_MASTER_MANAGER)}) {
        // The panel is looked up by its command number, so it need not be the current pane.
        map.OnCommand(id, [this, id] {
            if (CSitePropertiesDlg* site = GetSitePanel())
                site->OnCommand(id);
        });
        map.OnUpdate(id, [this, id](CCmdUI* ui) {
            CSitePropertiesDlg* site = GetSitePanel();
            ui->Enable(site && site->IsCommandEnabled(id));
        });
    }
    // The Colour tab's own menu: the palette and hexadecimal options.
    for (const UINT id : {UINT(CColourPropertiesDlg::ID_ADD_TO_PALETTE), UINT(CColourPropertiesDlg::ID_AUTO_ADD),
                          UINT(CColourPropertiesDlg::ID_HEXADECIMAL)}) {
        map.OnCommand(id, [this, id] {
            if (CColourPropertiesDlg* colour = GetColourPanel())
                colour->OnPanelCommand(id);
        });
        map.OnUpdate(id, [this, id](CCmdUI* ui) {
            CColourPropertiesDlg* colour = GetColourPanel();
            // The panel sets the item's state itself. Only a missing panel, or an id it does not
            // answer, is disabled here.
            if (!colour || !colour->OnUpdatePanelCommand(id, ui))
                ui->Enable(FALSE);
        });
    }

    // The tab group the menu was opened on.
    map.OnCommand(ID_COLLAPSE_SHED, [this] {
        // GetTabs is not tested again, because a pane can only have come from an existing tab
        // manager.
        if (DNDockPane* pane = GetCurrentPane())
            GetTabs()->CollapseShed(pane);
    });
    map.OnUpdate(ID_COLLAPSE_SHED, [this](CCmdUI* ui) {
        DNDockPane* pane = GetCurrentPane();
        // Collapse and expand are enabled by opposite tests, so just one of them is available for
        // a pane.
        ui->Enable(pane && !pane->IsCollapsed());
    });
    map.OnCommand(ID_EXPAND_SHED, [this] {
        if (DNDockPane* pane = GetCurrentPane())
            GetTabs()->ExpandShed(pane);
    });
    map.OnUpdate(ID_EXPAND_SHED, [this](CCmdUI* ui) {
        DNDockPane* pane = GetCurrentPane();
        ui->Enable(pane && pane->IsCollapsed());
    });
    map.OnCommand(ID_CLOSE_ALL_TABS, [this] {
        DNDockPane* pane = GetCurrentPane();
        if (!pane)
            return;
        // Hides every pane of the group, not only the current one. The layout is updated once,
        // after the last of them.
        for (DNDockPane* member : GetTabs()->GetShed(pane))
            member->SetVisible(false, true);
        GetTabs()->UpdateLayout();
    });
    map.OnUpdate(ID_CLOSE_ALL_TABS, [this](CCmdUI* ui) { ui->Enable(GetCurrentPane() != nullptr); });
    map.OnCommand(ID_TAB_HELP, [this] {
        DNDockPane* pane = GetCurrentPane();
        DornelApp* app = DornelApp::Get();
        // A help id of 0 means the pane has no topic; the update below disables the item by the
        // same test.
        if (pane && app && pane->GetHelpId() != 0)
            app->WinHelpInternal(pane->GetHelpId(), kHelpContext);
    });
    map.OnUpdate(ID_TAB_HELP, [this](CCmdUI* ui) {
        DNDockPane* pane = GetCurrentPane();
        ui->Enable(pane && pane->GetHelpId() != 0);
    });
}

// Searches by command number, whichever pane is current. The dynamic cast gives null if a panel of
// another class is found under that number.
CColourPropertiesDlg* DockTabCmdTarget::GetColourPanel() const
{
    TZDockTabManager* tabs = GetTabs();
    return tabs ? dynamic_cast<CColourPropertiesDlg*>(tabs->FindPanelByCommand(CColourPropertiesDlg::kCommandId))
                : nullptr;
}

CSchemesPropertiesDlg* DockTabCmdTarget::GetSchemesPanel() const
{
    TZDockTabManager* tabs = GetTabs();
    return tabs ? dynamic_cast<CSchemesPropertiesDlg*>(tabs->FindPanelByCommand(CSchemesPropertiesDlg::kCommandId))
                : nullptr;
}

CSitePropertiesDlg* DockTabCmdTarget::GetSitePanel() const
{
    TZDockTabManager* tabs = GetTabs();
    return tabs ? dynamic_cast<CSitePropertiesDlg*>(tabs->FindPanelByCommand(CSitePropertiesDlg::kCommandId))
                : nullptr;
}

// Null without a main frame, so the finders built on this one have to test the result.
TZDockTabManager* DockTabCmdTarget::GetTabs() const
{
    CMainFrame* frame = GetMainFrame();
    return frame ? frame->GetDockTabManager() : nullptr;
}

// Answers only when the current pane holds the gallery; FindGalleryPanel is the wider search.
CGalleryPropertiesDlg* DockTabCmdTarget::GetGalleryPanel() const
{
    DNDockPane* pane = GetCurrentPane();
    return pane ? dynamic_cast<CGalleryPropertiesDlg*>(pane->GetPanel()) : nullptr;
}

// Prefers the gallery on the current pane and only then looks one up by command number.
CGalleryPropertiesDlg* DockTabCmdTarget::FindGalleryPanel() const
{
    if (CGalleryPropertiesDlg* current = GetGalleryPanel())
        return current;
    TZDockTabManager* tabs = GetTabs();
    return tabs ? dynamic_cast<CGalleryPropertiesDlg*>(tabs->FindPanelByCommand(CGalleryPropertiesDlg::kCommandId))
                : nullptr;
}

// Looks at the current pane only. The shared category commands depend on that: a wider search here
// would take them away from the gallery whenever a Styles tab exists.
CStylesPropertiesDlg* DockTabCmdTarget::GetStylesPanel() const
{
    DNDockPane* pane = GetCurrentPane();
    return pane ? dynamic_cast<CStylesPropertiesDlg*>(pane->GetPanel()) : nullptr;
}

// The cast accepts any panel derived from the swatches dialog, so one set of commands serves
// several tabs.
DNDockDialogSwatches* DockTabCmdTarget::GetSwatchesPanel() const
{
    DNDockPane* pane = GetCurrentPane();
    return pane ? dynamic_cast<DNDockDialogSwatches*>(pane->GetPanel()) : nullptr;
}

DNDockPane* DockTabCmdTarget::GetCurrentPane() const
{
    TZDockTabManager* tabs = GetTabs();
    return tabs ? tabs->GetCurrentPane() : nullptr;
}

// An empty result means the id is no font-list category; both callers test for it before they
// touch the settings.
CString DockTabCmdTarget::FontListSetting(UINT id)
{
    switch (id) {
    case ID_FONTLIST_FAVOURITES:
        return CString(u"FontList Favourites");
    case ID_FONTLIST_MRU:
        return CString(u"FontList MRU");
    case ID_FONTLIST_WEBSAFE:
        return CString(u"FontList Websafe");
    default:
        return CString();
    }
}

void DockTabCmdTarget::OnStudioOptions()
{
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (!document)
        return;
    // The view is optional: without one the dialog is opened with no ruler manager.
    auto* view = dynamic_cast<DornelView*>(GetView());
    // The box for new documents is not this command's to act on.
    OptionsManager dialog(document, view ? view->GetRulerManager() : nullptr, OptionsManager::IDD_STUDIO);
    dialog.DoModal();
}

void DockTabCmdTarget::OnObjectStylesManager()
{
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (!document)
        return;
    CView* view = GetView();
    QWidget* page = view ? view->GetWidget() : nullptr;
    {
        // The inner block destroys the manager before the views are told to reload. The dialog's
        // parent is the top-level window around the page, or none without a view.
        ObjectStylesManager manager(document, page ? page->window() : nullptr);
        manager.DoModal();
    }
    // Sent whatever way the dialog was closed. The null sender means that no view is left out.
    document->UpdateAllViews(nullptr, kStylesReloadHint, nullptr);
}

bool DockTabCmdTarget::OnFontList(UINT id)
{
    const CString key = FontListSetting(id);
    AppAttributesMgr* settings = GetAppAttributes();
    // An unknown id or missing settings is answered with false, and nothing is stored.
    if (key.IsEmpty() || !settings)
        return false;
    // Read as the menu shows it: a category never stored shows as chosen,
    // so its first use takes it off.
    settings->Set(key, GetNumber(key, kShownWhenUnset) == 0 ? 1 : 0);
    // The list is filled again only after the new value is stored, as it would otherwise still
    // show the old choice. Without a font panel the setting alone changes. For a category never
    // stored, the first use reads 2 and stores 0, and the second stores 1.
    if (TZDockTabManager* tabs = GetTabs())
        if (auto* fonts = dynamic_cast<CFontPropertiesDlg*>(tabs->FindPanelByCommand(CFontPropertiesDlg::kCommandId)))
            fonts->GetFontList()->Populate();
    return true;
}

void DockTabCmdTarget::OnUpdateFontList(CCmdUI* ui)
{
    const CString key = FontListSetting(ui->m_nID);
    if (key.IsEmpty()) {
        ui->Enable(FALSE);
        return;
    }
    // A category never stored shows as chosen.
    ui->Enable(TRUE);
    // Uses the same fallback as OnFontList. With different ones, the first click on a category
    // never stored could leave the check mark as it was.
    ui->SetCheck(GetNumber(key, kShownWhenUnset) != 0 ? 1 : 0);
}
