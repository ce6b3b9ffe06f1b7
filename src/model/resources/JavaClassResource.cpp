#include "model/resources/JavaClassResource.h"

IMPLEMENT_SERIAL(JavaClassResource, FileResource, 1)

JavaClassResource& JavaClassResource::operator=(const JavaClassResource& other)
{
    FileResource::operator=(other);
    return *this;
}

void JavaClassResource::Serialize(CArchive& ar)
{
    SerializeKind(ar, 1);
}
