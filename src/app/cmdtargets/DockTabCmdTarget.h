#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

class CCmdUI;

// The commands of the studio tabs' menus: the settings they toggle and the
// font-list categories. The commands that act on a tab group or on the
// active panel need the studio's docked panels, which are not built yet:
// they are disabled.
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
    };

    DockTabCmdTarget();

    // The setting behind a font-list category; empty for another id.
    static CString FontListSetting(UINT id);

private:
    bool OnFontList(UINT id);
    void OnUpdateFontList(CCmdUI* ui);
};
