#include "app/cmdtargets/TableCmdTarget.h"

#include "app/cmdtargets/ToolByName.h"

IMPLEMENT_DYNCREATE(TableCmdTarget, BaseCmdTarget)

namespace {

struct TableToolChoice
{
    UINT id;
    const char* className;
};

// The creative table and the flyout make their kind of table with the one
// plain table tool.
constexpr TableToolChoice kChoices[] = {
    {35105, "TableTool"},
    {35230, "TableTool"},
    {35134, "TableTool"},
    {34569, "HtmlTableTool"},
    {35145, "HtmlTableTool"},
    {35130, "CalendarCreateTool"},
    {35139, "DatabaseTableObjectCreateTool"},
};

} // namespace

TableCmdTarget::TableCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    for (const TableToolChoice& choice : kChoices) {
        map.OnCommand(choice.id, [this, name = choice.className] { ToolByName::Choose(GetView(), name); });
        map.OnUpdate(choice.id,
                     [this, name = choice.className](CCmdUI* ui) { ToolByName::Update(ui, GetView(), name); });
    }
}
