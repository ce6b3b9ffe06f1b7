#include "model/resources/ResourceOutputPair.h"

#include "model/PropertyFunctions.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/files/VCFileName.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(ResourceOutputPair, VCObject, 1)

namespace {

// A name that stays inside the output folder: one component, not a step up.
bool IsPlainFileName(const CString& name)
{
    return IsWebNameComponent(name);
}

} // namespace

ResourceOutputPair::ResourceOutputPair()
    : m_pOutputFile(std::make_unique<WebOutputFile>())
{
}

ResourceOutputPair::ResourceOutputPair(Kernel::CPtr<VorelGDI::DocResource> resource, const WebOutputFile* outputFile)
    : m_pResource(std::move(resource))
    , m_pOutputFile(outputFile ? std::make_unique<WebOutputFile>(*outputFile) : std::make_unique<WebOutputFile>())
{
}

ResourceOutputPair::ResourceOutputPair(const ResourceOutputPair& other)
    : ResourceOutputPair()
{
    *this = other;
}

ResourceOutputPair& ResourceOutputPair::operator=(const ResourceOutputPair& other)
{
    if (this != &other) {
        m_pResource = other.m_pResource;
        *m_pOutputFile = *other.m_pOutputFile;
    }
    return *this;
}

ResourceOutputPair::~ResourceOutputPair() = default;

void ResourceOutputPair::SetOutputFile(const WebOutputFile& outputFile)
{
    *m_pOutputFile = outputFile;
}

CString ResourceOutputPair::GetOutputPath() const
{
    CString name = m_pOutputFile->GetName();
    if (!IsPlainFileName(name))
        name = m_pResource ? MakeResourceFileName(m_pResource->GetFileName()) : CString();
    if (name.IsEmpty())
        return CString();
    return m_pOutputFile->GetSavedPath() + name;
}

void ResourceOutputPair::ResetOutput()
{
    if (!m_pResource)
        return;
    std::unique_ptr<WebOutputFile> carried;
    if (auto* file = dynamic_cast<FileResource*>(m_pResource.get()))
        carried = file->TakeOutputFile();
    m_pOutputFile = carried ? std::move(carried) : std::make_unique<WebOutputFile>();
}

void ResourceOutputPair::Reset()
{
    m_pResource = nullptr;
    m_pOutputFile = std::make_unique<WebOutputFile>();
}

bool ResourceOutputPair::operator==(const ResourceOutputPair& other) const
{
    if (this == &other)
        return true;
    const bool sameResource = m_pResource == other.m_pResource
                              || (m_pResource && other.m_pResource && *m_pResource == *other.m_pResource);
    return sameResource && m_pOutputFile->IsEqual(*other.m_pOutputFile);
}

size_t ResourceOutputPair::GetHash() const
{
    size_t hash = 0;
    if (const auto* file = dynamic_cast<const FileResource*>(m_pResource.get()))
        hash = file->GetHash();
    else if (m_pResource)
        hash = qHash(m_pResource->GetFileName());
    return hash ^ m_pOutputFile->GetHash();
}

void ResourceOutputPair::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    if (ar.IsStoring()) {
        ar.WriteObject(m_pResource.get());
        m_pOutputFile->Serialize(ar);
        return;
    }
    Kernel::CPtr<VorelGDI::DocResource> resource;
    ReadResourceRef(ar, resource, RUNTIME_CLASS(FileResource));
    auto output = std::make_unique<WebOutputFile>();
    output->Serialize(ar);
    m_pResource = std::move(resource);
    m_pOutputFile = std::move(output);
}

void ResourceOutputPair::SerializeSiteIcon(CArchive& ar, int documentFormat)
{
    if (ar.IsStoring() || documentFormat >= kFirstPairFormat) {
        Serialize(ar);
        return;
    }
    Kernel::CPtr<VorelGDI::DocResource> resource;
    ReadResourceRef(ar, resource, RUNTIME_CLASS(FileResource));
    m_pResource = std::move(resource);
    ResetOutput();
}

bool ResourceOutputPair::ExchangeProperties(PropertyExchange& ex)
{
    if (ex.IsStoring()) {
        WriteObjectProperty(ex.GetNode(), u"FileResource", m_pResource.get());
    } else if (IClassProperty* source = ex.GetNode()->FindChild(u"FileResource")) {
        // Anything but a file resource leaves the pair without one.
        IPropHandler* taken = nullptr;
        m_pResource = nullptr;
        if (source->TakeObject(taken, RUNTIME_CLASS(FileResource)) && taken) {
            if (auto* file = dynamic_cast<FileResource*>(taken))
                m_pResource = file;
            else
                source->DiscardObject(taken);
        }
    }
    // A missing record keeps the current one.
    ExchangeObject(ex, u"WebOutputFile", m_pOutputFile);
    if (!m_pOutputFile)
        m_pOutputFile = std::make_unique<WebOutputFile>();
    return true;
}
