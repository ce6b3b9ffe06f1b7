/*
 * Lists a bitmap placed on a page, leaving nearly everything to the picture row it derives from.
 */
#include "web/sitemanager/WebResourceListItemBitmapObject.h"

#include "model/pictures/BitmapObject.h"

IMPLEMENT_DYNAMIC(WebResourceListItemBitmapObject, WebResourceListItemPicObject)

WebResourceListItemBitmapObject::WebResourceListItemBitmapObject(DornelDoc* document, BitmapObject* object)
    : WebResourceListItemPicObject(document, object)
{
}

WebResourceListItem* WebResourceListItemBitmapObject::MakeFresh() const
{
    // The downcast relies on the constructor, which accepts nothing but a BitmapObject.
    return new WebResourceListItemBitmapObject(GetDocument(), static_cast<BitmapObject*>(GetObject()));
}
