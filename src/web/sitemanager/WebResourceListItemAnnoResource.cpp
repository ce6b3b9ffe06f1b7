/*
 * Lists a file attached to the HTML code of an object or of a part of it such as a table cell. Two
 * pointers work together: the annotation owner holds the resource list that the index refers to,
 * while the draw object gives the spread and the selection. Resources are fetched from the owner
 * on demand, so the row follows a change made by the replace command.
 */
#include "web/sitemanager/WebResourceListItemAnnoResource.h"

#include "commands/CmdTransaction.h"
#include "commands/pages/EditObjectResourcesCmd.h"
#include "model/DrawObject.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HTMLAnnotationListOwner.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandEditHTML.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitemanager/WebResourceVisitor.h"

IMPLEMENT_DYNAMIC(WebResourceListItemAnnoResource, WebResourceListItem)

WebResourceListItemAnnoResource::WebResourceListItemAnnoResource(DornelDoc* document, DrawObject* object,
                                                                 HTMLAnnotationListOwner* owner, int index)
    : WebResourceListItem(document), m_pObject(object), m_pOwner(owner), m_nIndex(index)
{
    // The action needs the object as well as the owner's node, since the owner may be just a part
    // of the object.
    SetEditAction(new WebEditCommandEditHTML(object, DrawObjectAnnotations::NodeOf(owner)));
}

CString WebResourceListItemAnnoResource::OwnerNameOf(const HTMLAnnotationListOwner& owner)
{
    // The owner's description already ends in its HTML id when it has one.
    CString name;
    owner.GetAnnotationOwnerDescription(name);
    return name;
}

VorelGDI::DocResource* WebResourceListItemAnnoResource::GetResource() const
{
    const ResourceOutputPair* pair = m_pOwner ? m_pOwner->GetResource(m_nIndex) : nullptr;
    // An index without an entry and an entry without a resource both come out as null.
    return pair ? pair->GetResource().get() : nullptr;
}

bool WebResourceListItemAnnoResource::IsSameAs(const WebResourceListItem* other) const
{
    const auto* code = dynamic_cast<const WebResourceListItemAnnoResource*>(other);
    // The index is needed because one owner may carry the same file twice: entries 0 and 1 would
    // then share class, resource and usage text, and pass the base test.
    return IsSameBase(other) && code && code->m_pOwner == m_pOwner && code->m_nIndex == m_nIndex;
}

void WebResourceListItemAnnoResource::GetUsage(CString& usage) const
{
    usage.Format(LoadResString(IdsUsage), m_pOwner ? OwnerNameOf(*m_pOwner) : CString());
}

void WebResourceListItemAnnoResource::Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                                              WebResourceVisitor& visitor)
{
    // The cast fails for null as well as for other resource types. In that case no command runs,
    // but the visitor still gets a row, which shows the old resource.
    if (m_pOwner && dynamic_cast<FileResource*>(resource))
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
            new EditObjectResourcesCmd(*m_pOwner, m_nIndex, Kernel::CPtr<VorelGDI::DocResource>(resource))));
    visitor.AddRow(new WebResourceListItemAnnoResource(GetDocument(), m_pObject, m_pOwner, m_nIndex));
}

bool WebResourceListItemAnnoResource::IsOnSpread(const Spread* spread) const
{
    return spread && SpreadOf(m_pObject) == spread;
}

Spread* WebResourceListItemAnnoResource::GetSpread() const
{
    return SpreadOf(m_pObject);
}
