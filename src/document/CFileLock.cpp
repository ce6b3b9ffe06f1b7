#include "document/CFileLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A whole-file lock record of the given type.
struct flock WholeFile(short type)
{
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    return lock;
}

} // namespace

CFileLock::~CFileLock()
{
    Release();
}

void CFileLock::Lock()
{
    if (m_strPath.IsEmpty() || m_bLocked)
        return;
    const QByteArray name = QFile::encodeName(m_strPath.ToQString());
    // Non-blocking, so that a FIFO at the path cannot stall the open.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return;
    struct flock lock = WholeFile(F_RDLCK);
    if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        // Someone is writing it: we do not hold it open either.
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_bLocked = true;
}

void CFileLock::Unlock()
{
    if (m_strPath.IsEmpty() || !m_bLocked)
        return;
    ::close(m_fd);
    m_fd = -1;
    m_bLocked = false;
}

void CFileLock::SetPath(const CString& path)
{
    Unlock();
    m_strPath = path;
    Lock();
}

void CFileLock::Release()
{
    Unlock();
    m_strPath.Empty();
}

int CFileLock::ProbeWrite(const CString& path, bool* empty)
{
    if (empty)
        *empty = false;
    const QByteArray name = QFile::encodeName(path.ToQString());
    // Non-blocking, so that a FIFO at the path cannot stall the open.
    const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno;
    int result = 0;
    struct stat info = {};
    const bool known = ::fstat(fd, &info) == 0;
    if (empty && known)
        *empty = info.st_size == 0;
    // Without its owner's write permission the file is read only, also to
    // a user whom the system lets write anyway.
    if (known && !(info.st_mode & S_IWUSR)) {
        ::close(fd);
        return EACCES;
    }
    // Asks whether a write lock could be had, without taking it: any other
    // descriptor's lock on the file answers no.
    struct flock lock = WholeFile(F_WRLCK);
    if (::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK)
        result = kSharingViolation;
    ::close(fd);
    return result;
}
