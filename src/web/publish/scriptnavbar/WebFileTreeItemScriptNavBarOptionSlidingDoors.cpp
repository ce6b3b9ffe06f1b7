/*
 * Publish row for one side of a sliding-doors option; the side takes part in the comparison of
 * rows.
 */
#include "web/publish/scriptnavbar/WebFileTreeItemScriptNavBarOptionSlidingDoors.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemScriptNavBarOptionSlidingDoors, WebFileTreeItemScriptNavBarPicture)

WebFileTreeItemScriptNavBarOptionSlidingDoors::WebFileTreeItemScriptNavBarOptionSlidingDoors(
    DornelDoc* document, ScriptNavBarObject* bar, WebExportInfo* exportInfo, VorelGDI::DocResource* resource,
    bool left)
    : WebFileTreeItemScriptNavBarPicture(document, bar, exportInfo, resource, IdsDescription), m_bLeft(left)
{
}

bool WebFileTreeItemScriptNavBarOptionSlidingDoors::IsSame(const WebFileTreeItem& other) const
{
    const auto* doors = dynamic_cast<const WebFileTreeItemScriptNavBarOptionSlidingDoors*>(&other);
    // Left and right rows stay distinct even if their settings and picture match: m_bLeft true
    // against false fails before the base compares.
    return doors && doors->m_bLeft == m_bLeft && WebFileTreeItemScriptNavBarPicture::IsSame(other);
}
