/*
 * Holds a compound file as a tree in memory, where each storage owns its streams and child
 * storages and points back to its parent. FromBytes checks the bytes and fills the tree through
 * libgsf; ToBytes walks it out again for SaveToFile. In between, streams are changed as whole byte
 * arrays or through the files and archives listed in m_Open. What is written to those reaches the
 * stream map only when they are closed, so close them before Commit, which saves from the root
 * whichever storage it is called on.
 */
#include "platform/common/files/VCFFStorage.h"

#include <QFile>

#include <cstring>

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>

#include "platform/common/files/AtomicReplace.h"
#include "platform/common/files/CompoundFileCheck.h"
#include "platform/kernel/DocumentLimits.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CMemFile.h"

namespace {

constexpr unsigned char kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
// Deeper trees are refused: nothing this program writes nests beyond a few.
constexpr int kMaxDepth = static_cast<int>(Kernel::MaxOf(Kernel::DocumentLimit::StorageDepth));

// Drops a GObject reference when it goes out of scope.
template <typename T>
struct GRef
{
    T* p = nullptr;
    explicit GRef(T* object) : p(object) {}
    ~GRef()
    {
        if (p)
            g_object_unref(p);
    }
    GRef(const GRef&) = delete;
    GRef& operator=(const GRef&) = delete;
};

void SetError(CString* error, const QString& text)
{
    if (error)
        *error = CString(text);
}

} // namespace

// One stream handed out by OpenStream or OpenArchive; archive stays null for the former. Members
// are destroyed in reverse order, so archive must stay declared after the file it works on.
struct VCFFStorage::OpenEntry
{
    QString name;
    bool writing = false;
    std::unique_ptr<CMemFile> file;
    std::unique_ptr<CArchive> archive;
};

VCFFStorage::VCFFStorage() = default;

VCFFStorage::~VCFFStorage()
{
    // Archives go before the files they stand on, and write nothing.
    for (auto& entry : m_Open)
        if (entry->archive)
            entry->archive->Abort();
    m_Open.clear();
}

bool VCFFStorage::IsStorageData(const QByteArray& head)
{
    return head.size() >= 8 && std::memcmp(head.constData(), kSignature, 8) == 0;
}

bool VCFFStorage::IsStorageFile(const CString& path)
{
    QFile file(path.ToQString());
    if (path.IsEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    return IsStorageData(file.read(8));
}

bool StgIsStorageFile(const CString& path)
{
    return VCFFStorage::IsStorageFile(path);
}

// Fills this storage from one directory level and recurses for child storages. The budget is
// shared by reference across the whole tree, so it bounds the sum of the streams. On false the
// tree is left partly filled, and FromBytes discards it.
bool VCFFStorage::ReadFrom(void* infileHandle, qint64& budget, int depth, CString* error)
{
    auto* infile = static_cast<GsfInfile*>(infileHandle);
    // The root has depth 0, so kMaxDepth levels below it are still accepted.
    if (depth > kMaxDepth) {
        SetError(error, Kernel::OverLimitReason(Kernel::DocumentLimit::StorageDepth).ToQString());
        return false;
    }
    const int count = gsf_infile_num_children(infile);
    for (int i = 0; i < count; ++i) {
        const char* rawName = gsf_infile_name_by_index(infile, i);
        GRef<GsfInput> child(gsf_infile_child_by_index(infile, i));
        if (!rawName || !child.p) {
            SetError(error, QStringLiteral("unreadable directory entry"));
            return false;
        }
        const QString name = QString::fromUtf8(rawName);
        // libgsf answers -1 for an entry that cannot have children, so an empty storage, with 0,
        // is still kept as a storage.
        if (GSF_IS_INFILE(child.p) && gsf_infile_num_children(GSF_INFILE(child.p)) >= 0) {
            auto storage = std::make_unique<VCFFStorage>();
            storage->m_pParent = this;
            if (!storage->ReadFrom(GSF_INFILE(child.p), budget, depth + 1, error))
                return false;
            m_Storages[name] = std::move(storage);
            continue;
        }
        const gsf_off_t size = gsf_input_size(child.p);
        // Every stream's sectors lie in the file, so together they cannot
        // be larger than it.
        if (size < 0 || size > budget) {
            SetError(error, QStringLiteral("stream %1 is larger than the file").arg(name));
            return false;
        }
        // In a file of 1000 bytes, a stream of 600 leaves 400, and a following one of 500 is
        // refused.
        budget -= size;
        QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
        if (size > 0 && !gsf_input_read(child.p, static_cast<size_t>(size), reinterpret_cast<guint8*>(bytes.data()))) {
            SetError(error, QStringLiteral("stream %1 is cut short").arg(name));
            return false;
        }
        m_Streams[name] = std::move(bytes);
    }
    return true;
}

std::unique_ptr<VCFFStorage> VCFFStorage::FromBytes(const QByteArray& bytes, CString* error)
{
    if (!IsStorageData(bytes)) {
        SetError(error, QStringLiteral("not a compound file"));
        return nullptr;
    }
    // The storage library trusts the file's own indices; what breaks them
    // stops here.
    QString reason;
    if (!CompoundFileCheck::Check(bytes, &reason)) {
        SetError(error, reason);
        return nullptr;
    }
    // FALSE leaves the buffer with the caller: libgsf reads straight from bytes, which must
    // outlive input. The finished tree holds its own copies.
    GRef<GsfInput> input(gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.constData()), bytes.size(), FALSE));
    GError* gerror = nullptr;
    GRef<GsfInfile> infile(gsf_infile_msole_new(input.p, &gerror));
    if (!infile.p) {
        SetError(error, gerror ? QString::fromUtf8(gerror->message) : QStringLiteral("damaged compound file"));
        if (gerror)
            g_error_free(gerror);
        return nullptr;
    }
    auto storage = std::make_unique<VCFFStorage>();
    qint64 budget = bytes.size();
    if (!storage->ReadFrom(infile.p, budget, 0, error))
        return nullptr;
    return storage;
}

std::unique_ptr<VCFFStorage> VCFFStorage::OpenFile(const CString& path, CString* error)
{
    QFile file(path.ToQString());
    if (path.IsEmpty() || !file.open(QIODevice::ReadOnly)) {
        SetError(error, file.errorString());
        return nullptr;
    }
    std::unique_ptr<VCFFStorage> storage = FromBytes(file.readAll(), error);
    // Only the root gets the path, and Commit looks for it there.
    if (storage)
        storage->m_strPath = path;
    return storage;
}

bool VCFFStorage::WriteInto(void* outfileHandle) const
{
    auto* outfile = static_cast<GsfOutfile*>(outfileHandle);
    for (const auto& [name, bytes] : m_Streams) {
        GRef<GsfOutput> child(gsf_outfile_new_child(outfile, name.toUtf8().constData(), FALSE));
        if (!child.p)
            return false;
        const bool written = bytes.isEmpty() ||
                             gsf_output_write(child.p, static_cast<size_t>(bytes.size()),
                                              reinterpret_cast<const guint8*>(bytes.constData()));
        // The close comes first in the test so that it runs even after a failed write.
        if (!gsf_output_close(child.p) || !written)
            return false;
    }
    for (const auto& [name, storage] : m_Storages) {
        GRef<GsfOutput> child(gsf_outfile_new_child(outfile, name.toUtf8().constData(), TRUE));
        // The recursion closes the grandchildren before this child is closed in turn.
        if (!child.p || !storage->WriteInto(GSF_OUTFILE(child.p)))
            return false;
        if (!gsf_output_close(child.p))
            return false;
    }
    return true;
}

// Returns an empty array for any failure, which is unambiguous because a compound file is never
// empty.
QByteArray VCFFStorage::ToBytes() const
{
    GRef<GsfOutput> memory(gsf_output_memory_new());
    bool written = false;
    {
        GRef<GsfOutfile> outfile(gsf_outfile_msole_new(memory.p));
        if (!outfile.p)
            return QByteArray();
        written = WriteInto(outfile.p);
        // Closing finishes the file and has to run even when WriteInto failed, so it stands before
        // the && test.
        written = gsf_output_close(GSF_OUTPUT(outfile.p)) && written;
    }
    // Closing the compound file may close its sink already.
    if (!written || (!gsf_output_is_closed(memory.p) && !gsf_output_close(memory.p)))
        return QByteArray();
    const guint8* data = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.p));
    const gsf_off_t size = gsf_output_size(memory.p);
    if (!data || size <= 0)
        return QByteArray();
    // The pointer belongs to the memory object, so the bytes are copied before the reference is
    // dropped.
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

bool VCFFStorage::SaveToFile(const CString& path, CString* error) const
{
    const QByteArray bytes = ToBytes();
    // The whole file is built before the path is touched, so a failure here leaves the existing
    // file as it was.
    if (bytes.isEmpty()) {
        SetError(error, QStringLiteral("the compound file could not be made"));
        return false;
    }
    QString reason;
    AtomicReplace::Options options;
    options.removeLeftovers = true;
    if (!AtomicReplace::Write(path.ToQString(), bytes, options, &reason)) {
        SetError(error, reason);
        return false;
    }
    return true;
}

VCFFStorage* VCFFStorage::GetRoot()
{
    VCFFStorage* root = this;
    while (root->m_pParent)
        root = root->m_pParent;
    return root;
}

// A tree without a path, such as one made in memory, has nothing to save and answers true.
bool VCFFStorage::Commit(int)
{
    VCFFStorage* root = GetRoot();
    return root->m_strPath.IsEmpty() || root->SaveToFile(root->m_strPath);
}

bool VCFFStorage::HasStream(const CString& name) const
{
    return m_Streams.count(name.ToQString()) != 0;
}

QByteArray VCFFStorage::GetStreamData(const CString& name) const
{
    const auto found = m_Streams.find(name.ToQString());
    return found == m_Streams.end() ? QByteArray() : found->second;
}

void VCFFStorage::SetStreamData(const CString& name, const QByteArray& bytes)
{
    m_Streams[name.ToQString()] = bytes;
}

void VCFFStorage::RemoveStream(const CString& name)
{
    m_Streams.erase(name.ToQString());
}

QStringList VCFFStorage::GetStreamNames() const
{
    QStringList names;
    for (const auto& entry : m_Streams)
        names << entry.first;
    return names;
}

QStringList VCFFStorage::GetStorageNames() const
{
    QStringList names;
    for (const auto& entry : m_Storages)
        names << entry.first;
    return names;
}

// The child stays owned by this storage, so the pointer lasts only as long as its entry in
// m_Storages. An existing child is returned whether or not create is set.
VCFFStorage* VCFFStorage::OpenStorage(const CString& name, bool create)
{
    const auto found = m_Storages.find(name.ToQString());
    if (found != m_Storages.end())
        return found->second.get();
    if (!create)
        return nullptr;
    auto storage = std::make_unique<VCFFStorage>();
    storage->m_pParent = this;
    VCFFStorage* made = storage.get();
    m_Storages[name.ToQString()] = std::move(storage);
    return made;
}

// Copies the streams and, recursively, the child storages, replacing what other held; its path,
// parent and open streams stay. Data in streams still open for writing is not included. other must
// be neither this storage nor one that contains it, because clearing its children would destroy
// the source.
void VCFFStorage::CopyTo(VCFFStorage& other) const
{
    other.m_Streams = m_Streams;
    other.m_Storages.clear();
    for (const auto& [name, storage] : m_Storages) {
        auto copy = std::make_unique<VCFFStorage>();
        copy->m_pParent = &other;
        storage->CopyTo(*copy);
        other.m_Storages[name] = std::move(copy);
    }
}

// The file belongs to the entry in m_Open and is valid until that is released. A reader gets the
// bytes as they are now; a writer starts empty, so closing it replaces the whole stream, and a new
// name appears in the map only then.
CFile* VCFFStorage::OpenStream(const CString& name, bool forReading)
{
    if (forReading && !HasStream(name))
        return nullptr;
    auto entry = std::make_unique<OpenEntry>();
    entry->name = name.ToQString();
    entry->writing = !forReading;
    entry->file = forReading ? std::make_unique<CMemFile>(GetStreamData(name)) : std::make_unique<CMemFile>();
    CFile* file = entry->file.get();
    m_Open.push_back(std::move(entry));
    return file;
}

VCFFStorage::OpenEntry* VCFFStorage::FindEntry(const CFile* file, const CArchive* ar)
{
    // The null tests keep an entry without an archive from matching a null ar.
    for (auto& entry : m_Open)
        if ((file && entry->file.get() == file) || (ar && entry->archive.get() == ar))
            return entry.get();
    return nullptr;
}

// Destroys the entry with its file and archive, first moving the written bytes into the map if
// keep is set. When two writers share a name, the one closed last decides the content.
void VCFFStorage::Release(OpenEntry* entry, bool keep)
{
    if (keep && entry->writing)
        m_Streams[entry->name] = entry->file->Detach();
    for (auto it = m_Open.begin(); it != m_Open.end(); ++it)
        if (it->get() == entry) {
            m_Open.erase(it);
            return;
        }
}

void VCFFStorage::CloseStream(CFile* stream)
{
    // A file under an archive is left alone, because the archive still works on it; CloseArchive
    // or AbortArchive ends both.
    if (OpenEntry* entry = FindEntry(stream, nullptr); entry && !entry->archive)
        Release(entry, true);
}

CArchive* VCFFStorage::OpenArchive(const CString& name, CDocument* document, int mode, int)
{
    // Only bit 0 counts: modes 0 and 2 store, 1 and 3 load.
    const bool loading = (mode & 1) != 0;
    CFile* file = OpenStream(name, loading);
    if (!file)
        return nullptr;
    // OpenStream has already listed the file, so this finds its entry to attach the archive to.
    OpenEntry* entry = FindEntry(file, nullptr);
    entry->archive = std::make_unique<CArchive>(file, loading ? CArchive::load : CArchive::store, document);
    return entry->archive.get();
}

void VCFFStorage::CloseArchive(CArchive* ar)
{
    OpenEntry* entry = FindEntry(nullptr, ar);
    if (!entry)
        return;
    // Close may still write to the file, so the bytes are taken only after it returns. If it
    // throws, the partial data is dropped, the stream keeps its earlier content and the caller
    // gets the exception.
    try {
        entry->archive->Close();
    } catch (...) {
        entry->archive->Abort();
        Release(entry, false);
        throw;
    }
    Release(entry, true);
}

// Ends an archive without storing anything: the stream keeps what it had before OpenArchive, and a
// name that was new never appears.
void VCFFStorage::AbortArchive(CArchive* ar)
{
    OpenEntry* entry = FindEntry(nullptr, ar);
    if (!entry)
        return;
    entry->archive->Abort();
    Release(entry, false);
}
