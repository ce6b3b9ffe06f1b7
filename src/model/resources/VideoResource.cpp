/*
 * Gives videos a runtime class of their own; copying and serializing are passed on to inherited
 * code.
 */
#include "model/resources/VideoResource.h"

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(VideoResource, FileResource, 1)

const AttributeTable<VideoResource>& VideoResource::GetAttributeTable()
{
    // Built on the first call, with the base table as parent.
    static const AttributeTable<VideoResource> table(RUNTIME_CLASS(VideoResource), &FileResource::GetAttributeTable());
    return table;
}

VideoResource& VideoResource::operator=(const VideoResource& other)
{
    FileResource::operator=(other);
    return *this;
}

void VideoResource::Serialize(CArchive& ar)
{
    SerializeKind(ar, 1);
}
