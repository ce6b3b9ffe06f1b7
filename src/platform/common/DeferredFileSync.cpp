/*
 * Puts off the syncing of written files and does it in batches. Watch opens a descriptor on a
 * folder's file system; Add then notes either that file system or the single file and its folder.
 * StartSync hands the pending files and file systems to a background thread; SyncAll waits for it,
 * syncs the rest and returns the joint result. m_mutex guards the lists, but m_started is joined
 * and replaced outside it, so StartSync and SyncAll must not run at the same time.
 */
#include "platform/common/DeferredFileSync.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

std::atomic<bool> s_wholeSyncAllowed{true};
std::atomic<bool> s_failNextWholeSync{false};

// Since Linux 5.8 a write-back failure of any file is counted on its file
// system too, and syncfs reports the failures counted since its descriptor
// was opened; before, syncfs could succeed over a lost write.
bool SyncfsReportsFailures()
{
    static const bool reports = [] {
        utsname name{};
        if (::uname(&name) != 0)
            return false;
        int major = 0, minor = 0;
        if (std::sscanf(name.release, "%d.%d", &major, &minor) != 2)
            return false;
        // 5.8, 5.15 and 6.0 pass, 5.4 does not. An unreadable release counts as too old, which
        // leads to syncing file by file.
        return major > 5 || (major == 5 && minor >= 8);
    }();
    return reports;
}

bool SyncPath(const QString& path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    // A file removed since has nothing left to keep.
    if (fd < 0)
        return errno == ENOENT;
    const bool synced = ::fsync(fd) == 0;
    // close stands first so that it runs even when fsync failed.
    return ::close(fd) == 0 && synced;
}

// Syncs every path on up to the given number of threads; false when any
// sync failed.
bool SyncPaths(const std::vector<QString>& paths, int flags, int threads)
{
    std::atomic<bool> ok{true};
    std::atomic<size_t> next{0};
    // Each worker takes the next index from the shared counter, so no path is synced twice, and a
    // failure does not stop the rest.
    auto work = [&] {
        for (size_t i = next++; i < paths.size(); i = next++)
            if (!SyncPath(paths[i], flags))
                ok = false;
    };
    // The calling thread works too: with 8 threads and 3 paths pool is 3, so 2 helpers start. The
    // inner max keeps the upper bound at 1 for an empty list, as clamp needs a range that is not
    // reversed.
    const int pool = std::clamp<int>(threads, 1, int(std::max<size_t>(paths.size(), 1)));
    std::vector<std::thread> helpers;
    for (int t = 1; t < pool; ++t)
        helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers)
        helper.join();
    return ok;
}

} // namespace

// The result is dropped here, so a caller that must know of a failure calls SyncAll first. SyncAll
// also joins the background thread, which uses the descriptors closed below.
DeferredFileSync::~DeferredFileSync()
{
    SyncAll(1);
    for (const FileSystem& system : m_systems)
        ::close(system.folder);
}

void DeferredFileSync::SetWholeFileSystemSyncForTest(bool allowed)
{
    s_wholeSyncAllowed = allowed;
}

void DeferredFileSync::FailNextFileSystemSyncForTest()
{
    s_failNextWholeSync = true;
}

// Has to be called before the folder's files are written: syncfs reports only the failures since
// its descriptor was opened.
void DeferredFileSync::Watch(const QString& folder)
{
    if (!s_wholeSyncAllowed || !SyncfsReportsFailures())
        return;
    const std::lock_guard lock(m_mutex);
    if (m_watched.count(folder))
        return;
    int index = -1;
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat info{};
    if (fd >= 0 && ::fstat(fd, &info) == 0) {
        const auto known = std::find_if(m_systems.begin(), m_systems.end(),
                                        [&](const FileSystem& system) { return system.device == info.st_dev; });
        // For a new device this is the old size, the index push_back is about to fill. It is
        // computed first because push_back may invalidate known.
        index = int(known - m_systems.begin());
        if (known == m_systems.end())
            m_systems.push_back({info.st_dev, fd});
        else
            // The file system's first folder has watched it since before.
            ::close(fd);
    } else if (fd >= 0) {
        ::close(fd);
    }
    // A folder that could not be opened is kept as -1: Add then syncs its files singly, and Watch
    // does not try it again.
    m_watched.emplace(folder, index);
}

void DeferredFileSync::Add(const QString& file, const QString& folder)
{
    const std::lock_guard lock(m_mutex);
    if (const auto watched = m_watched.find(folder); watched != m_watched.end() && watched->second >= 0) {
        // The file itself is not noted, as one syncfs covers it and its folder's entry.
        m_pending.insert(size_t(watched->second));
        return;
    }
    m_files.push_back(file);
    m_folders.insert(folder);
}

// The caller holds m_mutex. The descriptors are only copied; m_systems keeps them open until the
// destructor.
std::vector<DeferredFileSync::FileSystem> DeferredFileSync::TakePendingSystems()
{
    std::vector<FileSystem> systems;
    for (const size_t index : m_pending)
        systems.push_back(m_systems[index]);
    m_pending.clear();
    return systems;
}

bool DeferredFileSync::SyncFileSystems(const std::vector<FileSystem>& systems)
{
    bool ok = true;
    // A simulated failure skips syncfs, and exchange makes it happen just once. The loop goes on
    // after a failure so that the other file systems are still synced.
    for (const FileSystem& system : systems)
        if (s_failNextWholeSync.exchange(false) || ::syncfs(system.folder) != 0)
            ok = false;
    return ok;
}

void DeferredFileSync::StartSync(int threads)
{
    // Assigning to a std::thread that is still joinable ends the process, so an earlier run is
    // waited for.
    if (m_started.joinable())
        m_started.join();
    std::vector<QString> files;
    std::vector<FileSystem> systems;
    {
        const std::lock_guard lock(m_mutex);
        // m_folders is left for SyncAll, which syncs the folders after the files.
        files.swap(m_files);
        systems = TakePendingSystems();
    }
    m_started = std::thread([this, threads, files = std::move(files), systems = std::move(systems)] {
        const bool filesOk = SyncPaths(files, O_RDONLY, threads);
        // SyncFileSystems stands first so that it runs even when a file failed. The flag is only
        // ever lowered here; SyncAll reads and resets it.
        if (!SyncFileSystems(systems) || !filesOk)
            m_bStartedOk = false;
    });
}

mode_t DeferredFileSync::GetUmask(mode_t (*read)())
{
    // read runs once even when several threads ask together; the others wait for it and get the
    // stored value.
    std::call_once(m_umaskRead, [&] { m_umask = read(); });
    return m_umask;
}

bool DeferredFileSync::SyncAll(int threads)
{
    if (m_started.joinable())
        m_started.join();
    std::vector<QString> files;
    std::vector<QString> folders;
    std::vector<FileSystem> systems;
    {
        const std::lock_guard lock(m_mutex);
        files.swap(m_files);
        folders.assign(m_folders.begin(), m_folders.end());
        m_folders.clear();
        systems = TakePendingSystems();
    }
    // Files first: a folder's entry is only worth syncing once its file's
    // bytes are on disk. A whole file system's sync takes its folders too.
    bool ok = m_bStartedOk.exchange(true);
    // Each sync stands left of the && so that an earlier failure does not skip it.
    ok = SyncPaths(files, O_RDONLY, threads) && ok;
    ok = SyncFileSystems(systems) && ok;
    return SyncPaths(folders, O_RDONLY | O_DIRECTORY, threads) && ok;
}
