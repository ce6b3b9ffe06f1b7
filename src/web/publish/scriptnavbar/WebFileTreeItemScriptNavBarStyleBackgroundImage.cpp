/*
 * Supplies the description id for a bar style's background picture; the shared style row holds the
 * style and sets the edit action.
 */
#include "web/publish/scriptnavbar/WebFileTreeItemScriptNavBarStyleBackgroundImage.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemScriptNavBarStyleBackgroundImage, WebFileTreeItemScriptNavBarStylePicture)

WebFileTreeItemScriptNavBarStyleBackgroundImage::WebFileTreeItemScriptNavBarStyleBackgroundImage(
    DornelDoc* document, NavBarStyleDocAsset* style, WebExportInfo* exportInfo,
    VorelGDI::DocResource* resource)
    : WebFileTreeItemScriptNavBarStylePicture(document, style, exportInfo, resource, IdsDescription)
{
}
