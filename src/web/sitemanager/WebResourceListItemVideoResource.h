#pragma once

#include "web/sitemanager/WebResourceListItemObjectResource.h"

class VideoObject;

// A media file of a video, by its index in the video's list.
class WebResourceListItemVideoResource : public WebResourceListItemObjectResource
{
    DECLARE_DYNAMIC(WebResourceListItemVideoResource)

public:
    static constexpr UINT IdsUsage = 6716;

    WebResourceListItemVideoResource(DornelDoc* document, VideoObject* object, int index);

    VideoObject* GetVideo() const { return m_pVideo; }

    VorelGDI::DocResource* GetResource() const override;
    // File resources only: a VideoEditCmd for the entry.
    void Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                 WebResourceVisitor& visitor) override;

private:
    VideoObject* m_pVideo;
};
