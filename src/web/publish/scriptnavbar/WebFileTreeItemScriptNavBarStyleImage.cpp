/*
 * Supplies the description id for an image option of a bar style. Holding the style, setting the
 * edit action and building the description are left to the shared style row it derives from.
 */
#include "web/publish/scriptnavbar/WebFileTreeItemScriptNavBarStyleImage.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemScriptNavBarStyleImage, WebFileTreeItemScriptNavBarStylePicture)

WebFileTreeItemScriptNavBarStyleImage::WebFileTreeItemScriptNavBarStyleImage(DornelDoc* document,
                                                                             NavBarStyleDocAsset* style,
                                                                             WebExportInfo* exportInfo,
                                                                             VorelGDI::DocResource* resource)
    : WebFileTreeItemScriptNavBarStylePicture(document, style, exportInfo, resource, IdsDescription)
{
}
