#pragma once

#include "web/publish/WebFileTreeItemNamedResource.h"

class WebFormObject;

// The script file a form is submitted to, published with the site.
class WebFileTreeItemFormScript : public WebFileTreeItemNamedResource
{
    DECLARE_DYNAMIC(WebFileTreeItemFormScript)

public:
    static constexpr UINT IdsDescription = 6736;
    static constexpr UINT IdsScriptExtensions = 5379;

    WebFileTreeItemFormScript(DornelDoc* document, WebFormObject* form);

    CString GetDescription() const override;
    // The script kinds a server runs; the script's own kind first.
    void GetAllowedExtensions(CString& list, CString& defaultExtension) const override;

private:
    WebFormObject* m_pForm;
};
