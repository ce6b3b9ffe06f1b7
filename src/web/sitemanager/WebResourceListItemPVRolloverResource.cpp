#include "web/sitemanager/WebResourceListItemPVRolloverResource.h"

#include "commands/CmdTransaction.h"
#include "model/resources/FileResource.h"
#include "web/objects/PVRolloverEditCmd.h"
#include "web/objects/PVRolloverObject.h"
#include "web/sitemanager/WebResourceVisitor.h"

IMPLEMENT_DYNAMIC(WebResourceListItemPVRolloverResource, WebResourceListItemObjectResource)

WebResourceListItemPVRolloverResource::WebResourceListItemPVRolloverResource(DornelDoc* document, PVRolloverObject* object, int index)
    : WebResourceListItemObjectResource(document, object, index, IdsUsage), m_pRollover(object)
{
}

VorelGDI::DocResource* WebResourceListItemPVRolloverResource::GetResource() const
{
    return ListEntry(GetRollover() ? &GetRollover()->GetRolloverResources() : nullptr, GetIndex());
}

void WebResourceListItemPVRolloverResource::Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource, WebResourceVisitor& visitor)
{
    if (dynamic_cast<FileResource*>(resource))
        RunOnObject(transaction, new PVRolloverEditCmd(GetIndex(), Kernel::CPtr<VorelGDI::DocResource>(resource)));
    visitor.AddRow(new WebResourceListItemPVRolloverResource(GetDocument(), m_pRollover, GetIndex()));
}
