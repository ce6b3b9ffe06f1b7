#pragma once

#include "model/resources/FileResource.h"

// A file resource holding a video shown by a page's video object.
class VideoResource : public FileResource
{
    DECLARE_SERIAL(VideoResource)

public:
    // No rows of its own: the file resource's, after a schema of its own.
    static const AttributeTable<VideoResource>& GetAttributeTable();

    VideoResource() = default;
    explicit VideoResource(VorelGDI::CGDIResourceManager* manager) : FileResource(manager) {}
    VideoResource(const VideoResource& other) = default;
    ~VideoResource() override = default;

    using FileResource::operator=;
    virtual VideoResource& operator=(const VideoResource& other);

    // Schema 1, then the file resource's part.
    void Serialize(CArchive& ar) override;
};
