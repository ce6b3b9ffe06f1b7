#pragma once

#include "web/publish/scriptnavbar/WebFileTreeItemScriptNavBarPicture.h"

// The left or the right picture of a sliding-doors option of a script
// navigation bar.
class WebFileTreeItemScriptNavBarOptionSlidingDoors : public WebFileTreeItemScriptNavBarPicture
{
    DECLARE_DYNAMIC(WebFileTreeItemScriptNavBarOptionSlidingDoors)

public:
    static constexpr UINT IdsDescription = 6291;

    WebFileTreeItemScriptNavBarOptionSlidingDoors(DornelDoc* document, ScriptNavBarObject* bar,
                                                  WebExportInfo* exportInfo, VorelGDI::DocResource* resource,
                                                  bool left);
    bool IsLeft() const { return m_bLeft; }
    // The same kind, settings, picture and side.
    bool IsSame(const WebFileTreeItem& other) const override;

private:
    bool m_bLeft;
};
