#pragma once

#include "web/sitemanager/WebResourceListItemObjectResource.h"

class RolloverObject;

// One of the four state pictures of a rollover button.
class WebResourceListItemRolloverResource : public WebResourceListItemObjectResource
{
    DECLARE_DYNAMIC(WebResourceListItemRolloverResource)

public:
    static constexpr UINT IdsUsage = 6644;

    WebResourceListItemRolloverResource(DornelDoc* document, RolloverObject* object, int state);

    RolloverObject* GetRollover() const { return m_pRollover; }

    VorelGDI::DocResource* GetResource() const override;
    // A RolloverEditCmd for the state.
    void Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                 WebResourceVisitor& visitor) override;

private:
    RolloverObject* m_pRollover;
};
