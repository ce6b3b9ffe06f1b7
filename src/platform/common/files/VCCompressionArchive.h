#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include "platform/kernel/DocumentLimits.h"
#include "platform/mfc/CString.h"

class CFile;
struct zip;
struct zip_source;

// A package: a zip archive held in memory while it is open. It is read
// from, and written back to, a file path or a CFile given by the caller.
// Member names are only ever keys into the archive; nothing here turns
// them into file-system paths.
//
// Status codes are 0 for success and negative for failure; the first
// failure is kept until SetLastError clears it.
class VCCompressionArchive
{
public:
    enum Status : int
    {
        kOk = 0,
        kFailed = -1,     // a caller's failure (SetLastIfError(kFailed))
        kOpenFailed = -2, // the file cannot be opened, read or created
        kNotArchive = -3, // the bytes are not a zip archive
        kCorrupt = -4,    // a damaged archive or member (bad CRC, truncated data)
        kMemberNotFound = -5,
        kBadMemberName = -6,  // empty, absolute, with "..", a backslash or NUL
        kMemberTooLarge = -7, // over kMaxMemberSize
        kWriteFailed = -8,    // the archive cannot be written back
        kNotOpen = -9,
        kReadOnly = -10,       // adding to an archive opened for reading only
        kTooManyMembers = -11, // over kMaxMembers
        kOverLimit = -12       // members together over kMaxExpandedSize
    };

    // Limits against hostile archives: a member whose data would expand
    // past kMaxMemberSize is refused, as is an archive file over
    // kMaxArchiveSize or with more than kMaxMembers members.
    static constexpr qint64 kMaxMemberSize = Kernel::MaxOf(Kernel::DocumentLimit::MemberSize);
    static constexpr qint64 kMaxArchiveSize = Kernel::MaxOf(Kernel::DocumentLimit::PackageFileSize);
    static constexpr qint64 kMaxMembers = Kernel::MaxOf(Kernel::DocumentLimit::PackageMembers);
    // The bytes all the members read while the archive is open (one load)
    // may expand to together: the per-member limit alone lets many members
    // expand without bound. A member that would pass it is too large, and
    // an archive whose directory declares more is refused when opened.
    static constexpr qint64 kMaxExpandedSize = Kernel::MaxOf(Kernel::DocumentLimit::ExpandedSize);

    // AddFile flag: store the bytes without compression (already
    // compressed data such as JPEG).
    static constexpr unsigned kAddStored = 1;
    // Members are deflated at zlib's default level.
    static constexpr int kCompressionLevel = 6;
    // Members of at least this size are compressed on a thread of their own
    // as soon as they are added (at most kMaxCompressionJobs at once, the
    // rest when the archive is written, the same way). Such a member is
    // deflated in pieces of kCompressionChunkSize on several threads, each
    // piece primed with the 32 KB before it: one deflate stream, the same
    // bytes whichever threads ran. A member of one piece gets the bytes the
    // archive would give it itself.
    static constexpr qint64 kBackgroundCompressionSize = 64 * 1024;
    static constexpr qint64 kCompressionChunkSize = 128 * 1024;
    static constexpr int kMaxCompressionJobs = 4;

    VCCompressionArchive();
    ~VCCompressionArchive();
    VCCompressionArchive(const VCCompressionArchive&) = delete;
    VCCompressionArchive& operator=(const VCCompressionArchive&) = delete;

    // True when the file (or the bytes) hold a readable zip archive.
    static bool IsArchiveFile(const CString& path);
    static bool IsArchiveFile(CFile& file);
    static bool IsArchiveData(const QByteArray& data);

    // A new, empty archive written to the path at CloseArchive.
    int CreateArchive(const CString& path);
    // A new, empty archive written into the file (from its start, replacing
    // its content) at CloseArchive. The file is not owned.
    int NewArchive(CFile* file);
    // Opens an existing archive. With forUpdate members may be added and the
    // archive is written back at CloseArchive; with createIfMissing a
    // missing file gives a new archive (only together with forUpdate).
    int OpenArchive(const CString& path, bool forUpdate = false, bool createIfMissing = false,
                    int* status = nullptr);
    // Opens the archive held in the file, from its start, for reading.
    int OpenArchive(CFile* file);
    // Writes back a created or updated archive unless discard is set, then
    // releases it. True when the archive was good and, when written, the
    // write succeeded. Closing a closed archive answers true.
    bool CloseArchive(bool discard = false);
    bool IsOpen() const { return m_zip != nullptr; }

    int GetLastError() const { return m_lastError; }
    void SetLastError(int status) { m_lastError = status; }
    // Records status only when no failure is recorded yet.
    void SetLastIfError(int status);

    // Members are read and written under "prefix/"; empty for none.
    // False (nothing changed) for a prefix that is not a valid member name.
    bool SetBasePath(const CString& prefix);
    const CString& GetBasePath() const { return m_basePath; }

    bool FileExists(const CString& member) const;
    // Adds or replaces a member. Answers the status (also recorded).
    int AddFile(const CString& member, const void* bytes, qint64 size, unsigned flags = 0);
    // The whole member into memory, checked against its CRC and the size
    // limit. On failure out is left empty and the status is recorded.
    bool Extract(const CString& member, QByteArray& out);
    // The member as UTF-8 text.
    bool Extract(const CString& member, CString& out);
    // The member written into a file the caller opened, in pieces; on
    // failure the file may hold what was read before it.
    bool Extract(const CString& member, CFile& out);
    // Reads the member through, keeping nothing: true when its CRC and
    // length hold (and the size limits, as for Extract).
    bool Check(const CString& member);
    // Names of the members under the base path, relative to it, in
    // archive order; directory entries are left out.
    QStringList GetMemberNames() const;

    // The load's budget of expanded bytes (kMaxExpandedSize unless a test
    // lowers it) and what reading has used of it since the archive opened.
    void SetMaxExpandedSize(qint64 bytes) { m_maxExpanded = bytes; }
    qint64 GetExpandedSize() const { return m_expanded; }

    // The archive's path; empty for one on a CFile.
    const CString& GetFilePath() const { return m_path; }

    // The message for a status code.
    static CString GetErrorText(int status);
    // Shows the status's message followed by text through the reporter.
    static void ReportError(int status, const CString& text);
    // Shows the message alone, for a failure whose own reason says it all.
    static void Report(const CString& message);
    // Receives ReportError's messages (the application shows them); without
    // one they go to the warning log. Answers the previous reporter.
    using Reporter = std::function<void(const CString& message)>;
    static Reporter SetReporter(Reporter reporter);
    static bool HasReporter();

    // True for a name that may be a member: not empty, no NUL or backslash,
    // not absolute, no empty, "." or ".." component.
    static bool IsValidMemberName(const QString& name);

private:
    friend class VCCompressionArchiveMember;
    struct CompressionJob;

    int Fail(int status);
    void StartCompression(qint64 index, const void* bytes, qint64 size);
    void FinishCompressionJobs();
    int Start(const QByteArray& data, bool create, bool writable);
    // Opens the file for reading, from where it lies.
    int StartFromFile(const CString& path);
    // The checks of an archive just opened, then its state.
    int Opened(bool create, bool writable);
    bool ReadAll(const QString& name, QByteArray& out);
    QString FullName(const CString& member) const;
    void Release();

    zip* m_zip = nullptr;
    zip_source* m_source = nullptr;
    CFile* m_file = nullptr;
    CString m_path;
    CString m_basePath;
    bool m_writable = false;
    bool m_dirty = false;
    int m_lastError = kOk;
    qint64 m_maxExpanded = kMaxExpandedSize;
    qint64 m_expanded = 0;
    // Bytes added since the archive opened (a replaced member counts twice).
    qint64 m_added = 0;
    std::vector<std::unique_ptr<CompressionJob>> m_jobs;
};
