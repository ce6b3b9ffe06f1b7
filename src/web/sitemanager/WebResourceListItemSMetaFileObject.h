#pragma once

#include "web/sitemanager/WebResourceListItemPicObject.h"

class SMetaFileObject;

// A picture in the program's own metafile kind.
class WebResourceListItemSMetaFileObject : public WebResourceListItemPicObject
{
    DECLARE_DYNAMIC(WebResourceListItemSMetaFileObject)

public:
    WebResourceListItemSMetaFileObject(DornelDoc* document, SMetaFileObject* object);

protected:
    WebResourceListItem* MakeFresh() const override;
};
