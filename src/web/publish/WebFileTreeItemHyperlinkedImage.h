#pragma once

#include "web/publish/WebFileTreeItemHyperlink.h"

class DrawObject;

// The picture an object's image link publishes under a name of its own.
class WebFileTreeItemHyperlinkedImage : public WebFileTreeItemHyperlink
{
    DECLARE_DYNAMIC(WebFileTreeItemHyperlinkedImage)

public:
    static constexpr UINT IdsDescription = 6250;

    WebFileTreeItemHyperlinkedImage(DornelDoc* document, DrawObject* object);

    Hyperlink* GetHyperlink() const override;
    CString GetDescription() const override;
    void GetAllowedExtensions(CString& list, CString& defaultExtension) const override;

private:
    DrawObject* m_pObject;
};
