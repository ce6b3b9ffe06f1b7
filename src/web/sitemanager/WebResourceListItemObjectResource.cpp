#include "web/sitemanager/WebResourceListItemObjectResource.h"

#include "commands/CmdTransaction.h"
#include "commands/SelectionCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/resources/FileResourceList.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitemanager/WebResourceListItemAnnoResource.h"

IMPLEMENT_DYNAMIC(WebResourceListItemObjectResource, WebResourceListItem)

WebResourceListItemObjectResource::WebResourceListItemObjectResource(DornelDoc* document, DrawObject* object,
                                                                     int index, UINT usageId)
    : WebResourceListItem(document), m_pObject(object), m_nIndex(index), m_nUsageId(usageId)
{
    SetEditAction(new WebEditCommandDrawObject(object));
}

bool WebResourceListItemObjectResource::IsSameAs(const WebResourceListItem* other) const
{
    const auto* same = dynamic_cast<const WebResourceListItemObjectResource*>(other);
    return IsSameBase(other) && same && same->m_pObject == m_pObject && same->m_nIndex == m_nIndex;
}

CString WebResourceListItemObjectResource::OwnerNameOf(DrawObject* object)
{
    if (!object)
        return CString();
    if (const DrawObjectAnnotations* owner = DrawObjectAnnotations::Of(object))
        return WebResourceListItemAnnoResource::OwnerNameOf(*owner);
    return object->GetDescription();
}

void WebResourceListItemObjectResource::GetUsage(CString& usage) const
{
    usage.Format(LoadResString(GetUsageId()), OwnerNameOf(m_pObject));
}

bool WebResourceListItemObjectResource::IsOnSpread(const Spread* spread) const
{
    return spread && SpreadOf(m_pObject) == spread;
}

Spread* WebResourceListItemObjectResource::GetSpread() const
{
    return SpreadOf(m_pObject);
}

void WebResourceListItemObjectResource::RunOnObject(CmdTransaction& transaction, SelectionCmd* command) const
{
    Kernel::CPtr<SelectionCmd> held(command);
    if (!m_pObject)
        return;
    Selection selection(transaction.GetDocument(), m_pObject);
    transaction.DoSelectionCmd(held, &selection);
}

VorelGDI::DocResource* WebResourceListItemObjectResource::ListEntry(const FileResourceList* list, int index)
{
    if (!list || index < 0 || index >= list->GetSize())
        return nullptr;
    return list->GetAt(index).get();
}
