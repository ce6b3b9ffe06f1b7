#pragma once

#include "web/sitemanager/WebResourceListItemPicObject.h"

class MetaFileObject;

// A metafile picture placed on a page.
class WebResourceListItemMetaFileObject : public WebResourceListItemPicObject
{
    DECLARE_DYNAMIC(WebResourceListItemMetaFileObject)

public:
    WebResourceListItemMetaFileObject(DornelDoc* document, MetaFileObject* object);

protected:
    WebResourceListItem* MakeFresh() const override;
};
