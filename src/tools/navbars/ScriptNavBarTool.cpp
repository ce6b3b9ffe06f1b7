/*
 * Offers the edit commands of a selected script navigation bar on the context toolbar and in a
 * context menu. The toolbar's list depends on wizard mode, and the menu on the bar's factory type.
 */
#include "tools/navbars/ScriptNavBarTool.h"

#include <QMenu>

#include "app/DornelApp.h"
#include "app/view/DornelView.h"
#include "tools/ContextMenuItems.h"
#include "web/navbars/ScriptNavBarObject.h"

IMPLEMENT_DYNCREATE(ScriptNavBarTool, SelectTool)

namespace {
constexpr UINT kEditNavBar = 34263;
constexpr UINT kEditCustomTree = 35475;
constexpr UINT kEditStyle = 34264;
constexpr UINT kWizardEditStyle = 35493;
constexpr UINT kWizardEditNavBar = 31410;
constexpr UINT kRefreshPreview = 35494;
constexpr UINT kLetExceptionsThrough = 35495;
} // namespace

ScriptNavBarTool::ScriptNavBarTool() = default;

ScriptNavBarTool::~ScriptNavBarTool() = default;

std::vector<UINT> ScriptNavBarTool::GetContextCommands(bool wizardMode)
{
    std::vector<UINT> commands = {kEditNavBar, kEditCustomTree, kEditStyle};
    if (wizardMode)
        commands.insert(commands.end(), {kWizardEditStyle, kWizardEditNavBar, kRefreshPreview, kLetExceptionsThrough});
    return commands;
}

void ScriptNavBarTool::BuildContextToolbar()
{
    // A rebuild starts from an empty toolbar, so commands do not pile up.
    ClearContextToolbar();
    const DornelApp* app = DornelApp::Get();
    // Without an application object the short list of three is used.
    for (const UINT id : GetContextCommands(app && app->IsWizardMode()))
        AddContextControl(id);
}

QMenu* ScriptNavBarTool::GetContextMenu(CPoint&)
{
    DornelView* view = GetDornelView();
    QMenu* menu = view ? view->GetDefaultContextMenu(CString(u"TessaryScriptNavBar")) : nullptr;
    if (!menu)
        return NoContextMenu();
    // When the cast gives null, the menu keeps its custom-tree item.
    auto* bar = dynamic_cast<ScriptNavBarObject*>(GetSingleSelectedObject());
    if (bar && bar->GetFactoryType() != NavBarObject::Custom)
        ContextMenuItems::Remove(*menu, kEditCustomTree);
    return menu;
}
