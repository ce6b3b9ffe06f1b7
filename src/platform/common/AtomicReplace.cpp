/*
 * Writes a hidden temporary beside the target, syncs and closes it, renames it over the target and
 * then syncs the folder. The temporary shares the target's folder because rename cannot cross file
 * systems. The steps a test can fail go through Run, which compares them with one static value
 * shared by all calls.
 */
#include "platform/common/AtomicReplace.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

AtomicReplace::Step AtomicReplace::s_failing = AtomicReplace::Step::None;

void AtomicReplace::SetFailingStepForTest(Step step)
{
    s_failing = step;
}

namespace {

// Fails the step as the system would, or runs it.
bool Run(AtomicReplace::Step step, AtomicReplace::Step failing, const auto& action)
{
    // The simulated failure sets errno too, because Reason builds its message from it.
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

} // namespace

bool AtomicReplace::Write(const QString& path, const QByteArray& bytes, QString* error)
{
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    // For "/a/b.ini" the template is "/a/.b.ini.XXXXXX"; mkstemp replaces the X's in place, so
    // temp then holds the real name.
    QByteArray temp = QFile::encodeName(folder + QLatin1Char('/') + QLatin1Char('.') + target.fileName() + QStringLiteral(".XXXXXX"));
    int fd = -1;
    // fd tells what there is to clean up: 0 or more means close and unlink, -1 unlink only, -2
    // nothing. The message is built first, since close and unlink can change errno.
    auto fail = [&](const char* what) {
        if (error)
            *error = Reason(what, path);
        if (fd >= 0)
            ::close(fd);
        if (fd != -2)
            ::unlink(temp.constData());
        return false;
    };

    if (!Run(Step::Create, s_failing, [&] { fd = ::mkstemp(temp.data()); return fd >= 0; })) {
        fd = -2; // nothing was created
        return fail("cannot create a temporary file beside");
    }
    const bool written = Run(Step::Write, s_failing, [&] {
        qsizetype done = 0;
        // write may take fewer bytes than asked, so the loop goes on from done; an interrupted
        // call is simply repeated.
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            done += n;
        }
        return true;
    });
    if (!written)
        return fail("cannot write the new contents of");
    // mkstemp makes the file private; a settings file is the user's own anyway.
    if (!Run(Step::Sync, s_failing, [&] { return ::fsync(fd) == 0; }))
        return fail("cannot sync the new contents of");
    // Some file systems report a failed write only at close. The descriptor must not be closed
    // twice, so fd is reset before fail runs.
    if (::close(fd) != 0) {
        fd = -1;
        return fail("cannot close the new contents of");
    }
    fd = -1;
    if (!Run(Step::Rename, s_failing, [&] { return ::rename(temp.constData(), QFile::encodeName(path).constData()) == 0; }))
        return fail("cannot rename the new contents over");

    // The rename itself lasts only once the folder is synced.
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    // The target already holds the new contents here, so this last sync does not change the
    // result.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}
