/*
 * Makes a row for one of the extra files in an applet's resource list. Rows of the same applet
 * share the output file of its class, so it is the resource chosen by index that tells them apart
 * when rows are compared.
 */
#include "web/publish/WebFileTreeItemJavaAppletResource.h"

#include "model/resources/FileResource.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/objects/JavaAppletObject.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemJavaAppletResource, WebFileTreeItemNamedResource)

namespace {

// Turns an index into a resource, giving null for a missing applet or an index outside the list:
// with three resources, 0 to 2 are valid and 3 gives null. The constructor can thus call it before
// anything has been checked.
VorelGDI::DocResource* ResourceOf(JavaAppletObject* applet, int index)
{
    if (!applet || index < 0 || index >= applet->GetJavaResources().GetSize())
        return nullptr;
    return applet->GetJavaResources()[index].get();
}

} // namespace

WebFileTreeItemJavaAppletResource::WebFileTreeItemJavaAppletResource(DornelDoc* document,
                                                                     JavaAppletObject* applet, int index)
    : WebFileTreeItemNamedResource(document,
                                   applet ? &applet->GetClassResourcePair().GetOutputFile() : nullptr,
                                   ResourceOf(applet, index)),
      m_pApplet(applet), m_nIndex(index)
{
    SetEditAction(new WebEditCommandDrawObject(applet));
}

CString WebFileTreeItemJavaAppletResource::GetDescription() const
{
    CString text;
    text.Format(LoadResString(IdsDescription), m_pApplet ? m_pApplet->GetDescription() : CString());
    return text;
}
