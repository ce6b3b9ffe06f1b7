#include "platform/common/files/VCCompressionArchive.h"

#include "platform/common/files/AtomicReplace.h"
#include "platform/common/threads/PooledTask.h"
#include "platform/common/files/VCCompressionArchiveMember.h"

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <zip.h>

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <future>
#include <new>
#include <system_error>
#include <thread>

#include "platform/mfc/CException.h"
#include "platform/mfc/CFile.h"
#include "platform/mfc/COleDateTime.h"

namespace {

// The smallest zip: an end-of-central-directory record and nothing else.
constexpr int kEmptyArchiveSize = 22;
const char kEmptyArchive[kEmptyArchiveSize] = {'P', 'K', 5, 6};
// Packages up to this size are read into memory whole when opened to be read.
constexpr qint64 kWholeReadSize = 4 * 1024 * 1024;

VCCompressionArchive::Reporter& CurrentReporter()
{
    static VCCompressionArchive::Reporter reporter;
    return reporter;
}

// Reads a whole file that the caller opened, from its start.
bool ReadWholeFile(CFile& file, QByteArray& out)
{
    try {
        const ULONGLONG length = file.GetLength();
        if (length > static_cast<ULONGLONG>(VCCompressionArchive::kMaxArchiveSize))
            return false;
        file.Seek(0, CFile::begin);
        out.resize(static_cast<qsizetype>(length));
        qsizetype done = 0;
        while (done < out.size()) {
            const UINT got = file.Read(out.data() + done, static_cast<UINT>(out.size() - done));
            if (got == 0)
                break;
            done += got;
        }
        out.truncate(done);
        return true;
    } catch (CException&) {
        out.clear();
        return false;
    }
}

bool ReadWholeFile(const CString& path, QByteArray& out, bool& missing)
{
    QFile file(path.ToQString());
    missing = !file.exists();
    if (missing || !file.open(QIODevice::ReadOnly))
        return false;
    if (file.size() > VCCompressionArchive::kMaxArchiveSize)
        return false;
    out = file.readAll();
    return out.size() == file.size();
}

// Members carry the time they were written, from the program's clock (which
// a test may fix, so that stored bytes repeat).
time_t MemberTime()
{
    return static_cast<time_t>(COleDateTime::GetCurrentDateTime().toSecsSinceEpoch());
}

// Opens bytes as a read-only archive, or null.
zip_t* OpenReadOnly(const QByteArray& data, zip_source_t*& source)
{
    source = nullptr;
    if (data.size() < kEmptyArchiveSize)
        return nullptr;
    zip_error_t error;
    zip_error_init(&error);
    source = zip_source_buffer_create(data.constData(), static_cast<zip_uint64_t>(data.size()), 0, &error);
    zip_error_fini(&error);
    if (!source)
        return nullptr;
    zip_error_init(&error);
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(source);
        source = nullptr;
    }
    return archive;
}

// Opens the file as a read-only archive read from where it lies, or null
// with libzip's error code.
zip_t* OpenFileReadOnly(const CString& path, int& code)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        zip_source_file_create(QFile::encodeName(path.ToQString()).constData(), 0, -1, &error);
    code = zip_error_code_zip(&error);
    zip_error_fini(&error);
    if (!source)
        return nullptr;
    zip_error_init(&error);
    zip_t* archive = zip_open_from_source(source, ZIP_CHECKCONS | ZIP_RDONLY, &error);
    code = zip_error_code_zip(&error);
    zip_error_fini(&error);
    if (!archive)
        zip_source_free(source);
    return archive;
}

// The whole content of a source that an archive was written into.
bool ReadWrittenBytes(zip_source_t* source, QByteArray& out)
{
    out.clear();
    if (zip_source_open(source) != 0)
        return false;
    if (zip_source_seek(source, 0, SEEK_END) == 0) {
        const zip_int64_t length = zip_source_tell(source);
        if (length >= 0 && zip_source_seek(source, 0, SEEK_SET) == 0) {
            out.resize(static_cast<qsizetype>(length));
            if (zip_source_read(source, out.data(), static_cast<zip_uint64_t>(length)) != length)
                out.clear();
        }
    }
    zip_source_close(source);
    return !out.isEmpty();
}

constexpr qint64 kDeflateWindow = 32 * 1024;
// The memory level libzip's own deflate uses, so that a member of one piece
// gets the bytes the archive would give it.
constexpr int kDeflateMemoryLevel = 9;
constexpr int kMaxDeflateThreads = 12;

// One piece of a member's raw deflate stream: primed with the window before
// it and ended by a sync flush, so that the pieces join as they are; the
// last one ends the stream.
bool DeflatePiece(const Bytef* bytes, qint64 begin, qint64 end, bool last, QByteArray& out)
{
    z_stream stream{};
    if (deflateInit2(&stream, VCCompressionArchive::kCompressionLevel, Z_DEFLATED, -MAX_WBITS, kDeflateMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    // Ended however the piece ends, also when growing the output throws.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> ending(&stream, deflateEnd);
    bool good = true;
    if (begin > 0) {
        const qint64 window = std::min(begin, kDeflateWindow);
        good = deflateSetDictionary(&stream, bytes + begin - window, uInt(window)) == Z_OK;
    }
    out.resize(qsizetype(deflateBound(&stream, uLong(end - begin))) + 64);
    stream.next_in = const_cast<Bytef*>(bytes + begin);
    stream.avail_in = uInt(end - begin);
    qsizetype done = 0;
    while (good) {
        stream.next_out = reinterpret_cast<Bytef*>(out.data()) + done;
        stream.avail_out = uInt(out.size() - done);
        const int result = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
        done = out.size() - qsizetype(stream.avail_out);
        // A flush is complete once deflate leaves room in the output.
        if (last ? result == Z_STREAM_END : (result == Z_OK && stream.avail_out > 0))
            break;
        if (result != Z_OK && result != Z_BUF_ERROR)
            good = false;
        else
            out.resize(out.size() * 2);
    }
    out.truncate(done);
    return good;
}

struct Deflated
{
    QByteArray data;
    uLong crc = 0;
    bool good = false;
};

// The member as one raw deflate stream, its pieces made on up to
// kMaxDeflateThreads threads; the bytes do not depend on how many ran.
Deflated DeflateMember(const void* bytes, qint64 size)
{
    constexpr qint64 kPiece = VCCompressionArchive::kCompressionChunkSize;
    const auto* data = static_cast<const Bytef*>(bytes);
    const qint64 pieces = std::max<qint64>(1, (size + kPiece - 1) / kPiece);
    std::vector<QByteArray> out(static_cast<size_t>(pieces));
    std::vector<uLong> crcs(static_cast<size_t>(pieces));
    std::vector<char> good(static_cast<size_t>(pieces), 0);
    std::atomic<qint64> next{0};
    const auto work = [&] {
        for (qint64 i = next++; i < pieces; i = next++) {
            const qint64 begin = i * kPiece;
            const qint64 end = std::min(size, begin + kPiece);
            // An exception must not leave a helper thread: a piece without
            // memory fails the member, which the archive then compresses itself.
            try {
                good[size_t(i)] = DeflatePiece(data, begin, end, i + 1 == pieces, out[size_t(i)]);
            } catch (const std::bad_alloc&) {
                good[size_t(i)] = 0;
            }
            crcs[size_t(i)] = crc32_z(crc32_z(0, Z_NULL, 0), data + begin, size_t(end - begin));
        }
    };
    // Helpers on kept threads; one that starts late finds the pieces taken.
    const int cores = std::clamp(int(std::thread::hardware_concurrency()), 1, kMaxDeflateThreads);
    std::vector<PooledTask> helpers;
    for (qint64 t = 1; t < std::min<qint64>(pieces, cores); ++t)
        helpers.emplace_back(work);
    work();
    for (PooledTask& helper : helpers)
        helper.Wait();

    Deflated result;
    result.crc = crc32_z(0, Z_NULL, 0);
    qsizetype total = 0;
    for (const QByteArray& piece : out)
        total += piece.size();
    result.data.reserve(total);
    for (qint64 i = 0; i < pieces; ++i) {
        if (!good[size_t(i)])
            return Deflated();
        result.data.append(out[size_t(i)]);
        const qint64 length = std::min(size, (i + 1) * kPiece) - i * kPiece;
        result.crc = crc32_combine(result.crc, crcs[size_t(i)], z_off_t(length));
    }
    result.good = true;
    return result;
}

// The deflated bytes as the one member of a zip archive in memory, whose
// data the package then copies as it is; empty on failure.
QByteArray CompressAlone(const void* bytes, qint64 size)
{
    const Deflated member = DeflateMember(bytes, size);
    if (!member.good || member.data.size() >= qsizetype(0xFFFFFFFFu))
        return QByteArray();
    static constexpr char kName[] = "member";
    constexpr quint16 kNameLength = sizeof kName - 1;
    constexpr quint16 kVersion = 20;
    constexpr quint16 kFirstDosDate = (1 << 5) | 1; // 1 January 1980
    QByteArray zip;
    zip.reserve(member.data.size() + 160);
    const auto put16 = [&zip](quint16 value) {
        zip.append(char(value & 0xFF));
        zip.append(char(value >> 8));
    };
    const auto put32 = [&put16](quint32 value) {
        put16(quint16(value & 0xFFFF));
        put16(quint16(value >> 16));
    };
    const auto header = [&](quint32 signature, bool central) {
        put32(signature);
        if (central)
            put16(kVersion); // made by
        put16(kVersion);     // needed
        put16(0);            // flags
        put16(Z_DEFLATED);
        put16(0); // time
        put16(kFirstDosDate);
        put32(quint32(member.crc));
        put32(quint32(member.data.size()));
        put32(quint32(size));
        put16(kNameLength);
        put16(0); // extra field
        if (central) {
            put16(0); // comment
            put16(0); // disk
            put16(0); // internal attributes
            put32(0); // external attributes
            put32(0); // the local header's offset
        }
        zip.append(kName, kNameLength);
    };
    header(0x04034b50, false);
    zip.append(member.data);
    const qsizetype directory = zip.size();
    header(0x02014b50, true);
    const qsizetype directorySize = zip.size() - directory;
    put32(0x06054b50);
    put16(0);
    put16(0);
    put16(1);
    put16(1);
    put32(quint32(directorySize));
    put32(quint32(directory));
    put16(0);
    return zip;
}

} // namespace

// A member compressed on another thread, or (deferred) when the archive is
// written: the one-member archive it gives, and that archive opened, whose
// compressed data the package then copies.
struct VCCompressionArchive::CompressionJob
{
    zip_uint64_t index = 0;
    bool deferred = false;
    std::future<QByteArray> result;
    QByteArray compressed;
    zip_source_t* source = nullptr;
    zip_t* archive = nullptr;

    // A running job reads bytes the archive owns; a deferred one never ran.
    void Wait()
    {
        if (result.valid() && !deferred)
            result.wait();
    }

    ~CompressionJob()
    {
        Wait();
        if (archive)
            zip_discard(archive); // frees the source too
        else if (source)
            zip_source_free(source);
    }
};

namespace {

// The directory's promises, checked before a byte is inflated: each member
// within the member limit, all of them within the load's, and no member
// declaring more than its compressed bytes can give (deflate expands at
// most 1032 times), which only a damaged or crafted directory does.
int CheckDeclaredSizes(zip_t* archive)
{
    constexpr zip_uint64_t kMaxDeflateRatio = 1032;
    constexpr zip_uint64_t kDeflateSlack = 1024;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    zip_uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_SIZE))
            return VCCompressionArchive::kCorrupt;
        if (stat.size > static_cast<zip_uint64_t>(VCCompressionArchive::kMaxMemberSize))
            return VCCompressionArchive::kMemberTooLarge;
        total += stat.size;
        if (total > static_cast<zip_uint64_t>(VCCompressionArchive::kMaxExpandedSize))
            return VCCompressionArchive::kOverLimit;
        if ((stat.valid & ZIP_STAT_COMP_SIZE) && (stat.valid & ZIP_STAT_COMP_METHOD) &&
            stat.comp_method == ZIP_CM_DEFLATE &&
            stat.size > stat.comp_size * kMaxDeflateRatio + kDeflateSlack)
            return VCCompressionArchive::kCorrupt;
    }
    return VCCompressionArchive::kOk;
}

} // namespace

VCCompressionArchive::VCCompressionArchive() = default;

VCCompressionArchive::~VCCompressionArchive()
{
    Release();
}

bool VCCompressionArchive::IsArchiveData(const QByteArray& data)
{
    zip_source_t* source = nullptr;
    zip_t* archive = OpenReadOnly(data, source);
    if (!archive)
        return false;
    const bool withinLimits = zip_get_num_entries(archive, 0) <= kMaxMembers;
    zip_discard(archive); // frees the source too
    return withinLimits;
}

bool VCCompressionArchive::IsArchiveFile(const CString& path)
{
    const QFileInfo info(path.ToQString());
    if (!info.isFile() || info.size() > kMaxArchiveSize)
        return false;
    int code = 0;
    zip_t* archive = OpenFileReadOnly(path, code);
    if (!archive)
        return false;
    const bool withinLimits = zip_get_num_entries(archive, 0) <= kMaxMembers;
    zip_discard(archive); // frees the source too
    return withinLimits;
}

bool VCCompressionArchive::IsArchiveFile(CFile& file)
{
    QByteArray data;
    bool good = false;
    ULONGLONG position = 0;
    try {
        position = file.GetPosition();
        good = ReadWholeFile(file, data) && IsArchiveData(data);
        file.Seek(static_cast<LONGLONG>(position), CFile::begin);
    } catch (CException&) {
        return false;
    }
    return good;
}

int VCCompressionArchive::Fail(int status)
{
    SetLastIfError(status);
    return status;
}

void VCCompressionArchive::SetLastIfError(int status)
{
    if (m_lastError >= 0 && status < 0)
        m_lastError = status;
}

void VCCompressionArchive::Release()
{
    // A job reads bytes the archive owns; an archive copying from a job's
    // archive must go before it.
    for (auto& job : m_jobs)
        job->Wait();
    // The source is kept past the archive, so both are let go.
    if (m_zip)
        zip_discard(m_zip);
    m_jobs.clear();
    if (m_source)
        zip_source_free(m_source);
    m_zip = nullptr;
    m_source = nullptr;
    m_file = nullptr;
    m_writable = false;
    m_dirty = false;
    m_expanded = 0;
    m_added = 0;
}

int VCCompressionArchive::Start(const QByteArray& data, bool create, bool writable)
{
    zip_error_t error;
    zip_error_init(&error);
    // The buffer source copies nothing when it only reads, so keep a copy
    // it owns: the caller's bytes may go away while the archive is open.
    void* copy = nullptr;
    if (!data.isEmpty()) {
        copy = std::malloc(static_cast<size_t>(data.size()));
        if (!copy)
            return Fail(kOpenFailed);
        std::memcpy(copy, data.constData(), static_cast<size_t>(data.size()));
    }
    m_source = zip_source_buffer_create(copy, static_cast<zip_uint64_t>(data.size()), 1, &error);
    zip_error_fini(&error);
    if (!m_source) {
        std::free(copy);
        return Fail(kOpenFailed);
    }
    zip_error_init(&error);
    const int flags = create ? (ZIP_CREATE | ZIP_TRUNCATE) : (ZIP_CHECKCONS | (writable ? 0 : ZIP_RDONLY));
    m_zip = zip_open_from_source(m_source, flags, &error);
    zip_error_fini(&error);
    if (!m_zip) {
        Release();
        return Fail(create ? kOpenFailed : kNotArchive);
    }
    // Kept past zip_close so that the written bytes can be read from it.
    zip_source_keep(m_source);
    return Opened(create, writable);
}

int VCCompressionArchive::Opened(bool create, bool writable)
{
    if (zip_get_num_entries(m_zip, 0) > kMaxMembers) {
        Release();
        return Fail(kTooManyMembers);
    }
    if (!create) {
        const int declared = CheckDeclaredSizes(m_zip);
        if (declared != kOk) {
            Release();
            return Fail(declared);
        }
    }
    m_writable = writable;
    m_dirty = create;
    m_lastError = kOk;
    return kOk;
}

int VCCompressionArchive::StartFromFile(const CString& path)
{
    const QFileInfo info(path.ToQString());
    if (!info.isFile() || info.size() > kMaxArchiveSize)
        return Fail(kOpenFailed);
    if (info.size() < kEmptyArchiveSize)
        return Fail(kNotArchive);
    // A small package is read once, whole: read where it lies, the search
    // for its directory, the header checks and the members would read it
    // two or three times over. A large one is never held whole in memory.
    if (info.size() <= kWholeReadSize) {
        QByteArray data;
        bool missing = false;
        if (!ReadWholeFile(path, data, missing))
            return Fail(kOpenFailed);
        if (data.size() < kEmptyArchiveSize)
            return Fail(kNotArchive);
        return Start(data, false, false);
    }
    int code = 0;
    m_zip = OpenFileReadOnly(path, code);
    if (!m_zip)
        return Fail(code == ZIP_ER_OPEN || code == ZIP_ER_READ ? kOpenFailed : kNotArchive);
    return Opened(false, false);
}

int VCCompressionArchive::CreateArchive(const CString& path)
{
    Release();
    m_path = path;
    if (path.IsEmpty())
        return Fail(kOpenFailed);
    return Start(QByteArray(), true, true);
}

int VCCompressionArchive::NewArchive(CFile* file)
{
    Release();
    m_path = CString();
    if (!file)
        return Fail(kOpenFailed);
    const int status = Start(QByteArray(), true, true);
    if (status == kOk)
        m_file = file;
    return status;
}

int VCCompressionArchive::OpenArchive(const CString& path, bool forUpdate, bool createIfMissing, int* status)
{
    Release();
    m_path = path;
    QByteArray data;
    bool missing = false;
    int result = kOk;
    if (!forUpdate) {
        result = StartFromFile(path);
    } else if (ReadWholeFile(path, data, missing)) {
        if (data.size() < kEmptyArchiveSize)
            result = Fail(kNotArchive);
        else
            result = Start(data, false, forUpdate);
    } else if (missing && forUpdate && createIfMissing) {
        result = Start(QByteArray(), true, true);
    } else {
        result = Fail(kOpenFailed);
    }
    if (status)
        *status = result;
    return result;
}

int VCCompressionArchive::OpenArchive(CFile* file)
{
    Release();
    m_path = CString();
    QByteArray data;
    if (!file || !ReadWholeFile(*file, data))
        return Fail(kOpenFailed);
    if (data.size() < kEmptyArchiveSize)
        return Fail(kNotArchive);
    return Start(data, false, false);
}

bool VCCompressionArchive::CloseArchive(bool discard)
{
    if (!m_zip) {
        Release();
        return m_lastError >= 0;
    }
    if (discard || !m_writable || !m_dirty) {
        Release();
        return discard || m_lastError >= 0;
    }
    QByteArray bytes;
    const bool empty = zip_get_num_entries(m_zip, 0) == 0;
    FinishCompressionJobs();
    if (zip_close(m_zip) != 0) {
        // zip_close leaves the archive open on failure.
        SetLastIfError(kWriteFailed);
        Release();
        return false;
    }
    m_zip = nullptr;
    if (empty) {
        // libzip removes an archive left with no members; write the empty form.
        bytes = QByteArray(kEmptyArchive, kEmptyArchiveSize);
    } else {
        ReadWrittenBytes(m_source, bytes);
    }
    CFile* file = m_file;
    Release();
    if (bytes.isEmpty()) {
        SetLastIfError(kWriteFailed);
        return false;
    }
    if (m_lastError < 0)
        return false; // a package that failed along the way is not written
    if (file) {
        try {
            file->SetLength(0);
            file->Seek(0, CFile::begin);
            file->Write(bytes.constData(), static_cast<UINT>(bytes.size()));
            file->Flush();
        } catch (CException&) {
            SetLastIfError(kWriteFailed);
            return false;
        }
        return true;
    }
    // Written beside the file, synced and renamed over it: the old file
    // stays whole until the new one is.
    if (!AtomicReplace::Write(m_path.ToQString(), bytes)) {
        SetLastIfError(kWriteFailed);
        return false;
    }
    return true;
}

bool VCCompressionArchive::IsValidMemberName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(QChar(0)) || name.contains(u'\\'))
        return false;
    // A drive letter would make the name absolute on some systems.
    if (name.size() >= 2 && name[1] == u':')
        return false;
    const QStringList parts = name.split(u'/');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        // A trailing slash (a directory entry) leaves one empty last part.
        if (part.isEmpty() && i + 1 == parts.size() && i > 0)
            continue;
        if (part.isEmpty() || part == u"." || part == u"..")
            return false;
    }
    return true;
}

bool VCCompressionArchive::SetBasePath(const CString& prefix)
{
    QString base = prefix.ToQString();
    while (base.endsWith(u'/'))
        base.chop(1);
    if (!base.isEmpty() && !IsValidMemberName(base))
        return false;
    m_basePath = CString(base);
    return true;
}

QString VCCompressionArchive::FullName(const CString& member) const
{
    if (m_basePath.IsEmpty())
        return member.ToQString();
    return m_basePath.ToQString() + u'/' + member.ToQString();
}

bool VCCompressionArchive::FileExists(const CString& member) const
{
    if (!m_zip || !IsValidMemberName(member.ToQString()))
        return false;
    return zip_name_locate(m_zip, FullName(member).toUtf8().constData(), ZIP_FL_ENC_UTF_8) >= 0;
}

int VCCompressionArchive::AddFile(const CString& member, const void* bytes, qint64 size, unsigned flags)
{
    if (!m_zip)
        return Fail(kNotOpen);
    if (!m_writable)
        return Fail(kReadOnly);
    if (!IsValidMemberName(member.ToQString()) || member.ToQString().endsWith(u'/'))
        return Fail(kBadMemberName);
    if (size < 0 || size > kMaxMemberSize || (size > 0 && !bytes))
        return Fail(kMemberTooLarge);
    const QByteArray name = FullName(member).toUtf8();
    const zip_int64_t existing = zip_name_locate(m_zip, name.constData(), ZIP_FL_ENC_UTF_8);
    if (existing < 0 && zip_get_num_entries(m_zip, 0) >= kMaxMembers)
        return Fail(kTooManyMembers);
    // What a reader of the archive could not expand is not written.
    if (m_added + size > kMaxExpandedSize)
        return Fail(kOverLimit);
    m_added += size;
    // A member added again drops its job, which reads the bytes replaced.
    std::erase_if(m_jobs, [&](const std::unique_ptr<CompressionJob>& job) {
        return existing >= 0 && job->index == static_cast<zip_uint64_t>(existing);
    });
    // The source owns a copy: the caller's bytes may be gone by CloseArchive.
    void* copy = size > 0 ? std::malloc(static_cast<size_t>(size)) : nullptr;
    if (size > 0 && !copy)
        return Fail(kWriteFailed);
    if (size > 0)
        std::memcpy(copy, bytes, static_cast<size_t>(size));
    zip_source_t* source = zip_source_buffer(m_zip, copy, static_cast<zip_uint64_t>(size), 1);
    if (!source) {
        std::free(copy);
        return Fail(kWriteFailed);
    }
    const zip_int64_t index =
        zip_file_add(m_zip, name.constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return Fail(kWriteFailed);
    }
    if (zip_file_set_mtime(m_zip, static_cast<zip_uint64_t>(index), MemberTime(), 0) != 0)
        return Fail(kWriteFailed);
    if (zip_set_file_compression(m_zip, static_cast<zip_uint64_t>(index),
                                 (flags & kAddStored) ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                 (flags & kAddStored) ? 0 : kCompressionLevel) != 0)
        return Fail(kWriteFailed);
    if (!(flags & kAddStored) && size >= kBackgroundCompressionSize)
        StartCompression(index, copy, size);
    m_dirty = true;
    return kOk;
}

void VCCompressionArchive::StartCompression(qint64 index, const void* bytes, qint64 size)
{
    auto job = std::make_unique<CompressionJob>();
    job->index = static_cast<zip_uint64_t>(index);
    const auto running = std::count_if(m_jobs.begin(), m_jobs.end(), [](const auto& other) { return !other->deferred; });
    // Past the jobs at once, or without a thread, the member is compressed
    // the same way when the archive is written.
    job->deferred = running >= kMaxCompressionJobs;
    if (!job->deferred) {
        try {
            job->result = std::async(std::launch::async, CompressAlone, bytes, size);
        } catch (const std::system_error&) {
            job->deferred = true;
        }
    }
    if (job->deferred)
        job->result = std::async(std::launch::deferred, CompressAlone, bytes, size);
    m_jobs.push_back(std::move(job));
}

void VCCompressionArchive::FinishCompressionJobs()
{
    for (auto& job : m_jobs) {
        try {
            job->compressed = job->result.get();
        } catch (const std::exception&) {
            continue; // compressed by the archive itself instead
        }
        if (job->compressed.isEmpty())
            continue;
        // The job's member replaces the bytes with their compressed data,
        // copied as they are; where that fails the bytes stay and are
        // compressed here.
        job->archive = OpenReadOnly(job->compressed, job->source);
        if (!job->archive)
            continue;
        zip_source_t* copied = zip_source_zip(m_zip, job->archive, 0, 0, 0, -1);
        if (copied && zip_file_replace(m_zip, job->index, copied, ZIP_FL_ENC_UTF_8) != 0)
            zip_source_free(copied);
        else if (copied)
            zip_file_set_mtime(m_zip, job->index, MemberTime(), 0); // as any member added now
    }
}

bool VCCompressionArchive::ReadAll(const QString& name, QByteArray& out)
{
    out.clear();
    VCCompressionArchiveMember file(*this);
    return file.OpenFullName(name) && file.ReadWhole(out);
}

bool VCCompressionArchive::Extract(const CString& member, QByteArray& out)
{
    out.clear();
    if (!IsValidMemberName(member.ToQString()))
        return Fail(kBadMemberName), false;
    return ReadAll(FullName(member), out);
}

bool VCCompressionArchive::Extract(const CString& member, CString& out)
{
    QByteArray bytes;
    if (!Extract(member, bytes)) {
        out = CString();
        return false;
    }
    out = CString::FromUtf8(bytes);
    return true;
}

bool VCCompressionArchive::Extract(const CString& member, CFile& out)
{
    VCCompressionArchiveMember file(*this);
    if (!file.OpenMember(member))
        return false;
    char buffer[64 * 1024];
    try {
        for (;;) {
            const qint64 got = file.read(buffer, sizeof buffer);
            if (got < 0)
                return false;
            if (got == 0)
                break;
            out.Write(buffer, static_cast<UINT>(got));
        }
    } catch (CException&) {
        return Fail(kWriteFailed), false;
    }
    return file.IsCheckedWhole();
}

bool VCCompressionArchive::Check(const CString& member)
{
    VCCompressionArchiveMember file(*this);
    return file.OpenMember(member) && file.Check();
}

QStringList VCCompressionArchive::GetMemberNames() const
{
    QStringList names;
    if (!m_zip)
        return names;
    const QString prefix = m_basePath.IsEmpty() ? QString() : m_basePath.ToQString() + u'/';
    const zip_int64_t count = zip_get_num_entries(m_zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(m_zip, static_cast<zip_uint64_t>(i), 0);
        if (!raw)
            continue;
        const QString name = QString::fromUtf8(raw);
        // Unsafe names are never offered, so nothing can be asked for by them.
        if (!IsValidMemberName(name) || name.endsWith(u'/') || !name.startsWith(prefix))
            continue;
        names.append(name.mid(prefix.size()));
    }
    return names;
}

CString VCCompressionArchive::GetErrorText(int status)
{
    switch (status) {
    case kOk:
        return u"No error.";
    case kOpenFailed:
        return u"The file cannot be opened or created.";
    case kNotArchive:
        return u"The file is not a package.";
    case kCorrupt:
        return u"The package is damaged.";
    case kMemberNotFound:
        return u"A part of the package is missing.";
    case kBadMemberName:
        return u"The package holds a part with an unsafe name.";
    case kMemberTooLarge:
        return u"A part of the package is too large.";
    case kWriteFailed:
        return u"The package cannot be written.";
    case kNotOpen:
        return u"The package is not open.";
    case kReadOnly:
        return u"The package is open for reading only.";
    case kTooManyMembers:
        return u"The package has too many parts.";
    case kOverLimit:
        return u"The package is larger than the program opens.";
    default:
        return status < 0 ? CString(u"The package operation failed.") : CString(u"No error.");
    }
}

void VCCompressionArchive::ReportError(int status, const CString& text)
{
    CString message = GetErrorText(status);
    if (!text.IsEmpty())
        message = text + u"\n\n" + message;
    Report(message);
}

void VCCompressionArchive::Report(const CString& message)
{
    if (CurrentReporter())
        CurrentReporter()(message);
    else
        qWarning("%s", message.ToUtf8().constData());
}

bool VCCompressionArchive::HasReporter()
{
    return static_cast<bool>(CurrentReporter());
}

VCCompressionArchive::Reporter VCCompressionArchive::SetReporter(Reporter reporter)
{
    Reporter previous = std::move(CurrentReporter());
    CurrentReporter() = std::move(reporter);
    return previous;
}
