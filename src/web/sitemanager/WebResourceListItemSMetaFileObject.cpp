#include "web/sitemanager/WebResourceListItemSMetaFileObject.h"

#include "model/pictures/SMetaFileObject.h"

IMPLEMENT_DYNAMIC(WebResourceListItemSMetaFileObject, WebResourceListItemPicObject)

WebResourceListItemSMetaFileObject::WebResourceListItemSMetaFileObject(DornelDoc* document,
                                                                       SMetaFileObject* object)
    : WebResourceListItemPicObject(document, object)
{
}

WebResourceListItem* WebResourceListItemSMetaFileObject::MakeFresh() const
{
    return new WebResourceListItemSMetaFileObject(GetDocument(), static_cast<SMetaFileObject*>(GetObject()));
}
