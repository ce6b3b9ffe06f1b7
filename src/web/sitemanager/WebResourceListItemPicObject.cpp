#include "web/sitemanager/WebResourceListItemPicObject.h"

#include "commands/CmdTransaction.h"
#include "commands/shapes/ReplacePicResourceCmd.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/pictures/PictureObject.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitemanager/WebResourceVisitor.h"

IMPLEMENT_DYNAMIC(WebResourceListItemPicObject, WebResourceListItem)

WebResourceListItemPicObject::WebResourceListItemPicObject(DornelDoc* document, PictureObject* object)
    : WebResourceListItem(document), m_pObject(object)
{
    SetEditAction(new WebEditCommandDrawObject(object));
}

VorelGDI::DocResource* WebResourceListItemPicObject::GetResource() const
{
    return m_pObject ? m_pObject->GetResource() : nullptr;
}

bool WebResourceListItemPicObject::IsSameAs(const WebResourceListItem* other) const
{
    const auto* picture = dynamic_cast<const WebResourceListItemPicObject*>(other);
    return IsSameBase(other) && picture && picture->m_pObject == m_pObject;
}

void WebResourceListItemPicObject::GetUsage(CString& usage) const
{
    usage.Format(LoadResString(IdsUsage), m_pObject ? m_pObject->GetDescription() : CString());
}

bool WebResourceListItemPicObject::GetPlacedSize(int& width, int& height) const
{
    width = height = 0;
    if (!m_pObject)
        return false;
    const VCRect box = m_pObject->GetBBox(true);
    width = box.Width();
    height = box.Height();
    return true;
}

void WebResourceListItemPicObject::Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                                           WebResourceVisitor& visitor)
{
    Selection selection(transaction.GetDocument(), m_pObject);
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ReplacePicResourceCmd(resource)), &selection);
    visitor.AddRow(MakeFresh());
}

bool WebResourceListItemPicObject::IsOnSpread(const Spread* spread) const
{
    return spread && SpreadOf(m_pObject) == spread;
}

Spread* WebResourceListItemPicObject::GetSpread() const
{
    return SpreadOf(m_pObject);
}

DrawObject* WebResourceListItemPicObject::GetDisplayObject() const
{
    return m_pObject;
}
