/*
 * Declares the row kind for background option pictures, which differs from its sibling bar rows in
 * runtime class and description id.
 */
#pragma once

#include "web/publish/scriptnavbar/WebFileTreeItemScriptNavBarPicture.h"

// The picture of a background option of a script navigation bar.
class WebFileTreeItemScriptNavBarOptionBackgroundImage : public WebFileTreeItemScriptNavBarPicture
{
    DECLARE_DYNAMIC(WebFileTreeItemScriptNavBarOptionBackgroundImage)

public:
    // The constructor hands this to the base, which combines it with the bar's description.
    static constexpr UINT IdsDescription = 6289;

    WebFileTreeItemScriptNavBarOptionBackgroundImage(DornelDoc* document, ScriptNavBarObject* bar,
                                                     WebExportInfo* exportInfo,
                                                     VorelGDI::DocResource* resource);
};
