/*
 * Declares the row kind for a style's image options, told apart from the other style rows by its
 * runtime class and description id.
 */
#pragma once

#include "web/publish/scriptnavbar/WebFileTreeItemScriptNavBarStylePicture.h"

// An image option of a navigation-bar style.
class WebFileTreeItemScriptNavBarStyleImage : public WebFileTreeItemScriptNavBarStylePicture
{
    DECLARE_DYNAMIC(WebFileTreeItemScriptNavBarStyleImage)

public:
    static constexpr UINT IdsDescription = 6293;

    WebFileTreeItemScriptNavBarStyleImage(DornelDoc* document, NavBarStyleDocAsset* style,
                                          WebExportInfo* exportInfo, VorelGDI::DocResource* resource);
};
