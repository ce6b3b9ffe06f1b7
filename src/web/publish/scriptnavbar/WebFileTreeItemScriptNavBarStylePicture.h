#pragma once

#include "platform/kernel/CPtr.h"
#include "web/publish/WebFileTreeItemExportInfo.h"

class NavBarStyleDocAsset;

// A picture one option of a navigation-bar style publishes; its row leads
// to the style, which it holds while it stands.
class WebFileTreeItemScriptNavBarStylePicture : public WebFileTreeItemExportInfo
{
    DECLARE_DYNAMIC(WebFileTreeItemScriptNavBarStylePicture)

public:
    WebFileTreeItemScriptNavBarStylePicture(DornelDoc* document, NavBarStyleDocAsset* style,
                                            WebExportInfo* exportInfo, VorelGDI::DocResource* resource,
                                            UINT descriptionId);
    ~WebFileTreeItemScriptNavBarStylePicture() override;

    CString GetDescription() const override;

private:
    Kernel::CPtr<NavBarStyleDocAsset> m_pStyle;
    UINT m_nDescriptionId;
};
