/*
 * Holds a file in a document as bytes or as a linked name, and moves it to and from archives.
 * Create chooses between the two, and LoadResource later pulls in the original's bytes. Serialize
 * handles the schema number first and then runs the attribute table, whose steps decide by schema
 * what is read around the base's part. An output file read from an old archive travels along with
 * copies until TakeOutputFile hands it over. Derived kinds enter through SerializeKind, which puts
 * their own schema in front.
 */
#include "model/resources/FileResource.h"

#include "model/webinfo/WebOutputFile.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/files/VCFileName.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(FileResource, VorelGDI::DocResource, 1)

FileResource::FileResource() = default;

FileResource::FileResource(VorelGDI::CGDIResourceManager* manager)
    : VorelGDI::DocResource(manager)
{
}

FileResource::FileResource(const VorelGDI::DocResource& other)
{
    FileResource::operator=(other);
}

FileResource::FileResource(const FileResource& other)
    : VorelGDI::DocResource(other)
    , m_pOutputFile(other.m_pOutputFile ? std::make_unique<WebOutputFile>(*other.m_pOutputFile) : nullptr)
{
}

FileResource::~FileResource() = default;

VorelGDI::DocResource& FileResource::operator=(const VorelGDI::DocResource& other)
{
    if (this == &other)
        return *this;
    VorelGDI::DocResource::operator=(other);
    const auto* file = dynamic_cast<const FileResource*>(&other);
    // A source of another resource kind makes the cast null, so an output file held here before is
    // dropped, not kept.
    m_pOutputFile = file && file->m_pOutputFile ? std::make_unique<WebOutputFile>(*file->m_pOutputFile) : nullptr;
    return *this;
}

FileResource& FileResource::operator=(const FileResource& other)
{
    // The cast selects the overload for the base type; without it this operator would call itself
    // without end.
    FileResource::operator=(static_cast<const VorelGDI::DocResource&>(other));
    return *this;
}

bool FileResource::Create(const CString& fileName, bool embed, const VorelGDI::tagImportInfo* info)
{
    SetFileName(fileName);
    if (embed)
        return EmbedFile(fileName, info);
    SetEmbedding(false);
    // The time lets a changed file be noticed; a missing file is linked all
    // the same and found again later.
    qint64 time = 0;
    SetTimeStamp(VCFileName::GetModificationTime(fileName, time) ? time : 0);
    return true;
}

bool FileResource::LoadResource(const VorelGDI::tagImportInfo*)
{
    SetLoaded(EmbedOriginal());
    return IsLoaded();
}

bool FileResource::operator==(const VorelGDI::DocResource& other) const
{
    if (this == &other)
        return true;
    // The class test comes first, so a JavaClassResource and a plain FileResource with the same
    // content stay different.
    return GetRuntimeClass() == other.GetRuntimeClass() && VorelGDI::DocResource::operator==(other);
}

size_t FileResource::GetHash() const
{
    size_t hash = qHash(GetFileName());
    if (m_pOutputFile)
        hash += m_pOutputFile->GetHash();
    return hash;
}

std::unique_ptr<WebOutputFile> FileResource::TakeOutputFile()
{
    return std::move(m_pOutputFile);
}

// Schema 2 carried an output file first.
void FileResource::ReadOutputFile(CArchive& ar, FileResource& self, int)
{
    // Read into a local first: if Serialize throws, the resource still has its former output file.
    auto output = std::make_unique<WebOutputFile>();
    output->Serialize(ar);
    self.m_pOutputFile = std::move(output);
}

void FileResource::SerializeResource(CArchive& ar, FileResource& self, int)
{
    self.VorelGDI::DocResource::Serialize(ar);
}

// Schema 0 kept the file's bytes after the library's part.
void FileResource::ReadTrailingBytes(CArchive& ar, FileResource& self, int)
{
    DWORD size = 0;
    ar >> size;
    // Checked before the buffer is allocated: a damaged size of 4,000,000,000 with 100 bytes left
    // throws here and reserves nothing.
    if (size > ar.GetRemaining())
        throw CArchiveException(CArchiveException::badIndex);
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (size > 0)
        ar.Read(bytes.data(), size);
    self.SetEmbedding(true);
    self.SetResourceData(new Kernel::RefRawData(std::move(bytes)));
}

// The library's part has no table of its own yet: the chain starts here.
const AttributeTable<FileResource>& FileResource::GetAttributeTable()
{
    using Attr::Step;
    using Self = FileResource;
    // The two numbers are the first schema a step applies to and the first it no longer does; the
    // order is that of the archive. Schema 0 runs Resource, then TrailingBytes; schema 2 runs
    // OutputFile, then Resource; schemas 1 and 3 run Resource alone.
    static const AttributeTable<Self> table(RUNTIME_CLASS(FileResource), &VorelGDI::DocResource::GetAttributeTable(),
                                            Step<Self>(u"OutputFile", 2, 3, &Self::ReadOutputFile),
                                            Step<Self>(u"Resource", 0, &Self::SerializeResource),
                                            Step<Self>(u"TrailingBytes", 0, 1, &Self::ReadTrailingBytes));
    return table;
}

void FileResource::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    if (ar.IsStoring()) {
        Attributes::Serialize(GetAttributeTable(), ar, *this, kSchema);
        return;
    }
    // The base's part keeps itself when refused; the output file read before
    // it is put back.
    std::unique_ptr<WebOutputFile> before = m_pOutputFile ? std::make_unique<WebOutputFile>(*m_pOutputFile) : nullptr;
    try {
        Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
    } catch (...) {
        m_pOutputFile = std::move(before);
        throw;
    }
}

void FileResource::SerializeKind(CArchive& ar, int schema)
{
    // Lower and upper limit are the same, so a derived kind has a single schema. The qualified
    // call below matters: a virtual one would land in the derived Serialize, which calls this
    // method, and recurse.
    VCFF::SerializeSchema(ar, schema, schema);
    FileResource::Serialize(ar);
}
