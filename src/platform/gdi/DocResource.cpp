#include "platform/gdi/DocResource.h"

#include <QFile>

#include "platform/common/AtomicReplace.h"
#include "platform/common/VCFileName.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CGDIResourceManager.h"
#include "platform/mfc/CArchive.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(DocResource, VCObject, 1)

namespace {

// The bytes of a file, or none when it cannot be read.
bool ReadFileBytes(const CString& path, QByteArray& bytes)
{
    QFile file(path.ToQString());
    if (path.IsEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

} // namespace

DocResource::DocResource(CGDIResourceManager* manager)
    : m_pManager(manager)
{
}

DocResource::DocResource(const DocResource& other)
    : VCObject(other)
    , Kernel::CRefCount(other)
    , m_strFileName(other.m_strFileName)
    , m_bEmbedded(other.m_bEmbedded)
    , m_data(other.m_data)
    , m_strDataExtension(other.m_strDataExtension)
    , m_nTimeStamp(other.m_nTimeStamp)
    , m_strImportFilter(other.m_strImportFilter)
{
}

DocResource::~DocResource()
{
    if (m_pManager)
        m_pManager->RemoveResource(this);
}

DocResource& DocResource::operator=(const DocResource& other)
{
    if (this != &other) {
        m_strFileName = other.m_strFileName;
        m_bEmbedded = other.m_bEmbedded;
        m_data = other.m_data;
        m_strDataExtension = other.m_strDataExtension;
        m_nTimeStamp = other.m_nTimeStamp;
        m_strImportFilter = other.m_strImportFilter;
    }
    return *this;
}

DocResource* DocResource::Clone() const
{
    auto* copy = static_cast<DocResource*>(GetRuntimeClass()->CreateObject());
    if (copy)
        *copy = *this;
    return copy;
}

void DocResource::SetEmbedding(bool embed)
{
    m_bEmbedded = embed;
    if (!embed) {
        m_data = nullptr;
        m_strDataExtension.Empty();
    }
}

void DocResource::SetResourceData(Kernel::CPtr<Kernel::RefRawData> data, const CString& extension)
{
    m_data = std::move(data);
    m_strDataExtension = extension;
}

bool DocResource::HasOriginal() const
{
    return m_data && !m_data->IsEmpty();
}

bool DocResource::EmbedOriginal()
{
    if (HasOriginal())
        return true;
    if (m_bEmbedded)
        return false;
    QByteArray bytes;
    if (!ReadFileBytes(m_strFileName, bytes))
        return false;
    m_data = new Kernel::RefRawData(std::move(bytes));
    return true;
}

qint64 DocResource::GetDataSize() const
{
    return m_data ? m_data->GetSize() : 0;
}

CString DocResource::GetPreferredFileExtension() const
{
    const CString extension = VCFileName::GetExtension(m_strFileName);
    return extension.IsEmpty() ? m_strDataExtension : extension;
}

int DocResource::GetType() const
{
    return 0;
}

CString DocResource::DescribeType() const
{
    return GetPreferredFileExtension();
}

CString DocResource::DescribeExtended() const
{
    return CString();
}

CString DocResource::DescribeColour() const
{
    return CString();
}

CString DocResource::DescribeSize() const
{
    return CString();
}

bool DocResource::Create(const void* buffer, qint64 size, const tagImportInfo* info)
{
    if (!buffer || size <= 0)
        return false;
    m_bEmbedded = true;
    m_nTimeStamp = 0;
    m_data = new Kernel::RefRawData(QByteArray(static_cast<const char*>(buffer), static_cast<qsizetype>(size)));
    return LoadResourceFromBuffer(buffer, size, info);
}

bool DocResource::Create(const CString& fileName, bool embed, const tagImportInfo* info)
{
    return embed ? EmbedFile(fileName, info) : LinkFile(fileName, info);
}

bool DocResource::EmbedFile(const CString& fileName, const tagImportInfo* info)
{
    QByteArray bytes;
    if (!ReadFileBytes(fileName, bytes))
        return false;
    qint64 time = 0;
    VCFileName::GetModificationTime(fileName, time);
    m_strFileName = fileName;
    m_bEmbedded = true;
    m_nTimeStamp = time;
    m_data = new Kernel::RefRawData(std::move(bytes));
    m_strDataExtension.Empty();
    return LoadEmbedded(info);
}

bool DocResource::LinkFile(const CString& fileName, const tagImportInfo* info)
{
    qint64 time = 0;
    if (!VCFileName::GetModificationTime(fileName, time))
        return false;
    m_strFileName = fileName;
    m_bEmbedded = false;
    m_nTimeStamp = time;
    m_data = nullptr;
    m_strDataExtension.Empty();
    return LoadResource(info);
}

bool DocResource::UpdateLinked(const tagImportInfo* info)
{
    if (m_bEmbedded)
        return true;
    qint64 time = 0;
    if (!VCFileName::GetModificationTime(m_strFileName, time))
        return false;
    FreeResource();
    m_data = nullptr;
    const bool loaded = LoadResource(info);
    m_nTimeStamp = time;
    return loaded;
}

bool DocResource::NeedUpdate() const
{
    if (m_bEmbedded)
        return false;
    qint64 time = 0;
    return VCFileName::GetModificationTime(m_strFileName, time) && time != m_nTimeStamp;
}

bool DocResource::ValidateLink(bool ask)
{
    if (m_bEmbedded || VCFileName::Exists(m_strFileName))
        return true;
    return ask && LocateResource(m_pManager ? m_pManager->GetDocumentPath() : CString(), true);
}

bool DocResource::LocateResource(const CString& documentPath, bool ask)
{
    if (m_bEmbedded || VCFileName::Exists(m_strFileName))
        return true;
    // Documents moved with their files keep them beside the document.
    if (!documentPath.IsEmpty()) {
        const CString beside = VCFileName::BuildFileName(VCFileName::GetFolder(documentPath),
                                                         VCFileName::GetFileTitle(m_strFileName));
        if (VCFileName::Exists(beside)) {
            m_strFileName = beside;
            return true;
        }
    }
    if (!ask || !m_pManager)
        return false;
    CString chosen;
    if (!m_pManager->BrowseForFile(m_strFileName, chosen) || !VCFileName::Exists(chosen))
        return false;
    m_strFileName = chosen;
    return true;
}

Kernel::CPtr<CBitmap> DocResource::GetPreview()
{
    return nullptr;
}

bool DocResource::operator==(const DocResource& other) const
{
    if (this == &other)
        return true;
    if (GetRuntimeClass() != other.GetRuntimeClass() || m_bEmbedded != other.m_bEmbedded
        || m_strFileName.CompareNoCase(other.m_strFileName) != 0)
        return false;
    if (!m_bEmbedded)
        return m_nTimeStamp == other.m_nTimeStamp;
    if (m_data == other.m_data)
        return true;
    const QByteArray none;
    return (m_data ? m_data->GetBytes() : none) == (other.m_data ? other.m_data->GetBytes() : none);
}

bool DocResource::CopyResourceTo(const CString& path)
{
    if (HasOriginal())
        return AtomicReplace::Write(path.ToQString(), m_data->GetBytes());
    QByteArray bytes;
    return !m_bEmbedded && ReadFileBytes(m_strFileName, bytes) && AtomicReplace::Write(path.ToQString(), bytes);
}

bool DocResource::LoadResource(const tagImportInfo* info)
{
    if (m_bEmbedded)
        return LoadEmbedded(info);
    SetLoaded(VCFileName::Exists(m_strFileName));
    return IsLoaded();
}

void DocResource::FreeResource()
{
    SetLoaded(false);
}

bool DocResource::LoadResourceFromBuffer(const void* buffer, qint64 size, const tagImportInfo*)
{
    SetLoaded(buffer && size > 0);
    return IsLoaded();
}

bool DocResource::LoadEmbedded(const tagImportInfo* info)
{
    if (!HasOriginal())
        return false;
    return LoadResourceFromBuffer(m_data->GetData(), m_data->GetSize(), info);
}

void DocResource::Serialize(CArchive& ar)
{
    VCObject::Serialize(ar);
}

bool DocResource::GetProperties(IClassProperty*)
{
    return true;
}

bool DocResource::SetProperties(IClassProperty*)
{
    return true;
}

CArchive& operator>>(CArchive& ar, Kernel::CPtr<DocResource>& resource)
{
    resource = static_cast<DocResource*>(ar.ReadObject(RUNTIME_CLASS(DocResource)));
    return ar;
}

} // namespace VorelGDI
