#pragma once

#include "web/sitemanager/WebResourceListItemObjectResource.h"

class PVRolloverObject;

// A file of a rollover graphic made in a drawing program, by its index in the
// rollover's list.
class WebResourceListItemPVRolloverResource : public WebResourceListItemObjectResource
{
    DECLARE_DYNAMIC(WebResourceListItemPVRolloverResource)

public:
    static constexpr UINT IdsUsage = 6050;

    WebResourceListItemPVRolloverResource(DornelDoc* document, PVRolloverObject* object, int index);

    PVRolloverObject* GetRollover() const { return m_pRollover; }

    VorelGDI::DocResource* GetResource() const override;
    // File resources only: a PVRolloverEditCmd for the entry.
    void Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                 WebResourceVisitor& visitor) override;

private:
    PVRolloverObject* m_pRollover;
};
