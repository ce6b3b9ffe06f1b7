#pragma once

#include "web/sitemanager/WebResourceListItem.h"

// The picture background of the document's colour scheme. It lies on every
// page whose web background uses the scheme's picture.
class WebResourceListItemSchemeBkImage : public WebResourceListItem
{
    DECLARE_DYNAMIC(WebResourceListItemSchemeBkImage)

public:
    static constexpr UINT IdsUsage = 6649;
    static constexpr UINT IdsSetColourScheme = 5439;
    static constexpr UINT kSchemeParts = 3;

    explicit WebResourceListItemSchemeBkImage(DornelDoc* document);

    VorelGDI::DocResource* GetResource() const override;
    void GetUsage(CString& usage) const override;
    // A copy of the scheme with the new picture, in a SchemeCmd.
    void Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                 WebResourceVisitor& visitor) override;
    bool CanResample() const override { return true; }
    // The spread's background is in use and shows no picture of its own.
    bool IsOnSpread(const Spread* spread) const override;
    // The first such page spread, else the first such master spread.
    Spread* GetSpread() const override;
};
