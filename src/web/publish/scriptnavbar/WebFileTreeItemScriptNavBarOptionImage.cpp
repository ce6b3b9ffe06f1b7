/*
 * Supplies the description id for a bar's image option; the shared picture row keeps the bar and
 * builds the text.
 */
#include "web/publish/scriptnavbar/WebFileTreeItemScriptNavBarOptionImage.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemScriptNavBarOptionImage, WebFileTreeItemScriptNavBarPicture)

WebFileTreeItemScriptNavBarOptionImage::WebFileTreeItemScriptNavBarOptionImage(
    DornelDoc* document, ScriptNavBarObject* bar, WebExportInfo* exportInfo, VorelGDI::DocResource* resource)
    : WebFileTreeItemScriptNavBarPicture(document, bar, exportInfo, resource, IdsDescription)
{
}
