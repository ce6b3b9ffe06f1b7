#include "web/sitemanager/WebResourceListItemPopupRolloverResource.h"

#include "commands/CmdTransaction.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "web/objects/PopupRolloverDrawObject.h"
#include "web/objects/PopupRolloverEditCmd.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/sitemanager/WebResourceVisitor.h"

IMPLEMENT_DYNAMIC(WebResourceListItemPopupRolloverResource, WebResourceListItemObjectResource)

WebResourceListItemPopupRolloverResource::WebResourceListItemPopupRolloverResource(DornelDoc* document,
                                                                                   PopupRolloverObject* rollover,
                                                                                   int state)
    : WebResourceListItemObjectResource(document, rollover, state, IdsUsageNormal), m_pRollover(rollover)
{
}

VorelGDI::DocResource* WebResourceListItemPopupRolloverResource::GetResource() const
{
    if (!m_pRollover)
        return nullptr;
    return GetIndex() == 1 ? m_pRollover->GetPopupDrawObject().GetPopupResource() : m_pRollover->GetPopupResource();
}

void WebResourceListItemPopupRolloverResource::Replace(CmdTransaction& transaction,
                                                       VorelGDI::DocResource* resource, WebResourceVisitor& visitor)
{
    RunOnObject(transaction, new PopupRolloverEditCmd(GetIndex(), Kernel::CPtr<VorelGDI::DocResource>(resource)));
    visitor.AddRow(new WebResourceListItemPopupRolloverResource(GetDocument(), m_pRollover, GetIndex()));
}

bool WebResourceListItemPopupRolloverResource::CanResample() const
{
    return dynamic_cast<VorelGDI::BitmapResource*>(GetResource()) != nullptr;
}

bool WebResourceListItemPopupRolloverResource::GetPlacedSize(int& width, int& height) const
{
    width = height = 0;
    if (!m_pRollover)
        return false;
    DrawObject* shown = GetIndex() == 1 ? static_cast<DrawObject*>(&m_pRollover->GetPopupDrawObject())
                                        : static_cast<DrawObject*>(m_pRollover);
    const VCRect box = shown->GetBBox(true);
    width = box.Width();
    height = box.Height();
    return true;
}
