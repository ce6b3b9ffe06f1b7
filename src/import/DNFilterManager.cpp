#include "import/DNFilterManager.h"

#include <QtEndian>

#include "model/resources/ResourceManager.h"
#include "platform/common/VCFileName.h"
#include "platform/gdi/BitmapResource.h"
#include "platform/gdi/EPSResource.h"
#include "platform/gdi/EnhMetafileResource.h"
#include "platform/gdi/MetafileResource.h"

using Kernel::CPtr;
using VorelGDI::DocResource;
using VorelGDI::ImportFilter;

namespace {

// The vector kinds, known by their extension for files and by their first
// bytes for data.
struct VectorKind
{
    const char16_t* extension;
    const CRuntimeClass* (*resourceClass)();
    bool (*matches)(const QByteArray& head);
};

bool IsEps(const QByteArray& head)
{
    // Text EPS names itself on its first line; binary EPS has a header.
    if (head.startsWith("\xC5\xD0\xD3\xC6"))
        return true;
    const QByteArray firstLine = head.left(head.indexOf('\n'));
    return head.startsWith("%!PS") && firstLine.contains("EPSF");
}

bool IsWmf(const QByteArray& head)
{
    if (head.startsWith("\xD7\xCD\xC6\x9A"))
        return true;
    if (head.size() < 6)
        return false;
    const auto word = [&](int at) { return qFromLittleEndian<quint16>(head.constData() + at); };
    return (word(0) == 1 || word(0) == 2) && word(2) == 9 && (word(4) == 0x0100 || word(4) == 0x0300);
}

bool IsEmf(const QByteArray& head)
{
    return head.size() >= 44 && qFromLittleEndian<quint32>(head.constData()) == 1 && head.mid(40, 4) == " EMF";
}

const VectorKind kVectorKinds[] = {
    {u"eps", &VorelGDI::EPSResource::GetThisClass, &IsEps},
    {u"wmf", &VorelGDI::MetafileResource::GetThisClass, &IsWmf},
    {u"emf", &VorelGDI::EnhMetafileResource::GetThisClass, &IsEmf},
};

// A new resource of the kind, built with the store's library part.
CPtr<DocResource> MakeResource(const CRuntimeClass* kind, ResourceManager* resources)
{
    VorelGDI::CGDIResourceManager* manager = resources;
    if (kind == RUNTIME_CLASS(VorelGDI::BitmapResource))
        return new VorelGDI::BitmapResource(manager);
    if (kind == RUNTIME_CLASS(VorelGDI::EPSResource))
        return new VorelGDI::EPSResource(manager);
    if (kind == RUNTIME_CLASS(VorelGDI::EnhMetafileResource))
        return new VorelGDI::EnhMetafileResource(manager);
    if (kind == RUNTIME_CLASS(VorelGDI::MetafileResource))
        return new VorelGDI::MetafileResource(manager);
    return nullptr;
}

// What a resource of data held in memory is known by: the extension of its
// format, since it has no file name.
CString DataExtension(const CRuntimeClass* kind, const ImportFilter* filter)
{
    if (filter)
        return CString(filter->GetExtensions().value(0));
    for (const VectorKind& vector : kVectorKinds) {
        if (vector.resourceClass() == kind)
            return CString(vector.extension);
    }
    return CString();
}

} // namespace

const CRuntimeClass* DNFilterManager::GetResourceClass(const CString& path, const ImportFilter*& filter) const
{
    filter = nullptr;
    const CString extension = VCFileName::GetExtension(path);
    for (const VectorKind& vector : kVectorKinds) {
        if (extension.CompareNoCase(CString(vector.extension)) == 0)
            return VCFileName::Exists(path) ? vector.resourceClass() : nullptr;
    }
    filter = FindReadingFilter(path);
    return filter ? RUNTIME_CLASS(VorelGDI::BitmapResource) : nullptr;
}

const CRuntimeClass* DNFilterManager::GetResourceClassFromMemory(const QByteArray& data,
                                                                 const ImportFilter*& filter) const
{
    filter = FindReadingFilterFromMemory(data);
    if (filter)
        return RUNTIME_CLASS(VorelGDI::BitmapResource);
    const QByteArray head = data.left(256);
    for (const VectorKind& vector : kVectorKinds) {
        if (vector.matches(head))
            return vector.resourceClass();
    }
    return nullptr;
}

CPtr<DocResource> DNFilterManager::ImportResource(const CString& path, ResourceManager* resources, bool embed)
{
    const ImportFilter* filter = nullptr;
    const CRuntimeClass* kind = GetResourceClass(path, filter);
    if (!kind)
        return nullptr;
    if (resources) {
        if (DocResource* found = resources->FindResource(path, embed, kind))
            return found;
    }
    CPtr<DocResource> resource = MakeResource(kind, resources);
    if (filter)
        resource->SetImportFilter(filter->GetName());
    if (!resource->Create(path, embed, nullptr))
        return nullptr;
    if (resources)
        resources->AddResource(resource.get());
    return resource;
}

CPtr<DocResource> DNFilterManager::ImportResourceFromMemory(const QByteArray& data, ResourceManager* resources)
{
    const ImportFilter* filter = nullptr;
    const CRuntimeClass* kind = GetResourceClassFromMemory(data, filter);
    if (!kind)
        return nullptr;
    CPtr<DocResource> resource = MakeResource(kind, resources);
    if (filter)
        resource->SetImportFilter(filter->GetName());
    if (!resource->Create(data.constData(), data.size(), nullptr))
        return nullptr;
    resource->SetResourceData(resource->GetResourceData(), DataExtension(kind, filter));
    if (resources) {
        if (DocResource* equal = resources->FindEqualResource(resource.get()))
            return equal;
        resources->AddResource(resource.get());
    }
    return resource;
}

DNFilterManager* GetFilterManager()
{
    return dynamic_cast<DNFilterManager*>(VorelGDI::FilterManager::GetInstance());
}
