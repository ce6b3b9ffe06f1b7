/*
 * Row with the fixed name robots.txt; the edit action is built from the document, as no page or
 * drawing object stands behind the file.
 */
#include "web/publish/WebFileTreeItemRobot.h"

#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandRobotsFile.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemRobot, WebFileTreeItemFixed)

WebFileTreeItemRobot::WebFileTreeItemRobot(DornelDoc* document)
    : WebFileTreeItemFixed(document, CString(u"robots.txt"))
{
    SetEditAction(new WebEditCommandRobotsFile(document));
}

CString WebFileTreeItemRobot::GetDescription() const
{
    return LoadResString(IdsDescription);
}
