#include "web/sitemanager/WebResourceListItemMetaFileObject.h"

#include "model/pictures/MetaFileObject.h"

IMPLEMENT_DYNAMIC(WebResourceListItemMetaFileObject, WebResourceListItemPicObject)

WebResourceListItemMetaFileObject::WebResourceListItemMetaFileObject(DornelDoc* document,
                                                                     MetaFileObject* object)
    : WebResourceListItemPicObject(document, object)
{
}

WebResourceListItem* WebResourceListItemMetaFileObject::MakeFresh() const
{
    return new WebResourceListItemMetaFileObject(GetDocument(), static_cast<MetaFileObject*>(GetObject()));
}
