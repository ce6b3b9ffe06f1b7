/*
 * Presents the site's icon resource as a publish row that accepts just the ico extension. Naming,
 * comparing, renaming and moving come from the named-resource base, so what is added here is the
 * edit action, the description and the extension.
 */
#include "web/publish/WebFileTreeItemFavIcon.h"

#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandSiteProperties.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemFavIcon, WebFileTreeItemNamedResource)

WebFileTreeItemFavIcon::WebFileTreeItemFavIcon(DornelDoc* document, WebOutputFile* file,
                                               VorelGDI::DocResource* resource)
    : WebFileTreeItemNamedResource(document, file, resource)
{
    SetEditAction(new WebEditCommandSiteProperties(0));
}

CString WebFileTreeItemFavIcon::GetDescription() const
{
    return LoadResString(IdsDescription);
}

void WebFileTreeItemFavIcon::GetAllowedExtensions(CString& list, CString& defaultExtension) const
{
    list = CString(u"ico");
    defaultExtension = CString(u"ico");
}
