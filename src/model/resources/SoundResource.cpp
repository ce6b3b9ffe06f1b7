#include "model/resources/SoundResource.h"

IMPLEMENT_SERIAL(SoundResource, FileResource, 1)

SoundResource& SoundResource::operator=(const SoundResource& other)
{
    FileResource::operator=(other);
    return *this;
}

void SoundResource::Serialize(CArchive& ar)
{
    SerializeKind(ar, 1);
}
