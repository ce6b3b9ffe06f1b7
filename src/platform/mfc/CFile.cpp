/*
 * Reads and writes a disk file through a descriptor it opens itself and wraps in an unbuffered
 * QFile. Open sets m_file and m_path together once everything has succeeded, and Close and Abort
 * clear both, so a null m_file means closed; the operations on the content check that first and
 * throw. ThrowError maps an errno value to a cause and adds the path. Close reports a failure to
 * close, while Abort, used by Open and the destructor, discards it.
 */
#include "platform/mfc/CFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/mfc/CException.h"

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {

// Opens the path with the system call so that the flags mean exactly what
// they say (QFile would create or truncate on its own) and errno is exact.
int OpenDescriptor(const QByteArray& name, int flags)
{
    int fd;
    do {
        fd = ::open(name.constData(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

CFile::CFile() = default;

CFile::CFile(const CString& path, UINT openFlags)
{
    CFileException error;
    if (!Open(path, openFlags, &error))
        throw error;
}

CFile::~CFile()
{
    // Destructors must not throw, so this is Abort and not Close; a caller who wants to hear of a
    // failed close calls Close first.
    CFile::Abort();
}

bool CFile::Open(const CString& path, UINT openFlags, CFileException* error)
{
    // Whatever was open is closed first, so a failed Open leaves no file open rather than the
    // earlier one.
    Abort();
    const QString full = path.IsEmpty() ? QString() : QFileInfo(path.ToQString()).absoluteFilePath();
    auto fail = [&](int cause, int osError) {
        if (error)
            *error = CFileException(cause, osError, CString(full.isEmpty() ? path.ToQString() : full));
        return false;
    };
    if (full.isEmpty())
        return fail(CFileException::badPath, -1);

    // The two low bits hold the access mode: 0x1001 (modeCreate with modeWrite) gives 1, and 3 is
    // no mode at all.
    const UINT accessMode = openFlags & 3u;
    if (accessMode == 3u)
        return fail(CFileException::genericException, EINVAL);
    const bool readable = accessMode != modeWrite;
    const bool writable = accessMode != modeRead;
    const QByteArray name = QFile::encodeName(full);

    int flags = O_CLOEXEC | (accessMode == modeRead ? O_RDONLY : accessMode == modeWrite ? O_WRONLY : O_RDWR);
    if (openFlags & modeCreate) {
        const int create = O_CREAT | ((openFlags & modeNoTruncate) ? 0 : O_TRUNC);
        if (writable) {
            flags |= create;
        } else {
            // Created or emptied for reading only: make it first, then open it
            // without write access.
            const int fd = OpenDescriptor(name, O_CLOEXEC | O_WRONLY | create);
            if (fd < 0) {
                const int e = errno;
                return fail(CFileException::ErrnoToCause(e), e);
            }
            ::close(fd);
        }
    }

    const int fd = OpenDescriptor(name, flags);
    if (fd < 0) {
        const int e = errno;
        int cause = CFileException::ErrnoToCause(e);
        // ENOENT is also what a missing folder gives; looking for the folder tells the two apart,
        // so /none/a.txt with no /none is badPath.
        if (cause == CFileException::fileNotFound && !QFileInfo(full).dir().exists())
            cause = CFileException::badPath;
        return fail(cause, e);
    }
    struct stat info;
    // Linux lets a folder be opened for reading, so a successful open alone does not rule one out.
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return fail(CFileException::accessDenied, EISDIR);
    }

    auto file = std::make_unique<QFile>();
    QIODevice::OpenMode mode = QIODevice::Unbuffered;
    if (readable)
        mode |= QIODevice::ReadOnly;
    if (writable)
        mode |= QIODevice::WriteOnly;
    if (!file->open(fd, mode, QFileDevice::DontCloseHandle)) {
        ::close(fd);
        return fail(CFileException::genericException, -1);
    }
    m_file = std::move(file);
    m_path = CString(full);
    return true;
}

UINT CFile::Read(void* buffer, UINT count)
{
    CheckOpen();
    if (!m_file->isReadable())
        throw CFileException(CFileException::accessDenied, EBADF, m_path);
    UINT done = 0;
    while (done < count) {
        // Cleared so that a number left by an earlier call is not taken for this failure; with
        // none set, EIO stands in.
        errno = 0;
        const qint64 n = m_file->read(static_cast<char*>(buffer) + done, count - done);
        if (n < 0)
            ThrowError(errno ? errno : EIO);
        // Zero is the end of the file: asked for 100 bytes with 60 left, the loop ends and 60 is
        // returned.
        if (n == 0)
            break;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CFile::Write(const void* buffer, UINT count)
{
    CheckOpen();
    if (!m_file->isWritable())
        throw CFileException(CFileException::accessDenied, EBADF, m_path);
    UINT done = 0;
    while (done < count) {
        errno = 0;
        const qint64 n = m_file->write(static_cast<const char*>(buffer) + done, count - done);
        // Zero counts as a failure here, or the loop might never end. Bytes written by earlier
        // turns stay in the file.
        if (n <= 0)
            ThrowError(errno ? errno : EIO);
        done += static_cast<UINT>(n);
    }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    CheckOpen();
    LONGLONG base = 0;
    if (from == current)
        base = m_file->pos();
    else if (from == end)
        base = m_file->size();
    else if (from != begin)
        throw CFileException(CFileException::badSeek, EINVAL, m_path);
    LONGLONG target = 0;
    // With 100 bytes, -10 from end gives 90, while -101 gives -1 and throws; the check comes
    // before the seek, so the position is then unchanged.
    if (__builtin_add_overflow(base, offset, &target) || target < 0)
        throw CFileException(CFileException::badSeek, EINVAL, m_path);
    if (!m_file->seek(target))
        throw CFileException(CFileException::badSeek, errno ? errno : EINVAL, m_path);
    return static_cast<ULONGLONG>(target);
}

ULONGLONG CFile::GetPosition() const
{
    CheckOpen();
    return static_cast<ULONGLONG>(m_file->pos());
}

ULONGLONG CFile::GetLength() const
{
    CheckOpen();
    return static_cast<ULONGLONG>(m_file->size());
}

void CFile::SetLength(ULONGLONG length)
{
    CheckOpen();
    if (!m_file->isWritable())
        throw CFileException(CFileException::accessDenied, EBADF, m_path);
    // Checked before the cast below, which would turn a larger value negative.
    if (length > static_cast<ULONGLONG>(std::numeric_limits<qint64>::max()))
        throw CFileException(CFileException::badSeek, EINVAL, m_path);
    errno = 0;
    if (!m_file->resize(static_cast<qint64>(length)))
        ThrowError(errno ? errno : EIO);
}

void CFile::Flush()
{
    CheckOpen();
    if (!m_file->isWritable())
        return;
    if (!m_file->flush())
        ThrowError(errno ? errno : EIO);
    // EINVAL means that the descriptor is of a kind that cannot be synced, which is not a lost
    // write.
    if (::fsync(m_file->handle()) != 0 && errno != EINVAL)
        ThrowError(errno);
}

void CFile::Close()
{
    if (!m_file)
        return;
    // The descriptor is ours (QFile does not close it), so that a failing
    // close, which can report a lost write, is seen.
    const int fd = m_file->handle();
    // The handle was read first because a closed QFile no longer gives it. Both members are
    // cleared before the system close, so even when that fails and throws, the object is closed
    // and a second Close returns at once.
    m_file->close();
    m_file.reset();
    const CString path = m_path;
    m_path.Empty();
    // On Linux the descriptor is released even when close is interrupted; trying again could close
    // one that another thread has just been given.
    if (::close(fd) != 0 && errno != EINTR) {
        const int e = errno;
        throw CFileException(CFileException::ErrnoToCause(e), e, path);
    }
}

void CFile::Abort()
{
    if (m_file) {
        const int fd = m_file->handle();
        m_file->close();
        m_file.reset();
        ::close(fd);
    }
    m_path.Empty();
}

bool CFile::IsOpen() const
{
    return m_file && m_file->isOpen();
}

CString CFile::GetFilePath() const
{
    return m_path;
}

CString CFile::GetFileName() const
{
    return CString(QFileInfo(GetFilePath().ToQString()).fileName());
}

void CFile::CheckOpen() const
{
    if (!m_file)
        throw CFileException(CFileException::invalidFile, -1, m_path);
}

void CFile::ThrowError(int error) const
{
    throw CFileException(CFileException::ErrnoToCause(error), error, m_path);
}
