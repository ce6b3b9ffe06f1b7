#pragma once

#include "web/sitemanager/WebResourceListItemPicObject.h"

class EPSObject;

// An EPS picture.
class WebResourceListItemEPSObject : public WebResourceListItemPicObject
{
    DECLARE_DYNAMIC(WebResourceListItemEPSObject)

public:
    WebResourceListItemEPSObject(DornelDoc* document, EPSObject* object);

protected:
    WebResourceListItem* MakeFresh() const override;
};
