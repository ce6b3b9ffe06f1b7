#pragma once

#include "web/publish/WebFileTreeItemHyperlink.h"

class WebFormObject;

// The file a form's visitors are sent to once they have submitted it.
class WebFileTreeItemWebFormRedirectLink : public WebFileTreeItemHyperlink
{
    DECLARE_DYNAMIC(WebFileTreeItemWebFormRedirectLink)

public:
    static constexpr UINT IdsDescription = 6735;

    WebFileTreeItemWebFormRedirectLink(DornelDoc* document, WebFormObject* form);

    Hyperlink* GetHyperlink() const override;
    CString GetDescription() const override;

private:
    WebFormObject* m_pForm;
};
