#pragma once

#include <QString>

#include <sys/types.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/common/threads/ThreadScope.h"

// Lets AtomicReplace leave the sync of files it creates to one pass at the
// end of a larger job (an export writing thousands of files). While a
// scope is open on a thread, a replace there whose target does not exist
// yet is written whole and put under its name without a sync; the file
// and its folder are synced by SyncAll. A replace of an existing file is
// synced before its rename as always, so an old file is never traded for
// one that is not on disk.
class DeferredFileSync
{
public:
    DeferredFileSync() = default;
    DeferredFileSync(const DeferredFileSync&) = delete;
    DeferredFileSync& operator=(const DeferredFileSync&) = delete;
    // Syncs whatever SyncAll was not asked to.
    ~DeferredFileSync();

    // The threads a batch is best synced on. A sync waits on the disk, not
    // on a core, and the device serves the syncs that arrive together with
    // one flush: a batch takes its file count over the syncs in flight
    // times one flush.
    static constexpr int kSyncsInFlight = 64;

    // This thread's replaces join the batch until the scope ends.
    using Scope = ThreadScope<DeferredFileSync>;

    // The batch of this thread's open scope; null outside one.
    static DeferredFileSync* Current() { return Scope::Current(); }

    // A new file that was renamed into its folder unsynced.
    void Add(const QString& file, const QString& folder);
    // Syncs every file added, then every folder once, on up to the given
    // number of threads; false when any sync failed (the file may not be on
    // disk). The batch is empty afterwards.
    bool SyncAll(int threads);
    // Begins syncing the files added so far on up to the given number of
    // threads while the caller goes on (a job's bookkeeping overlaps the
    // disk's work); SyncAll waits for it and counts its failures. Called by
    // the thread that calls SyncAll.
    void StartSync(int threads);

    // The process's file mode mask for the batch's new files, read by the
    // reader the first time it is asked for: one job's files share it, and
    // reading it costs more than writing a small file.
    mode_t GetUmask(mode_t (*read)());

private:
    std::mutex m_mutex;
    std::vector<QString> m_files;
    std::set<QString> m_folders;
    std::thread m_started;
    std::atomic<bool> m_bStartedOk{true};
    std::once_flag m_umaskRead;
    mode_t m_umask = 0;
};
