/*
 * Needs just the document, through which the constructor finds the scheme, its export settings and
 * its picture.
 */
#pragma once

#include "web/publish/WebFileTreeItemExportInfo.h"

// The colour scheme's background picture.
class WebFileTreeItemSchemeBkImage : public WebFileTreeItemExportInfo
{
    DECLARE_DYNAMIC(WebFileTreeItemSchemeBkImage)

public:
    static constexpr UINT IdsDescription = 6649;

    explicit WebFileTreeItemSchemeBkImage(DornelDoc* document);

    CString GetDescription() const override;
};
