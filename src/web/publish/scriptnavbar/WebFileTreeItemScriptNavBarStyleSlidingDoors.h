#pragma once

#include "web/publish/scriptnavbar/WebFileTreeItemScriptNavBarStylePicture.h"

// The left or the right picture of a sliding-doors option of a
// navigation-bar style.
class WebFileTreeItemScriptNavBarStyleSlidingDoors : public WebFileTreeItemScriptNavBarStylePicture
{
    DECLARE_DYNAMIC(WebFileTreeItemScriptNavBarStyleSlidingDoors)

public:
    static constexpr UINT IdsDescription = 6294;

    WebFileTreeItemScriptNavBarStyleSlidingDoors(DornelDoc* document, NavBarStyleDocAsset* style,
                                                 WebExportInfo* exportInfo, VorelGDI::DocResource* resource,
                                                 bool left);
    bool IsLeft() const { return m_bLeft; }
    // The same kind, settings, picture and side.
    bool IsSame(const WebFileTreeItem& other) const override;

private:
    bool m_bLeft;
};
