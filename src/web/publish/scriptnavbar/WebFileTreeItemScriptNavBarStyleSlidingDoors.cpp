/*
 * Publish row for one side of a style's sliding-doors option; the side takes part in the
 * comparison of rows.
 */
#include "web/publish/scriptnavbar/WebFileTreeItemScriptNavBarStyleSlidingDoors.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemScriptNavBarStyleSlidingDoors, WebFileTreeItemScriptNavBarStylePicture)

WebFileTreeItemScriptNavBarStyleSlidingDoors::WebFileTreeItemScriptNavBarStyleSlidingDoors(
    DornelDoc* document, NavBarStyleDocAsset* style, WebExportInfo* exportInfo,
    VorelGDI::DocResource* resource, bool left)
    : WebFileTreeItemScriptNavBarStylePicture(document, style, exportInfo, resource, IdsDescription),
      m_bLeft(left)
{
}

bool WebFileTreeItemScriptNavBarStyleSlidingDoors::IsSame(const WebFileTreeItem& other) const
{
    const auto* doors = dynamic_cast<const WebFileTreeItemScriptNavBarStyleSlidingDoors*>(&other);
    // The cast rejects other row kinds, then the side is compared, so the left and right rows of
    // one option never count as equal.
    return doors && doors->m_bLeft == m_bLeft && WebFileTreeItemScriptNavBarStylePicture::IsSame(other);
}
