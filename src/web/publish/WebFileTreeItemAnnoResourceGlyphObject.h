#pragma once

#include "platform/story/text/CLogPos.h"
#include "web/publish/WebFileTreeItemNamedResource.h"

class DrawObject;

// One resource of the HTML code of an object placed inline in text.
class WebFileTreeItemAnnoResourceGlyphObject : public WebFileTreeItemNamedResource
{
    DECLARE_DYNAMIC(WebFileTreeItemAnnoResourceGlyphObject)

public:
    static constexpr UINT IdsDescription = 6010;

    WebFileTreeItemAnnoResourceGlyphObject(DornelDoc* document, const Story::CLogPos& position,
                                           DrawObject* object, int index);

    CString GetDescription() const override;

private:
    DrawObject* m_pObject;
};
