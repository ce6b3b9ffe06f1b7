/*
 * Declares the row kind for image options, which adds only a runtime class and a description id to
 * the shared bar picture row.
 */
#pragma once

#include "web/publish/scriptnavbar/WebFileTreeItemScriptNavBarPicture.h"

// An image option of a script navigation bar.
class WebFileTreeItemScriptNavBarOptionImage : public WebFileTreeItemScriptNavBarPicture
{
    DECLARE_DYNAMIC(WebFileTreeItemScriptNavBarOptionImage)

public:
    static constexpr UINT IdsDescription = 6290;

    WebFileTreeItemScriptNavBarOptionImage(DornelDoc* document, ScriptNavBarObject* bar,
                                           WebExportInfo* exportInfo, VorelGDI::DocResource* resource);
};
