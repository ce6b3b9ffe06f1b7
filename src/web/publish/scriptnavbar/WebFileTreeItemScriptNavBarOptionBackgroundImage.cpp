/*
 * Supplies the description id for a bar option's background picture; the shared picture row keeps
 * the bar and sets the edit action.
 */
#include "web/publish/scriptnavbar/WebFileTreeItemScriptNavBarOptionBackgroundImage.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemScriptNavBarOptionBackgroundImage, WebFileTreeItemScriptNavBarPicture)

WebFileTreeItemScriptNavBarOptionBackgroundImage::WebFileTreeItemScriptNavBarOptionBackgroundImage(
    DornelDoc* document, ScriptNavBarObject* bar, WebExportInfo* exportInfo, VorelGDI::DocResource* resource)
    : WebFileTreeItemScriptNavBarPicture(document, bar, exportInfo, resource, IdsDescription)
{
}
