/*
 * Queues image jobs whose workers run on their own threads, and brings their results back to the
 * application's thread. A finishing worker marks its job, and a timer then collects the marked
 * jobs and calls their clients. The lock guards the job list and is also taken by the finishing
 * worker, so a worker is waited for only after the lock is released. A cancelled job keeps its
 * place until it is collected or removed.
 */
#include "model/settings/AdjustImageThreadManager.h"

#include <algorithm>

#include <QCoreApplication>
#include <QThread>

#include "model/settings/AdjustImageThreadClient.h"
#include "platform/gdi/bitmaps/CBitmap.h"
#include "platform/raster/CFilterParams.h"

namespace {
// How often the user-interface thread looks for finished jobs (milliseconds).
constexpr int kPollInterval = 15;
} // namespace

AdjustImageThreadManager::~AdjustImageThreadManager()
{
    // No worker may call back into a manager that is gone.
    std::vector<Job> jobs;
    {
        const std::lock_guard lock(m_lock);
        // Once the list is swapped out, a worker that finishes late finds no job to mark and
        // simply returns.
        jobs.swap(m_jobs);
    }
    // All are told to stop before any is waited for, so they wind down together instead of one
    // after another.
    for (Job& job : jobs)
        job.worker->Abort();
    // Deleting the workers joins their threads while m_lock, which their last callback takes,
    // still exists.
    jobs.clear();
}

bool AdjustImageThreadManager::AddJob(AdjustImageThreadClient* client, const VorelGDI::CBitmap* bitmap,
                                      const CFilterParams* params)
{
    const std::lock_guard lock(m_lock);
    if (int(m_jobs.size()) >= MaxJobs || !bitmap || !params)
        return false;
    Job job;
    job.worker = std::make_unique<AdjustImageThread>(this, *bitmap, *params);
    job.client = client;
    // Taken before the move below leaves job.worker empty.
    AdjustImageThread* worker = job.worker.get();
    m_jobs.push_back(std::move(job));
    // The job is in the list before its thread starts, and the lock is still held, so even a
    // worker that finishes at once will find its job to mark.
    worker->Start();
    StartPoll();
    return true;
}

void AdjustImageThreadManager::StartPoll()
{
    QCoreApplication* app = QCoreApplication::instance();
    // A timer serves only its own thread.
    if (!app || QThread::currentThread() != app->thread())
        return;
    // The QPointer turns null when the application object deletes the timer, so a later
    // application object gets a new one.
    if (!m_pPoll) {
        m_pPoll = new QTimer(app);
        m_pPoll->setInterval(kPollInterval);
        QObject::connect(m_pPoll, &QTimer::timeout, m_pPoll, [this] { DeliverFinished(); });
    }
    m_pPoll->start();
}

void AdjustImageThreadManager::CancelJob(AdjustImageThreadClient* client)
{
    // Cancelled jobs have a null client, so a null argument would match one of them.
    if (!client)
        return;
    const std::lock_guard lock(m_lock);
    for (Job& job : m_jobs)
        if (job.client == client) {
            // The entry stays because its worker may still be running; clearing the client is what
            // frees the client to queue another job or be destroyed.
            job.worker->Abort();
            job.client = nullptr;
            return;
        }
}

AdjustImageThreadClient* AdjustImageThreadManager::CollectResult(AdjustImageThread* worker,
                                                                 Kernel::CPtr<VorelGDI::CBitmap>& bitmap)
{
    std::unique_ptr<AdjustImageThread> taken;
    AdjustImageThreadClient* client = nullptr;
    {
        const std::lock_guard lock(m_lock);
        // The pointer is compared but not dereferenced, so one whose worker is already deleted
        // does no harm.
        const auto found =
            std::find_if(m_jobs.begin(), m_jobs.end(), [&](const Job& job) { return job.worker.get() == worker; });
        if (found == m_jobs.end())
            return nullptr;
        taken = std::move(found->worker);
        client = found->client;
        m_jobs.erase(found);
    }
    // Waited for without the lock: a finishing worker takes it to mark its job.
    taken->WaitUntilFinished();
    if (taken->IsStopSignalled())
        return nullptr;
    bitmap = taken->GetResult();
    return client;
}

int AdjustImageThreadManager::GetProgress()
{
    const std::lock_guard lock(m_lock);
    // Jobs are appended at the end, so the first one not stopped is the oldest.
    for (const Job& job : m_jobs)
        if (!job.worker->IsStopSignalled())
            return job.worker->GetProgress();
    return 0;
}

void AdjustImageThreadManager::StopOldest()
{
    std::unique_ptr<AdjustImageThread> oldest;
    {
        const std::lock_guard lock(m_lock);
        if (m_jobs.empty())
            return;
        oldest = std::move(m_jobs.front().worker);
        m_jobs.erase(m_jobs.begin());
    }
    // Waiting under the lock would deadlock with the worker's finishing callback, which needs it.
    oldest->Abort();
    oldest->WaitUntilFinished();
}

int AdjustImageThreadManager::GetJobCount()
{
    const std::lock_guard lock(m_lock);
    return int(m_jobs.size());
}

void AdjustImageThreadManager::OnAdjustImageFinished(AdjustImageThread* worker)
{
    // Marked under the lock: what the worker made is the collector's once it
    // sees the mark. Nothing of Qt's is called across threads, whose
    // hand-overs ThreadSanitizer cannot see.
    const std::lock_guard lock(m_lock);
    for (Job& job : m_jobs)
        if (job.worker.get() == worker)
            job.finished = true;
}

void AdjustImageThreadManager::DeliverFinished()
{
    std::vector<AdjustImageThread*> finished;
    {
        const std::lock_guard lock(m_lock);
        for (const Job& job : m_jobs)
            if (job.finished)
                finished.push_back(job.worker.get());
        // With 2 of 3 jobs finished the poll goes on; with 3 of 3 it stops, as the loop below
        // delivers them all. A job queued from a client's answer starts it again.
        if (finished.size() == m_jobs.size() && m_pPoll)
            m_pPoll->stop();
    }
    // Each is only a key: a job a client's answer took away finds none.
    for (AdjustImageThread* worker : finished)
        DeliverResult(worker);
}

void AdjustImageThreadManager::DeliverResult(AdjustImageThread* worker)
{
    Kernel::CPtr<VorelGDI::CBitmap> bitmap;
    AdjustImageThreadClient* client = CollectResult(worker, bitmap);
    // No lock is held here, so the client may queue or cancel jobs from its answer. A failed
    // filter leaves the bitmap null and the client is not called.
    if (client && bitmap)
        client->OnAdjustedImage(bitmap);
}

AdjustImageThreadManager& GetAdjustImageThreadManager()
{
    static AdjustImageThreadManager manager;
    return manager;
}
