/*
 * Adds the rollover to an export-info row, so that one class serves for either picture, depending
 * on the settings and resource passed in.
 */
#pragma once

#include "web/publish/WebFileTreeItemExportInfo.h"

class PopupRolloverObject;

// The picture of a pop-up rollover or of its pop-up part.
class WebFileTreeItemPopupRolloverResource : public WebFileTreeItemExportInfo
{
    DECLARE_DYNAMIC(WebFileTreeItemPopupRolloverResource)

public:
    static constexpr UINT IdsDescription = 6644;

    WebFileTreeItemPopupRolloverResource(DornelDoc* document, PopupRolloverObject* rollover,
                                         WebExportInfo* exportInfo, VorelGDI::DocResource* resource);

    CString GetDescription() const override;

private:
    // Not owned; the rollover must outlive the row.
    PopupRolloverObject* m_pRollover;
};
