#pragma once

#include "web/sitemanager/WebResourceListItemPicObject.h"

class BitmapObject;

// A bitmap picture placed on a page (not inline in text); it can be resampled.
class WebResourceListItemBitmapObject : public WebResourceListItemPicObject
{
    DECLARE_DYNAMIC(WebResourceListItemBitmapObject)

public:
    WebResourceListItemBitmapObject(DornelDoc* document, BitmapObject* object);

    bool CanResample() const override { return true; }

protected:
    WebResourceListItem* MakeFresh() const override;
};
