#pragma once

#include "web/publish/WebFileTreeItemExportInfo.h"

class ScriptNavBarObject;

// A picture one option of a script navigation bar publishes, placed and
// named by the option's export settings; its row leads to the bar.
class WebFileTreeItemScriptNavBarPicture : public WebFileTreeItemExportInfo
{
    DECLARE_DYNAMIC(WebFileTreeItemScriptNavBarPicture)

public:
    WebFileTreeItemScriptNavBarPicture(DornelDoc* document, ScriptNavBarObject* bar,
                                       WebExportInfo* exportInfo, VorelGDI::DocResource* resource,
                                       UINT descriptionId);

    CString GetDescription() const override;

private:
    ScriptNavBarObject* m_pBar;
    UINT m_nDescriptionId;
};
