/*
 * Declares the icon row as a thin layer over the named-resource row; it overrides the description
 * and the extensions and adds no data.
 */
#pragma once

#include "web/publish/WebFileTreeItemNamedResource.h"

// The site's favourites icon.
class WebFileTreeItemFavIcon : public WebFileTreeItemNamedResource
{
    DECLARE_DYNAMIC(WebFileTreeItemFavIcon)

public:
    static constexpr UINT IdsDescription = 6207;

    WebFileTreeItemFavIcon(DornelDoc* document, WebOutputFile* file, VorelGDI::DocResource* resource);

    CString GetDescription() const override;
    void GetAllowedExtensions(CString& list, CString& defaultExtension) const override;
};
