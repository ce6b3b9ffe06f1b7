/*
 * Declares a hyperlink row that stores an object pointer and reaches the link through it whenever
 * asked, instead of keeping the link itself.
 */
#pragma once

#include "web/publish/WebFileTreeItemHyperlink.h"

class DrawObject;

// A file an object links to.
class WebFileTreeItemHyperlinkedFile : public WebFileTreeItemHyperlink
{
    DECLARE_DYNAMIC(WebFileTreeItemHyperlinkedFile)

public:
    static constexpr UINT IdsDescription = 6249;

    WebFileTreeItemHyperlinkedFile(DornelDoc* document, DrawObject* object);

    Hyperlink* GetHyperlink() const override;
    CString GetDescription() const override;

private:
    DrawObject* m_pObject;
};
