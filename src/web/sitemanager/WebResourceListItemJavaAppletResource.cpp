#include "web/sitemanager/WebResourceListItemJavaAppletResource.h"

#include "commands/CmdTransaction.h"
#include "model/resources/FileResource.h"
#include "web/objects/JavaAppletEditCmd.h"
#include "web/objects/JavaAppletObject.h"
#include "web/sitemanager/WebResourceVisitor.h"

IMPLEMENT_DYNAMIC(WebResourceListItemJavaAppletResource, WebResourceListItemObjectResource)

WebResourceListItemJavaAppletResource::WebResourceListItemJavaAppletResource(DornelDoc* document, JavaAppletObject* object, int index)
    : WebResourceListItemObjectResource(document, object, index, IdsUsage), m_pApplet(object)
{
}

VorelGDI::DocResource* WebResourceListItemJavaAppletResource::GetResource() const
{
    return ListEntry(GetApplet() ? &GetApplet()->GetJavaResources() : nullptr, GetIndex());
}

void WebResourceListItemJavaAppletResource::Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource, WebResourceVisitor& visitor)
{
    if (dynamic_cast<FileResource*>(resource))
        RunOnObject(transaction, new JavaAppletEditCmd(GetIndex(), Kernel::CPtr<VorelGDI::DocResource>(resource)));
    visitor.AddRow(new WebResourceListItemJavaAppletResource(GetDocument(), m_pApplet, GetIndex()));
}
