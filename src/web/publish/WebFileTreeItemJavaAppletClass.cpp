/*
 * Builds a row for an applet's class from the output file of its class resource pair and the
 * applet's resource. The resource is passed on as a plain pointer, so something other than the row
 * must keep it alive. With no applet both are null, and the row has an empty name and matches no
 * other.
 */
#include "web/publish/WebFileTreeItemJavaAppletClass.h"

#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/DocResource.h"
#include "platform/mfc/StringFormat.h"
#include "web/objects/JavaAppletObject.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemJavaAppletClass, WebFileTreeItemNamedResource)

WebFileTreeItemJavaAppletClass::WebFileTreeItemJavaAppletClass(DornelDoc* document, JavaAppletObject* applet)
    : WebFileTreeItemNamedResource(document,
                                   applet ? &applet->GetClassResourcePair().GetOutputFile() : nullptr,
                                   applet ? applet->GetResource().get() : nullptr),
      m_pApplet(applet)
{
    SetEditAction(new WebEditCommandDrawObject(applet));
}

CString WebFileTreeItemJavaAppletClass::GetDescription() const
{
    CString text;
    text.Format(LoadResString(IdsDescription), m_pApplet ? m_pApplet->GetDescription() : CString());
    return text;
}
