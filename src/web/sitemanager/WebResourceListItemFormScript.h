#pragma once

#include "web/sitemanager/WebResourceListItem.h"

class WebFormObject;

// The script file a form submits to.
class WebResourceListItemFormScript : public WebResourceListItem
{
    DECLARE_DYNAMIC(WebResourceListItemFormScript)

public:
    static constexpr UINT IdsUsage = 6736;

    WebResourceListItemFormScript(DornelDoc* document, WebFormObject* form);

    WebFormObject* GetForm() const { return m_pForm; }

    VorelGDI::DocResource* GetResource() const override;
    // The base test and the same form.
    bool IsSameAs(const WebResourceListItem* other) const override;
    void GetUsage(CString& usage) const override;
    // File resources only: the form's submission settings as they are,
    // with the new script, in one EditWebFormCmd.
    void Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                 WebResourceVisitor& visitor) override;
    bool IsOnSpread(const Spread* spread) const override;
    Spread* GetSpread() const override;
    DrawObject* GetDisplayObject() const override;

private:
    WebFormObject* m_pForm;
};
