/*
 * Collects files and folders under a mutex and syncs them later in batches spread over threads.
 * StartSync takes the files added so far to a background thread; SyncAll joins it, syncs the
 * remaining files and then the folders, and reports failures of both rounds. The lists are swapped
 * out under the lock, so Add never waits for the disk.
 */
#include "platform/common/files/DeferredFileSync.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <atomic>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

bool SyncPath(const QString& path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    // A file removed since has nothing left to keep.
    if (fd < 0)
        return errno == ENOENT;
    const bool synced = ::fsync(fd) == 0;
    // Closed first, so that a failed sync does not leak the descriptor.
    return ::close(fd) == 0 && synced;
}

// Syncs every path on up to the given number of threads; false when any
// sync failed.
bool SyncPaths(const std::vector<QString>& paths, int flags, int threads)
{
    std::atomic<bool> ok{true};
    // Hands each index to one thread; a failed path does not stop the others.
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < paths.size(); i = next++)
            if (!SyncPath(paths[i], flags))
                ok = false;
    };
    // The calling thread works too: 64 threads for three files make two helpers, and an empty list
    // makes none.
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

DeferredFileSync::~DeferredFileSync()
{
    // Also joins a started sync, whose thread uses this object; the result is lost here.
    SyncAll(1);
}

void DeferredFileSync::Add(const QString& file, const QString& folder)
{
    const std::lock_guard lock(m_mutex);
    m_files.push_back(file);
    m_folders.insert(folder);
}

void DeferredFileSync::StartSync(int threads)
{
    // Assigning to a thread that is still joinable would end the process.
    if (m_started.joinable())
        m_started.join();
    std::vector<QString> files;
    {
        const std::lock_guard lock(m_mutex);
        files.swap(m_files);
    }
    m_started = std::thread([this, threads, files = std::move(files)] {
        if (!SyncPaths(files, O_RDONLY, threads))
            m_bStartedOk = false;
    });
}

mode_t DeferredFileSync::GetUmask(mode_t (*read)())
{
    std::call_once(m_umaskRead, [&] { m_umask = read(); });
    return m_umask;
}

bool DeferredFileSync::SyncAll(int threads)
{
    if (m_started.joinable())
        m_started.join();
    std::vector<QString> files;
    std::vector<QString> folders;
    {
        const std::lock_guard lock(m_mutex);
        files.swap(m_files);
        folders.assign(m_folders.begin(), m_folders.end());
        m_folders.clear();
    }
    // Files first: a folder's entry is only worth syncing once its file's
    // bytes are on disk.
    bool ok = m_bStartedOk.exchange(true);
    // The sync stands before the && so that it runs even after an earlier failure.
    ok = SyncPaths(files, O_RDONLY, threads) && ok;
    return SyncPaths(folders, O_RDONLY | O_DIRECTORY, threads) && ok;
}
