#pragma once

#include "web/sitemanager/WebResourceListItemObjectHyperlink.h"

class VideoObject;

// The media file a video object shows: its link, listed as "Video".
class WebResourceListItemVideo : public WebResourceListItemObjectHyperlink
{
    DECLARE_DYNAMIC(WebResourceListItemVideo)

public:
    static constexpr UINT IdsUsage = 5100;

    WebResourceListItemVideo(DornelDoc* document, VideoObject* object);

    VideoObject* GetVideoObject() const { return m_pVideo; }
    void GetUsage(CString& usage) const override;

protected:
    WebResourceListItemObjectHyperlink* MakeFreshRow() const override;

private:
    VideoObject* m_pVideo;
};
