/*
 * Declares a hyperlink row backed by one object, which it points to without owning and which may
 * be null.
 */
#pragma once

#include "web/publish/WebFileTreeItemHyperlink.h"

class DrawObject;

// The page an inline frame shows.
class WebFileTreeItemIFrame : public WebFileTreeItemHyperlink
{
    DECLARE_DYNAMIC(WebFileTreeItemIFrame)

public:
    static constexpr UINT IdsDescription = 5081;

    WebFileTreeItemIFrame(DornelDoc* document, DrawObject* object);

    Hyperlink* GetHyperlink() const override;
    CString GetDescription() const override;

private:
    DrawObject* m_pObject;
};
