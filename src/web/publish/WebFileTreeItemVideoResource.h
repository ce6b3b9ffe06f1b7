/*
 * Binds a video object and an index to a row that cannot be moved or renamed, as it uses the media
 * file's output settings.
 */
#pragma once

#include "web/publish/WebFileTreeItemNamedResource.h"

class VideoObject;

// One file a movie loads beside its media file, published with it.
class WebFileTreeItemVideoResource : public WebFileTreeItemNamedResource
{
    DECLARE_DYNAMIC(WebFileTreeItemVideoResource)

public:
    static constexpr UINT IdsDescription = 6716;

    WebFileTreeItemVideoResource(DornelDoc* document, VideoObject* video, int index);

    CString GetDescription() const override;
    bool CanMove() const override { return false; }
    bool CanRename() const override { return false; }
    bool CanChangeExtension() const override { return false; }

private:
    VideoObject* m_pVideo;
    // Position in the video's resource list; the constructor has already used it to pick the
    // resource.
    int m_nIndex;
};
