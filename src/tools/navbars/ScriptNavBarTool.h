#pragma once

#include "tools/SelectTool.h"

// The pointer tool while a single script navigation bar is selected: the
// bar's edit commands on the context toolbar (the template authors' ones
// too in wizard mode) and the bar's own context menu. Everything else is
// the pointer tool's.
class ScriptNavBarTool : public SelectTool
{
    DECLARE_DYNCREATE(ScriptNavBarTool)

public:
    ScriptNavBarTool();
    ~ScriptNavBarTool() override;

    // The commands the toolbar shows, in order.
    static std::vector<UINT> GetContextCommands(bool wizardMode);

    void BuildContextToolbar() override;
    // "TessaryScriptNavBar", without its custom-tree item for a bar whose
    // navigation is not a custom tree; none when the menu is not there.
    QMenu* GetContextMenu(CPoint& client) override;
};
