#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

class CCmdUI;
class CGalleryPropertiesDlg;
class DNDockDialogSwatches;
class CColourPropertiesDlg;
class CSchemesPropertiesDlg;
class CSitePropertiesDlg;
class CStylesPropertiesDlg;
class DNDockPane;
class TZDockTabManager;

// The commands of the studio tabs' menus: the tab group's collapse, expand,
// close and help, the settings they toggle and the font-list categories.
class DockTabCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(DockTabCmdTarget)

public:
    enum : UINT
    {
        ID_PORTFOLIO_CONFIRM_DELETE = 34161,
        ID_PORTFOLIO_PROMPT_RENAME = 34163,
        ID_PREVIEW_FONT = 34470,
        ID_PREVIEW_STYLE = 35123,
        ID_FONTLIST_FAVOURITES = 34087,
        ID_FONTLIST_MRU = 34088,
        ID_FONTLIST_WEBSAFE = 34089,
        ID_CLOSE_ALL_TABS = 34164,
        ID_COLLAPSE_SHED = 34165,
        ID_EXPAND_SHED = 31359,
        ID_TAB_HELP = 2053,
        ID_OBJECT_STYLES_MANAGER = 34189,
        ID_STUDIO_OPTIONS = 34167,
    };

    DockTabCmdTarget();

    // The setting behind a font-list category; empty for another id.
    static CString FontListSetting(UINT id);

private:
    TZDockTabManager* GetTabs() const;
    CColourPropertiesDlg* GetColourPanel() const;
    CSchemesPropertiesDlg* GetSchemesPanel() const;
    CSitePropertiesDlg* GetSitePanel() const;
    // The front pane of the tab group the commands act on, or null.
    DNDockPane* GetCurrentPane() const;
    // The Swatches panel when the tab menu was opened on its tab.
    DNDockDialogSwatches* GetSwatchesPanel() const;
    // The Gallery panel the tab menu was opened on; Find also takes the
    // panel wherever it is.
    CGalleryPropertiesDlg* GetGalleryPanel() const;
    CGalleryPropertiesDlg* FindGalleryPanel() const;
    // The Styles panel when the tab menu was opened on its tab: the
    // category commands are its own then.
    CStylesPropertiesDlg* GetStylesPanel() const;
    void OnObjectStylesManager();
    void OnStudioOptions();
    bool OnFontList(UINT id);
    void OnUpdateFontList(CCmdUI* ui);
};
