#include "model/settings/AdjustImageThreadManager.h"

#include <algorithm>

#include <QCoreApplication>
#include <QMetaObject>

#include "model/settings/AdjustImageThreadClient.h"
#include "platform/gdi/bitmaps/CBitmap.h"
#include "platform/raster/CFilterParams.h"

AdjustImageThreadManager::~AdjustImageThreadManager()
{
    // No worker may call back into a manager that is gone.
    std::vector<Job> jobs;
    {
        const std::lock_guard lock(m_lock);
        jobs.swap(m_jobs);
    }
    for (Job& job : jobs)
        job.worker->Abort();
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
    AdjustImageThread* worker = job.worker.get();
    m_jobs.push_back(std::move(job));
    worker->Start();
    return true;
}

void AdjustImageThreadManager::CancelJob(AdjustImageThreadClient* client)
{
    if (!client)
        return;
    const std::lock_guard lock(m_lock);
    for (Job& job : m_jobs)
        if (job.client == client) {
            job.worker->Abort();
            job.client = nullptr;
            return;
        }
}

AdjustImageThreadClient* AdjustImageThreadManager::CollectResult(AdjustImageThread* worker,
                                                                 Kernel::CPtr<VorelGDI::CBitmap>& bitmap)
{
    const std::lock_guard lock(m_lock);
    const auto found =
        std::find_if(m_jobs.begin(), m_jobs.end(), [&](const Job& job) { return job.worker.get() == worker; });
    if (found == m_jobs.end())
        return nullptr;
    // Safe under the lock: a worker never takes it.
    worker->WaitUntilFinished();
    AdjustImageThreadClient* client = nullptr;
    if (!worker->IsStopSignalled()) {
        bitmap = worker->GetResult();
        client = found->client;
    }
    m_jobs.erase(found);
    return client;
}

int AdjustImageThreadManager::GetProgress()
{
    const std::lock_guard lock(m_lock);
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
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    // The worker is only a key here: a stale one finds no job.
    QMetaObject::invokeMethod(app, [this, worker] { DeliverResult(worker); }, Qt::QueuedConnection);
}

void AdjustImageThreadManager::DeliverResult(AdjustImageThread* worker)
{
    Kernel::CPtr<VorelGDI::CBitmap> bitmap;
    AdjustImageThreadClient* client = CollectResult(worker, bitmap);
    if (client && bitmap)
        client->OnAdjustedImage(bitmap);
}

AdjustImageThreadManager& GetAdjustImageThreadManager()
{
    static AdjustImageThreadManager manager;
    return manager;
}
