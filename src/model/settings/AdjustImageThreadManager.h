#pragma once

#include <QPointer>
#include <QTimer>

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "model/settings/AdjustImageThread.h"
#include "platform/kernel/CPtr.h"

class AdjustImageThreadClient;
class CFilterParams;

namespace VorelGDI {
class CBitmap;
}

// The program's queue of image-adjustment workers: at most ten jobs at once
// (finished ones not yet collected and cancelled ones count), each for one
// client. A finished worker marks its job under the queue's lock; the
// manager's poll, on the user-interface thread (the thread of the
// application object), collects its result there and hands it to its
// client, so a client never sees a result off that thread. The poll runs
// while jobs are queued, from the first job added on that thread. Without
// an application object nothing polls and results wait for CollectResult.
class AdjustImageThreadManager : public AdjustImageThreadOwner
{
public:
    static constexpr int MaxJobs = 10;
    // How long a refused caller waits before asking again (milliseconds).
    static constexpr int RetryDelay = 100;

    AdjustImageThreadManager() = default;
    AdjustImageThreadManager(const AdjustImageThreadManager&) = delete;
    AdjustImageThreadManager& operator=(const AdjustImageThreadManager&) = delete;
    // Stops and deletes every worker still queued.
    ~AdjustImageThreadManager() override;

    // Starts a worker applying the parameters to a copy of the bitmap for
    // the client. False, with nothing started, when ten jobs are queued or
    // the bitmap or parameters are null. Callers cancel a client's job
    // before queueing another for it.
    bool AddJob(AdjustImageThreadClient* client, const VorelGDI::CBitmap* bitmap, const CFilterParams* params);
    // Stops the client's job without waiting; its result is never delivered.
    void CancelJob(AdjustImageThreadClient* client);
    // For a finished worker: waits for it, fills bitmap with its result when
    // it was not stopped (null when its filter failed) and answers its
    // client (null when cancelled); then deletes it. A worker no longer
    // queued answers null and changes nothing.
    AdjustImageThreadClient* CollectResult(AdjustImageThread* worker, Kernel::CPtr<VorelGDI::CBitmap>& bitmap);
    // The progress (0 to 100) of the oldest worker not stopped; 0 for none.
    int GetProgress();
    // Stops the oldest worker, waits for it and deletes it.
    void StopOldest();
    int GetJobCount();

    // On the worker's thread: its job is marked finished.
    void OnAdjustImageFinished(AdjustImageThread* worker) override;
    // On the user-interface thread: collects the worker and calls its client
    // with a non-null result.
    void DeliverResult(AdjustImageThread* worker);
    // On the user-interface thread: delivers every finished job (the poll).
    void DeliverFinished();

private:
    struct Job
    {
        std::unique_ptr<AdjustImageThread> worker;
        AdjustImageThreadClient* client = nullptr;
        bool finished = false;
    };
    void StartPoll();

    std::vector<Job> m_jobs;
    std::mutex m_lock;
    // Parented to the application object, on its thread.
    QPointer<QTimer> m_pPoll;
};

// The one manager of the program.
AdjustImageThreadManager& GetAdjustImageThreadManager();
