/*
 * Holds the content of an outside file, either linked by name or embedded as bytes, with its time,
 * filter and extension. The Create paths free the decoded state, set the fields, report the change
 * to the manager and then load. LoadResource passes embedded bytes to LoadResourceFromBuffer,
 * while for a link it only checks that the file exists. One attribute table describes both the
 * archive and the property form, and after reading either one the resource is left unloaded, to be
 * loaded when next asked.
 */
#include "platform/gdi/DocResource.h"

#include <QFile>

#include <algorithm>
#include <limits>

#include "platform/common/files/AtomicReplace.h"
#include "platform/common/VCCRC32.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/bitmaps/CBitmap.h"
#include "platform/gdi/render/CGDIResourceManager.h"
#include "platform/gdi/PaintRows.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(DocResource, VCObject, 1)

// The stored state of a resource, read whole before any of it is taken.

namespace {

constexpr int kSchema = 0;
// A byte length of 4 GiB or more follows this 32-bit mark as a 64-bit value.
constexpr DWORD kLongLength = 0xFFFFFFFF;
// The archive moves at most a UINT of bytes at once.
constexpr qsizetype kChunk = qsizetype(1) << 30;

// Five bytes are written as the length 5 and then the bytes. A length equal to the mark itself
// also takes the long form, since a reader would take the short one for the mark.
void WriteBytes(CArchive& ar, const QByteArray& bytes)
{
    const auto length = static_cast<ULONGLONG>(bytes.size());
    if (length < kLongLength)
        ar << DWORD(length);
    else
        ar << kLongLength << length;
    // A block of 2.5 GiB goes out as 1, 1 and 0.5 GiB; an empty one writes its length alone.
    for (qsizetype done = 0; done < bytes.size(); done += kChunk)
        ar.Write(bytes.constData() + done, static_cast<UINT>(std::min(kChunk, bytes.size() - done)));
}

QByteArray ReadBytes(CArchive& ar)
{
    DWORD shortLength = 0;
    ar >> shortLength;
    ULONGLONG length = shortLength;
    if (shortLength == kLongLength)
        ar >> length;
    // A damaged length must never allocate more than the file still holds.
    if (length > ar.GetRemaining() || length > ULONGLONG(std::numeric_limits<qsizetype>::max()))
        throw CArchiveException(CArchiveException::badIndex);
    // Both limits hold from here on, so the cast below cannot change the length.
    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(length));
    for (qsizetype done = 0; done < bytes.size(); done += kChunk)
        ar.Read(bytes.data() + done, static_cast<UINT>(std::min(kChunk, bytes.size() - done)));
    return bytes;
}

// Times in milliseconds outgrow the 32-bit numbers of the property tree, so
// they are stored as decimal text.
CVariant TimeToVariant(qint64 time)
{
    return CVariant(CString(QString::number(time)));
}

bool TimeFromVariant(const CVariant& stored, qint64& time)
{
    CString text;
    if (!stored.ToString(text))
        return false;
    // The caller's time is set only when the whole text is a number, so "12x" is refused and
    // changes nothing.
    bool ok = false;
    const qint64 read = text.ToQString().toLongLong(&ok);
    if (!ok)
        return false;
    time = read;
    return true;
}

// The bytes of a file, or none when it cannot be read.
bool ReadFileBytes(const CString& path, QByteArray& bytes)
{
    QFile file(path.ToQString());
    if (path.IsEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    // An error part way leaves some bytes in the array, so callers must not use them after false.
    return file.error() == QFileDevice::NoError;
}

} // namespace

DocResource::DocResource(CGDIResourceManager* manager)
    : m_pManager(manager)
{
}

// The manager is not taken over from the other resource; only the content and its description are.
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

// The manager is called from here, so while it is set it must outlive the resource.
DocResource::~DocResource()
{
    if (m_pManager)
        m_pManager->RemoveResource(this);
}

// This resource keeps its own manager, which hears of the new identity. Assigning a resource to
// itself reports nothing.
DocResource& DocResource::operator=(const DocResource& other)
{
    if (this != &other) {
        m_strFileName = other.m_strFileName;
        m_bEmbedded = other.m_bEmbedded;
        m_data = other.m_data;
        m_strDataExtension = other.m_strDataExtension;
        m_nTimeStamp = other.m_nTimeStamp;
        m_strImportFilter = other.m_strImportFilter;
        IdentityChanged();
    }
    return *this;
}

void DocResource::SetFileName(const CString& name)
{
    m_strFileName = name;
    IdentityChanged();
}

void DocResource::SetTimeStamp(qint64 time)
{
    m_nTimeStamp = time;
    IdentityChanged();
}

// Call this after the fields are changed, because the manager is handed the resource as it then
// stands.
void DocResource::IdentityChanged()
{
    if (m_pManager)
        m_pManager->OnResourceIdentityChanged(this);
}

// The new object gets the runtime class of this one, not plain DocResource; null when that class
// cannot create one.
DocResource* DocResource::Clone() const
{
    auto* copy = static_cast<DocResource*>(GetRuntimeClass()->CreateObject());
    if (copy)
        *copy = *this;
    return copy;
}

// Switching embedding off drops the bytes, and the file alone counts again. Switching it on only
// sets the flag: for a link without bytes, EmbedOriginal has to come first, since it refuses once
// the flag is set.
void DocResource::SetEmbedding(bool embed)
{
    m_bEmbedded = embed;
    if (!embed) {
        m_data = nullptr;
        m_strDataExtension.Empty();
    }
    IdentityChanged();
}

void DocResource::SetResourceData(Kernel::CPtr<Kernel::RefRawData> data, const CString& extension)
{
    m_data = std::move(data);
    m_strDataExtension = extension;
    IdentityChanged();
}

bool DocResource::HasOriginal() const
{
    return m_data && !m_data->IsEmpty();
}

// Reads a linked file's bytes into memory but leaves the resource linked. An embedded resource
// without bytes answers false, as its file name is not used as a source.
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
    // The file name decides; the stored extension serves data whose name has none.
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
    // What was decoded from the old content must not outlive it.
    FreeResource();
    m_bEmbedded = true;
    m_nTimeStamp = 0;
    // The bytes are copied here, but the buffer is read again by the load below, so it must stay
    // valid for the whole call. When that load fails, the new bytes stay in place.
    m_data = new Kernel::RefRawData(QByteArray(static_cast<const char*>(buffer), static_cast<qsizetype>(size)));
    IdentityChanged();
    return LoadResourceFromBuffer(buffer, size, info);
}

bool DocResource::Create(const CString& fileName, bool embed, const tagImportInfo* info)
{
    return embed ? EmbedFile(fileName, info) : LinkFile(fileName, info);
}

bool DocResource::EmbedFile(const CString& fileName, const tagImportInfo* info)
{
    QByteArray bytes;
    // The file is read before anything is changed, so one that cannot be read leaves the resource
    // as it was.
    if (!ReadFileBytes(fileName, bytes))
        return false;
    qint64 time = 0;
    // A missing time does not stop the embedding.
    VCFileName::GetModificationTime(fileName, time);
    FreeResource();
    m_strFileName = fileName;
    m_bEmbedded = true;
    m_nTimeStamp = time;
    m_data = new Kernel::RefRawData(std::move(bytes));
    m_strDataExtension.Empty();
    IdentityChanged();
    // An empty file is taken over too, but the answer is then false because there are no bytes to
    // load.
    return LoadEmbedded(info);
}

bool DocResource::LinkFile(const CString& fileName, const tagImportInfo* info)
{
    qint64 time = 0;
    // Getting the time also proves that the file can be found, before the old content is given up.
    if (!VCFileName::GetModificationTime(fileName, time))
        return false;
    FreeResource();
    m_strFileName = fileName;
    m_bEmbedded = false;
    m_nTimeStamp = time;
    m_data = nullptr;
    m_strDataExtension.Empty();
    IdentityChanged();
    return LoadResource(info);
}

bool DocResource::UpdateLinked(const tagImportInfo* info)
{
    // Embedded content has no file to follow, so it counts as up to date.
    if (m_bEmbedded)
        return true;
    qint64 time = 0;
    if (!VCFileName::GetModificationTime(m_strFileName, time))
        return false;
    FreeResource();
    m_data = nullptr;
    // The time was taken before the load, so a file written to meanwhile still shows up as changed
    // in NeedUpdate. It is stored even when the load fails, and NeedUpdate then stays quiet until
    // the file changes again.
    const bool loaded = LoadResource(info);
    m_nTimeStamp = time;
    IdentityChanged();
    return loaded;
}

bool DocResource::NeedUpdate() const
{
    if (m_bEmbedded)
        return false;
    qint64 time = 0;
    // Any other time counts as a change, an older one too. A file that is missing does not ask for
    // an update.
    return VCFileName::GetModificationTime(m_strFileName, time) && time != m_nTimeStamp;
}

bool DocResource::ValidateLink(bool ask)
{
    if (m_bEmbedded || VCFileName::Exists(m_strFileName))
        return true;
    // Without leave to ask, a broken link is only reported; even the folder of the document is not
    // searched.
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
            // Only the name changes here. The time stamp stays, so NeedUpdate can still tell that
            // the file found has another time.
            m_strFileName = beside;
            IdentityChanged();
            return true;
        }
    }
    if (!ask || !m_pManager)
        return false;
    CString chosen;
    // The chosen file must exist, or the old name is kept.
    if (!m_pManager->BrowseForFile(m_strFileName, chosen) || !VCFileName::Exists(chosen))
        return false;
    m_strFileName = chosen;
    IdentityChanged();
    return true;
}

Kernel::CPtr<CBitmap> DocResource::GetPreview()
{
    return nullptr;
}

// Class, embedding and name, whatever its case, must agree first. Links then compare by time and
// embedded resources by bytes, so equal bytes under two names are still different resources. The
// filter and the extension do not count.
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
    // Missing bytes and empty bytes count as equal.
    const QByteArray none;
    return (m_data ? m_data->GetBytes() : none) == (other.m_data ? other.m_data->GetBytes() : none);
}

bool DocResource::CopyResourceTo(const CString& path)
{
    // A linked file's bytes held from an earlier read may be older than the file.
    QByteArray bytes;
    if (!m_bEmbedded && ReadFileBytes(m_strFileName, bytes))
        return AtomicReplace::Write(path.ToQString(), bytes);
    // For a link this is the fallback when its file cannot be read: the bytes held in memory, if
    // there are any.
    return HasOriginal() && AtomicReplace::Write(path.ToQString(), m_data->GetBytes());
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
    // Nothing is decoded at this level; a buffer with content counts as loaded.
    SetLoaded(buffer && size > 0);
    return IsLoaded();
}

bool DocResource::LoadEmbedded(const tagImportInfo* info)
{
    if (!HasOriginal())
        return false;
    return LoadResourceFromBuffer(m_data->GetData(), m_data->GetSize(), info);
}

namespace {

// Milliseconds of the file's time: a text property, a long long in the
// archive.
struct TimeStamp : PaintRows::LongLong
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, qint64& value, const qint64& def) const
    {
        return Kernel::Props::ExchangeConverted(ex, key, value, def, TimeToVariant, TimeFromVariant);
    }
};

// The bytes as base64 text, left out when there are none; text that does
// not decode is refused.
struct Base64Bytes
{
    using Value = Kernel::CPtr<Kernel::RefRawData>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        // When storing without bytes the text stays empty.
        CString data;
        if (ex.IsStoring() && value)
            data = CString(QString::fromLatin1(value->GetBytes().toBase64()));
        if (!Props::Exchange(ex, key, data))
            return false;
        if (ex.IsStoring())
            return true;
        // The old bytes go before the text is judged, so refused text leaves the value null.
        value = nullptr;
        if (data.IsEmpty())
            return true;
        // Without the abort option Qt would skip characters that are not base64 and give back
        // damaged bytes as if they were good.
        auto decoded =
            QByteArray::fromBase64Encoding(data.ToQString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return false;
        if (!decoded.decoded.isEmpty())
            value = new Kernel::RefRawData(std::move(decoded.decoded));
        return true;
    }
    // Null and an empty array are equal here, just as neither of them leaves any text in the
    // stored form.
    bool Equal(const Value& a, const Value& b) const
    {
        if (a.get() == b.get())
            return true;
        const QByteArray none;
        return (a ? a->GetBytes() : none) == (b ? b->GetBytes() : none);
    }
    Value Clone(const Value& value) const { return value; }
    // The seed makes the bytes differ: seed 3 gives "other bytes 3".
    Value Other(const Value&, int seed) const
    {
        return Value(new Kernel::RefRawData(QByteArray("other bytes ") + QByteArray::number(seed)));
    }
};

} // namespace

Kernel::CPtr<Kernel::RefRawData> DocResource::GetStoredBytes() const
{
    // A link can hold bytes in memory after EmbedOriginal; they are not part of its stored form.
    return m_bEmbedded ? m_data : nullptr;
}

void DocResource::SetStoredBytes(Kernel::CPtr<Kernel::RefRawData> bytes)
{
    m_data = std::move(bytes);
}

// The embedding flag decides whether a length and bytes are in the archive at all, so it must have
// been read before this step. An embedded resource without bytes writes the length 0, which reads
// back as null.
void DocResource::ArchiveBytes(CArchive& ar, DocResource& resource, int)
{
    if (ar.IsStoring()) {
        if (resource.m_bEmbedded)
            WriteBytes(ar, resource.m_data ? resource.m_data->GetBytes() : QByteArray());
        return;
    }
    Kernel::CPtr<Kernel::RefRawData> read;
    if (resource.m_bEmbedded) {
        QByteArray bytes = ReadBytes(ar);
        if (!bytes.isEmpty())
            read = new Kernel::RefRawData(std::move(bytes));
    }
    // Reading a link comes here with null and so clears bytes held from before.
    resource.m_data = std::move(read);
}

// Schema 0: the name, the embedding, the time, the filter and the
// extension, then an embedded resource's bytes.
const AttributeTable<DocResource>& DocResource::GetAttributeTable()
{
    using namespace Attr;
    using Self = DocResource;
    // The order of the rows matters: "Embedded" has to stand before "Bytes", whose step depends on
    // it. The bytes have two rows because the archive holds them raw and the property form holds
    // them as base64 text.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(DocResource), nullptr, Field(&Self::m_strFileName, u"FileName", CheckedText{}, CString(), Stored),
        Field(&Self::m_bEmbedded, u"Embedded", PaintRows::Flag{}, true, Stored),
        Field(&Self::m_nTimeStamp, u"TimeStamp", TimeStamp{}, qint64(0), Stored),
        Field(&Self::m_strImportFilter, u"ImportFilter", CheckedText{}, CString(), Stored),
        Field(&Self::m_strDataExtension, u"DataExtension", CheckedText{}, CString(), Stored),
        Step<Self>(u"Bytes", 0, &DocResource::ArchiveBytes),
        Accessor(&Self::GetStoredBytes, &Self::SetStoredBytes, u"Data", Base64Bytes{},
                 Kernel::CPtr<Kernel::RefRawData>(), Property | Copied));
    return table;
}

// Drops what was decoded from the old content without loading the new.
void DocResource::Reread()
{
    IdentityChanged();
    FreeResource();
}

void DocResource::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, kSchema, kSchema);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, schema);
    if (ar.IsLoading())
        Reread();
}

bool DocResource::ExchangeProperties(PropertyExchange& ex)
{
    const AttributeTable<DocResource>& table = GetAttributeTable();
    if (ex.IsStoring())
        return Attributes::Exchange(table, ex, *this);
    // The node describes a whole resource: reading starts from the
    // defaults, and a refused read leaves the resource as it was.
    Attributes::Snapshot kept = Attributes::Record(table, *this, Attr::Property);
    // The bytes are kept apart from the snapshot because GetStoredBytes answers null for a link,
    // so the snapshot misses bytes that a link holds in memory. They are put back after Restore,
    // which would otherwise have the last word on them.
    const Kernel::CPtr<Kernel::RefRawData> bytes = m_data;
    Attributes::Reset(table, *this);
    if (!Attributes::Exchange(table, ex, *this)) {
        Attributes::Restore(table, *this, kept, Attr::Property);
        m_data = bytes;
        return false;
    }
    // A linked resource reads its file; bytes stored with it are not its own.
    if (!m_bEmbedded)
        m_data = nullptr;
    Reread();
    return true;
}

void DocResource::SerializeWithBounds(CArchive& ar, CRect& bounds)
{
    if (ar.IsStoring()) {
        ar << bounds;
        // The qualified name calls this class's own version even when a derived class overrides
        // Serialize.
        DocResource::Serialize(ar);
        return;
    }
    // The bounds come first in the archive but are handed over last, so a read that throws leaves
    // the caller's rectangle alone.
    CRect read;
    ar >> read;
    DocResource::Serialize(ar);
    bounds = read;
}

bool DocResource::ExchangeWithBounds(PropertyExchange& ex, CRect& bounds)
{
    // Reading starts from an empty rectangle, not from the caller's old one.
    CRect exchanged = ex.IsStoring() ? bounds : CRect();
    const auto toVariant = [](const CRect& value) { return CVariant(static_cast<const RECT&>(value)); };
    const auto fromVariant = [](const CVariant& stored, CRect& value) {
        RECT read{};
        if (!stored.ToRect(read))
            return false;
        value = read;
        return true;
    };
    if (!Kernel::Props::ExchangeLevel(
            ex, [&] { return DocResource::ExchangeProperties(ex); },
            [&] {
                return Kernel::Props::ExchangeConverted(ex, u"BBox", exchanged, CRect(), toVariant, fromVariant);
            }))
        return false;
    // Taken only when both the resource and the box were accepted; when storing, this puts back
    // the same value.
    bounds = exchanged;
    return true;
}

CArchive& operator>>(CArchive& ar, Kernel::CPtr<DocResource>& resource)
{
    resource = static_cast<DocResource*>(ar.ReadObject(RUNTIME_CLASS(DocResource)));
    // The reader may drop what it read for an equal resource it already has;
    // later back references in the archive still point at this one.
    if (resource) {
        struct Keeper : CArchiveKeeper
        {
            Kernel::CPtr<DocResource> resource;
        };
        auto keeper = std::make_unique<Keeper>();
        keeper->resource = resource;
        ar.Keep(std::move(keeper));
    }
    return ar;
}

} // namespace VorelGDI

std::uint32_t VorelGDI::DocResource::GetChecksum() const
{
    // Bytes in memory are used first, for a link as well, so its sum can differ from that of a
    // file changed since. With neither bytes nor a name the sum is 0.
    if (const Kernel::RefRawData* data = m_data.get())
        return VCCRC32::DataCRC32(data->GetData(), static_cast<std::size_t>(data->GetSize()));
    return m_strFileName.IsEmpty() ? 0 : VCCRC32::FileCRC32(m_strFileName);
}
