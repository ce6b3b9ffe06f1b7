/*
 * Gives applet class files a run-time class of their own, while storage stays the file resource's:
 * the archive holds schema 1, then the base's schema and content.
 */
#include "model/resources/JavaClassResource.h"

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(JavaClassResource, FileResource, 1)

const AttributeTable<JavaClassResource>& JavaClassResource::GetAttributeTable()
{
    static const AttributeTable<JavaClassResource> table(RUNTIME_CLASS(JavaClassResource), &FileResource::GetAttributeTable());
    return table;
}

JavaClassResource& JavaClassResource::operator=(const JavaClassResource& other)
{
    FileResource::operator=(other);
    return *this;
}

void JavaClassResource::Serialize(CArchive& ar)
{
    SerializeKind(ar, 1);
}
