#include "web/sitemanager/WebResourceListItemRolloverResource.h"

#include "commands/CmdTransaction.h"
#include "model/resources/FileResource.h"
#include "web/objects/RolloverEditCmd.h"
#include "web/objects/RolloverObject.h"
#include "web/sitemanager/WebResourceVisitor.h"

IMPLEMENT_DYNAMIC(WebResourceListItemRolloverResource, WebResourceListItemObjectResource)

WebResourceListItemRolloverResource::WebResourceListItemRolloverResource(DornelDoc* document, RolloverObject* object, int state)
    : WebResourceListItemObjectResource(document, object, state, IdsUsage), m_pRollover(object)
{
}

VorelGDI::DocResource* WebResourceListItemRolloverResource::GetResource() const
{
    return GetRollover() ? GetRollover()->GetStateResource(GetIndex()) : nullptr;
}

void WebResourceListItemRolloverResource::Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource, WebResourceVisitor& visitor)
{
    RunOnObject(transaction, new RolloverEditCmd(GetIndex(), Kernel::CPtr<VorelGDI::DocResource>(resource)));
    visitor.AddRow(new WebResourceListItemRolloverResource(GetDocument(), m_pRollover, GetIndex()));
}
