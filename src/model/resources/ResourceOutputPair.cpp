/*
 * Ties a shared document resource to the record of where it is published, and turns the two into
 * an output path. One attribute table describes both fields; copying, comparison, property
 * exchange and archiving run through it, with the two local helper types supplying the per-field
 * behaviour. The constructors, resets and reads leave an output file in place, because the methods
 * dereference it without a check. Older documents hold only a resource reference, from which the
 * output file is then derived.
 */
#include "model/resources/ResourceOutputPair.h"

#include "model/PropertyFunctions.h"
#include "model/AttributeRows.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebOutputFileRows.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/files/VCFileName.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(ResourceOutputPair, VCObject, 1)

namespace {

// A name that stays inside the output folder: one component, not a step up.
bool IsPlainFileName(const CString& name)
{
    return IsWebNameComponent(name);
}

// The resource, a file resource in both forms: anything else read leaves
// the pair without one.
struct PublishedFile
{
    using Value = Kernel::CPtr<VorelGDI::DocResource>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            WriteObjectProperty(node, key, value.get());
            return true;
        }
        // A missing child leaves the held resource as it was, while a child that is present but
        // yields no file resource leaves null, since the value is cleared before the object is
        // taken.
        IClassProperty* source = node->FindChild(key);
        if (!source)
            return true;
        IPropHandler* taken = nullptr;
        value = nullptr;
        if (source->TakeObject(taken, RUNTIME_CLASS(FileResource)) && taken) {
            if (auto* file = dynamic_cast<FileResource*>(taken))
                value = file;
            else
                source->DiscardObject(taken);
        }
        return true;
    }
    void Serialize(CArchive& ar, Value& value) const
    {
        if (ar.IsStoring())
            ar.WriteObject(value.get());
        else
            ReadResourceRef(ar, value, RUNTIME_CLASS(FileResource));
    }
    // Two empty references are equal through the pointer comparison; one empty and one set are
    // not, and the null checks keep the dereference from being reached.
    bool Equal(const Value& a, const Value& b) const { return a == b || (a && b && *a == *b); }
    // Resources are shared, never copied.
    Value Clone(const Value& value) const { return value; }
    Value Other(const Value&, int seed) const
    {
        Kernel::CPtr<FileResource> other(new FileResource);
        other->SetFileName(Attr::OtherText(CString(u"script.php"), seed));
        return Value(other.get());
    }
};

// Where it is published: an object with its class in the property form (a
// missing one keeps the file held), the file's own archive inline.
struct PublishedAs : Attr::HeldOutputFile
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        // The exchange may leave the pointer null, so an empty record is put in its place to keep
        // the pair's output file dereferenceable.
        ExchangeObject(ex, key, value);
        if (!value)
            value = std::make_unique<WebOutputFile>();
        return true;
    }
    void Serialize(CArchive& ar, Value& value) const
    {
        if (ar.IsStoring()) {
            value->Serialize(ar);
            return;
        }
        // Reading goes into a fresh record that replaces the held one only once complete, so an
        // exception midway leaves the old record untouched.
        auto read = std::make_unique<WebOutputFile>();
        read->Serialize(ar);
        value = std::move(read);
    }
};

} // namespace

const AttributeTable<ResourceOutputPair>& ResourceOutputPair::GetAttributeTable()
{
    using namespace Attr;
    using Self = ResourceOutputPair;
    constexpr unsigned kRow = Property | Archive | Copied;
    // Built once, on the first call. GetHash does not go through this table, so a field added here
    // has to be considered there separately.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ResourceOutputPair), nullptr,
        Field(&Self::m_pResource, u"FileResource", PublishedFile{}, nullptr, kRow),
        Field(&Self::m_pOutputFile, u"WebOutputFile", PublishedAs{}, nullptr, kRow));
    return table;
}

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
    Attributes::Copy(GetAttributeTable(), *this, other);
    return *this;
}

ResourceOutputPair::~ResourceOutputPair() = default;

// Assigns into the existing record, so references handed out by GetOutputFile stay valid; Reset
// and ResetOutput replace the object and end them.
void ResourceOutputPair::SetOutputFile(const WebOutputFile& outputFile)
{
    *m_pOutputFile = outputFile;
}

CString ResourceOutputPair::GetOutputPath() const
{
    CString name = m_pOutputFile->GetName();
    if (!IsPlainFileName(name))
        name = m_pResource ? MakeResourceFileName(m_pResource->GetFileName()) : CString();
    // Without this return a nameless pair would yield the bare folder path. The join below inserts
    // no separator: "files/" and "icon.ico" give "files/icon.ico".
    if (name.IsEmpty())
        return CString();
    return m_pOutputFile->GetSavedPath() + name;
}

void ResourceOutputPair::ResetOutput()
{
    // With no resource the current output file is kept, not emptied.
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
    return this == &other || Attributes::Equal(GetAttributeTable(), *this, other);
}

size_t ResourceOutputPair::GetHash() const
{
    size_t hash = 0;
    // The constructor and SetResource accept any resource, so one that is not a file resource is
    // hashed by its file name; without a resource the result is the output file's hash alone.
    if (const auto* file = dynamic_cast<const FileResource*>(m_pResource.get()))
        hash = file->GetHash();
    else if (m_pResource)
        hash = qHash(m_pResource->GetFileName());
    return hash ^ m_pOutputFile->GetHash();
}

void ResourceOutputPair::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    Attributes::SerializeWhole(GetAttributeTable(), ar, *this);
}

void ResourceOutputPair::SerializeSiteIcon(CArchive& ar, int documentFormat)
{
    // Writing uses the pair form whatever format is passed; only reading branches, so format 44
    // takes the bare reference and 45 the pair.
    if (ar.IsStoring() || documentFormat >= kFirstPairFormat) {
        Serialize(ar);
        return;
    }
    Kernel::CPtr<VorelGDI::DocResource> resource;
    ReadResourceRef(ar, resource, RUNTIME_CLASS(FileResource));
    // The resource must be in place first, because ResetOutput takes the output file from it.
    m_pResource = std::move(resource);
    ResetOutput();
}

bool ResourceOutputPair::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
