#include "web/publish/WebFileTreeItemRobot.h"

#include "model/webinfo/WebEditCommand.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemRobot, WebFileTreeItemFixed)

WebFileTreeItemRobot::WebFileTreeItemRobot(DornelDoc* document)
    : WebFileTreeItemFixed(document, CString(u"robots.txt"))
{
    SetEditAction(new WebEditCommand(WebEditCommand::SiteProperties));
}

CString WebFileTreeItemRobot::GetDescription() const
{
    return LoadResString(IdsDescription);
}
