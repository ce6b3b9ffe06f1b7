#pragma once

#include "web/publish/WebFileTreeItemNamedResource.h"

class DrawObject;
class HTMLAnnotationListOwner;

// A file an object's or a table cell's HTML code carries.
class WebFileTreeItemAnnoResource : public WebFileTreeItemNamedResource
{
    DECLARE_DYNAMIC(WebFileTreeItemAnnoResource)

public:
    static constexpr UINT IdsDescription = 6010;

    WebFileTreeItemAnnoResource(DornelDoc* document, DrawObject* object, HTMLAnnotationListOwner* owner,
                                int index);

    CString GetDescription() const override;

private:
    HTMLAnnotationListOwner* m_pOwner;
};
