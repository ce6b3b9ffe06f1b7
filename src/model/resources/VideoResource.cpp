#include "model/resources/VideoResource.h"

IMPLEMENT_SERIAL(VideoResource, FileResource, 1)

VideoResource& VideoResource::operator=(const VideoResource& other)
{
    FileResource::operator=(other);
    return *this;
}

void VideoResource::Serialize(CArchive& ar)
{
    SerializeKind(ar, 1);
}
