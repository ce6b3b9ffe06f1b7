#include "web/sitemanager/WebResourceListItemEPSObject.h"

#include "model/pictures/EPSObject.h"

IMPLEMENT_DYNAMIC(WebResourceListItemEPSObject, WebResourceListItemPicObject)

WebResourceListItemEPSObject::WebResourceListItemEPSObject(DornelDoc* document, EPSObject* object)
    : WebResourceListItemPicObject(document, object)
{
}

WebResourceListItem* WebResourceListItemEPSObject::MakeFresh() const
{
    return new WebResourceListItemEPSObject(GetDocument(), static_cast<EPSObject*>(GetObject()));
}
