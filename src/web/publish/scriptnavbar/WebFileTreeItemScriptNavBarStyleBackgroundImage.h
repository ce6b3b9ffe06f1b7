/*
 * Declares the row kind for a style's background option pictures, which adds a runtime class and a
 * description id to the style row.
 */
#pragma once

#include "web/publish/scriptnavbar/WebFileTreeItemScriptNavBarStylePicture.h"

// The picture of a background option of a navigation-bar style.
class WebFileTreeItemScriptNavBarStyleBackgroundImage : public WebFileTreeItemScriptNavBarStylePicture
{
    DECLARE_DYNAMIC(WebFileTreeItemScriptNavBarStyleBackgroundImage)

public:
    // The constructor hands this to the base, which combines it with the style's name.
    static constexpr UINT IdsDescription = 6292;

    WebFileTreeItemScriptNavBarStyleBackgroundImage(DornelDoc* document, NavBarStyleDocAsset* style,
                                                    WebExportInfo* exportInfo,
                                                    VorelGDI::DocResource* resource);
};
