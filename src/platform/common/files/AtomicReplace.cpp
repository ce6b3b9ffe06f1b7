#include "platform/common/files/AtomicReplace.h"
#include "platform/common/files/DeferredFileSync.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <future>
#include <system_error>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

AtomicReplace::Step AtomicReplace::s_failing = AtomicReplace::Step::None;

namespace {

std::function<void(int)>& WriteHook()
{
    static std::function<void(int)> hook;
    return hook;
}

// The temporary sibling of a target: ".name.tessary-" and mkstemp's six
// letters, a name no one else gives a file.
const QString kTempMarker = QStringLiteral(".tessary-");

const QRegularExpression& TempNamePattern()
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.tessary-[A-Za-z0-9]{6}$"));
    return pattern;
}

// Written in pieces so that a large file is not one system call.
constexpr qsizetype kWriteChunk = 4 * 1024;

// Fails the step as the system would, or runs it.
bool Run(AtomicReplace::Step step, AtomicReplace::Step failing, const auto& action)
{
    if (step == failing) {
        errno = EIO;
        return false;
    }
    return action();
}

QString Reason(const char* what, const QString& path)
{
    return QStringLiteral("%1 %2: %3").arg(QString::fromLatin1(what), path, QString::fromLocal8Bit(std::strerror(errno)));
}

// The old file under the backup name, the target staying in place.
bool KeepBackup(const QByteArray& target, const QString& backupPath)
{
    const QByteArray backup = QFile::encodeName(backupPath);
    if (::unlink(backup.constData()) != 0 && errno != ENOENT)
        return false;
    if (::link(target.constData(), backup.constData()) == 0)
        return true;
    return QFile::copy(QFile::decodeName(target), backupPath);
}

// The process's file mode mask. Setting and restoring it with umask()
// would leave it 0 for a moment for every thread, and files other threads
// create then would be open to all.
mode_t CurrentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (!line.startsWith("Umask:"))
                continue;
            bool ok = false;
            const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
            if (ok)
                return mode_t(mask & 0777);
        }
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The bytes written whole to the descriptor, the test hook called after
// each write call.
bool WriteBytes(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    int writes = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(qMin(kWriteChunk, bytes.size() - done)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
        if (WriteHook())
            WriteHook()(++writes);
    }
    return true;
}

// How WriteNewFile ended.
enum class NewFile { Written, Failed, NotNew };

// A file the folder does not hold yet, in a batch: its bytes go to an
// unnamed file of the folder (O_TMPFILE), which is linked in under its name
// once whole. No reader ever sees it half-written, a killed write leaves
// nothing behind, and the folder is changed once rather than twice (the
// sibling's creation and its rename), which is what many writers filling
// one folder wait for. NotNew when the name is taken or the system cannot
// make unnamed files: the caller writes through a named sibling.
NewFile WriteNewFile(const QByteArray& encodedPath, const QString& folder, const QByteArray& bytes,
                     DeferredFileSync& batch, AtomicReplace::Step failing, const char*& failure)
{
    struct stat existing{};
    if (::lstat(encodedPath.constData(), &existing) == 0 || errno != ENOENT)
        return NewFile::NotNew;
    int fd = -1;
    if (failing != AtomicReplace::Step::Create)
        fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return NewFile::NotNew;
    const auto fail = [&](const char* what) {
        const int error = errno;
        ::close(fd);
        errno = error;
        failure = what;
        return NewFile::Failed;
    };
    if (!Run(AtomicReplace::Step::Write, failing, [&] { return WriteBytes(fd, bytes); }))
        return fail("cannot write the new contents of");
    ::fchmod(fd, 0666 & ~batch.GetUmask(CurrentUmask));
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    // Linked through /proc: linking the descriptor itself needs a privilege.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    if (!Run(AtomicReplace::Step::Rename, failing, [&] {
            return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, encodedPath.constData(), AT_SYMLINK_FOLLOW) == 0;
        })) {
        // Another writer's file (or a link) took the name meanwhile, or
        // there is no /proc: written again the usual way.
        if (errno == EEXIST || errno == ENOENT) {
            ::close(fd);
            return NewFile::NotNew;
        }
        return fail("cannot rename the new contents over");
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(encodedPath.constData());
        errno = error;
        failure = "cannot close the new contents of";
        return NewFile::Failed;
    }
    batch.Add(QFile::decodeName(encodedPath), folder);
    return NewFile::Written;
}

} // namespace

bool AtomicReplace::IsTemporaryName(const QString& name)
{
    return TempNamePattern().match(name).hasMatch();
}

namespace {

// Removes the named file of the open folder when it is a killed writer's
// leftover: a regular file of this user, no writer holding its lock, at
// least minimumAge seconds old.
bool RemoveIfLeftover(int dir, const QString& name, qint64 minimumAge)
{
    const QByteArray encoded = QFile::encodeName(name);
    const int fd = ::openat(dir, encoded.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st{};
    // A writer still holds its lock: the file is being written.
    const bool removed = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid() &&
                         QDateTime::currentSecsSinceEpoch() - st.st_mtime >= minimumAge &&
                         ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlinkat(dir, encoded.constData(), 0) == 0;
    ::close(fd);
    return removed;
}

int RemoveMatching(const QString& folder, const QStringList& nameFilters, const QRegularExpression& pattern,
                   qint64 minimumAge)
{
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return 0;
    int removed = 0;
    for (const QString& name : QDir(folder).entryList(nameFilters, QDir::Files | QDir::Hidden | QDir::System))
        if (pattern.match(name).hasMatch() && RemoveIfLeftover(dir, name, minimumAge))
            ++removed;
    ::close(dir);
    return removed;
}

} // namespace

int AtomicReplace::RemoveLeftovers(const QString& folder)
{
    return RemoveMatching(folder, {}, TempNamePattern(), 0);
}

int AtomicReplace::RemoveLeftoversOf(const QString& requestedPath, qint64 minimumAge)
{
    const QFileInfo target(ResolveTarget(requestedPath));
    const QString own = QLatin1Char('.') + target.fileName() + kTempMarker;
    const QRegularExpression pattern(QStringLiteral("^%1[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(own)));
    // The name filter spares the folder's other files a status call.
    QString literal;
    for (const QChar c : own)
        literal += (c == u'[' || c == u'*' || c == u'?') ? QStringLiteral("[%1]").arg(c) : QString(c);
    return RemoveMatching(target.absolutePath(), {literal + QStringLiteral("??????")}, pattern, minimumAge);
}

void AtomicReplace::SetFailingStepForTest(Step step)
{
    s_failing = step;
}

void AtomicReplace::SetWriteHookForTest(std::function<void(int writeNumber)> hook)
{
    WriteHook() = std::move(hook);
}

QString AtomicReplace::ResolveTarget(const QString& path)
{
    QFileInfo info(path);
    // A chain of links ends at the file; a dangling link names the file to make.
    for (int depth = 0; info.isSymLink() && depth < 32; ++depth)
        info = QFileInfo(info.symLinkTarget());
    return info.absoluteFilePath();
}

bool AtomicReplace::Write(const QString& path, const QByteArray& bytes, QString* error)
{
    return Write(path, bytes, Options(), error);
}

bool AtomicReplace::Write(const QString& requestedPath, const QByteArray& bytes, const Options& options,
                          QString* error)
{
    const QString path = ResolveTarget(requestedPath);
    const QByteArray encodedPath = QFile::encodeName(path);
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    QByteArray temp = QFile::encodeName(folder + QLatin1Char('/') + QLatin1Char('.') + target.fileName() + kTempMarker +
                                        QStringLiteral("XXXXXX"));
    int fd = -1;
    // The sibling is locked while it exists under its temporary name, so
    // that RemoveLeftovers tells it from the leftover of a killed writer.
    // The lock lives on a duplicate, which outlasts the close before the
    // rename.
    int lock = -1;
    const auto unlock = [&] {
        if (lock >= 0)
            ::close(lock);
        lock = -1;
    };
    auto fail = [&](const char* what) {
        if (error)
            *error = Reason(what, path);
        if (fd >= 0)
            ::close(fd);
        if (fd != -2)
            ::unlink(temp.constData());
        unlock();
        return false;
    };

    if (options.removeLeftovers)
        RemoveLeftoversOf(path);
    if (DeferredFileSync* batch = DeferredFileSync::Current(); batch && !options.verify && options.backupPath.isEmpty()) {
        const char* failure = nullptr;
        switch (WriteNewFile(encodedPath, folder, bytes, *batch, s_failing, failure)) {
        case NewFile::Written:
            return true;
        case NewFile::Failed:
            if (error)
                *error = Reason(failure, path);
            return false;
        case NewFile::NotNew:
            break;
        }
    }
    const QByteArray pattern = temp;
    for (int attempt = 0;; ++attempt) {
        temp = pattern;
        if (!Run(Step::Create, s_failing, [&] { fd = ::mkostemp(temp.data(), O_CLOEXEC); return fd >= 0; })) {
            fd = -2; // nothing was created
            return fail("cannot create a temporary file beside");
        }
        lock = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (lock < 0 || ::flock(lock, LOCK_EX) != 0)
            return fail("cannot lock the temporary file beside");
        // Another process's RemoveLeftovers may have taken the new file for
        // a leftover before the lock: then it is gone from its name.
        struct stat mine{}, named{};
        if (::fstat(fd, &mine) == 0 && ::stat(temp.constData(), &named) == 0 && mine.st_ino == named.st_ino &&
            mine.st_dev == named.st_dev)
            break;
        ::close(fd);
        fd = -1;
        unlock();
        if (attempt == 3) {
            errno = EAGAIN;
            fd = -2;
            return fail("cannot keep a temporary file beside");
        }
    }
    if (!Run(Step::Write, s_failing, [&] { return WriteBytes(fd, bytes); }))
        return fail("cannot write the new contents of");
    // mkstemp makes the file private: the new file takes the old one's
    // permissions, or those of a new file.
    struct stat old{};
    const bool replacing = ::stat(encodedPath.constData(), &old) == 0;
    const bool absent = !replacing && errno == ENOENT;
    DeferredFileSync* batch = DeferredFileSync::Current();
    if (replacing)
        ::fchmod(fd, old.st_mode & 07777);
    else
        ::fchmod(fd, 0666 & ~(batch ? batch->GetUmask(CurrentUmask) : CurrentUmask()));
    // The read-back reads what the file holds, which it holds before it
    // reaches the disk: it runs on its own thread while the file is synced.
    // Without a thread it runs after the sync.
    std::future<bool> readBack;
    if (options.verify) {
        try {
            readBack = std::async(std::launch::async, options.verify, QFile::decodeName(temp));
        } catch (const std::system_error&) {
        }
    }
    const auto readsBack = [&] {
        return !options.verify || (readBack.valid() ? readBack.get() : options.verify(QFile::decodeName(temp)));
    };
    // A new file replaces nothing: inside a batch its sync waits for the
    // batch's end. An existing file is only replaced by one that is on disk.
    const bool deferred = batch && absent && !options.verify && options.backupPath.isEmpty();
    if (!deferred && !Run(Step::Sync, s_failing, [&] { return ::fsync(fd) == 0; })) {
        const int syncError = errno;
        if (readBack.valid())
            readBack.wait();
        errno = syncError;
        return fail("cannot sync the new contents of");
    }
    // The bytes start on their way to the disk now, so the batch's sync
    // finds them written.
    if (deferred)
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    if (::close(fd) != 0) {
        const int closeError = errno;
        fd = -1;
        if (readBack.valid())
            readBack.wait();
        errno = closeError;
        return fail("cannot close the new contents of");
    }
    fd = -1;
    if (!readsBack()) {
        errno = EINVAL;
        return fail("cannot read back the new contents of");
    }
    if (!options.backupPath.isEmpty() && target.exists() && !KeepBackup(encodedPath, options.backupPath))
        return fail("cannot keep the backup of");
    if (!Run(Step::Rename, s_failing, [&] { return ::rename(temp.constData(), encodedPath.constData()) == 0; }))
        return fail("cannot rename the new contents over");
    unlock();

    if (deferred) {
        batch->Add(path, folder);
        return true;
    }
    // The rename itself lasts only once the folder is synced.
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}
