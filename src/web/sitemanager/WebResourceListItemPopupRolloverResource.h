#pragma once

#include "web/sitemanager/WebResourceListItemObjectResource.h"

class PopupRolloverObject;

// A picture of a pop-up rollover: state 0 its own, state 1 the one it pops up.
class WebResourceListItemPopupRolloverResource : public WebResourceListItemObjectResource
{
    DECLARE_DYNAMIC(WebResourceListItemPopupRolloverResource)

public:
    static constexpr UINT IdsUsageNormal = 6645;
    static constexpr UINT IdsUsageOver = 6646;

    WebResourceListItemPopupRolloverResource(DornelDoc* document, PopupRolloverObject* rollover, int state);

    PopupRolloverObject* GetRollover() const { return m_pRollover; }

    VorelGDI::DocResource* GetResource() const override;
    // A PopupRolloverEditCmd for the state.
    void Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                 WebResourceVisitor& visitor) override;
    bool CanResample() const override;
    // The box of the picture's object: the popup for state 1, the rollover
    // for state 0.
    bool GetPlacedSize(int& width, int& height) const override;

protected:
    UINT GetUsageId() const override { return GetIndex() == 1 ? IdsUsageOver : IdsUsageNormal; }

private:
    PopupRolloverObject* m_pRollover;
};
