/*
 * Decodes one job at a time off the UI thread. A request goes from Queue into m_queue, is taken by
 * Run and decoded unlocked, and comes back through Deliver into m_results, from where TakeResults
 * passes it to the handler on the UI thread. One mutex guards both lists, the flags and the
 * generation; m_wake tells the worker to look again, m_idle tells CancelAll that the running job
 * is over.
 */
#include "document/gallery/CBitmapSubsampleThread.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <algorithm>

namespace {

// Runs the call for every event posted to it, on the thread it lives on.
class Waker : public QObject
{
public:
    explicit Waker(std::function<void()> call) : m_call(std::move(call)) {}

protected:
    void customEvent(QEvent*) override { m_call(); }

private:
    std::function<void()> m_call;
};

} // namespace

CBitmapSubsampleThread::CBitmapSubsampleThread(CView* view, FinishedHandler finished)
    : m_pView(view)
    , m_finished(std::move(finished))
    , m_pReceiver(std::make_unique<Waker>([this] { TakeResults(); }))
{
    // Started last, when every member that Run uses exists.
    m_thread = std::thread([this] { Run(); });
}

CBitmapSubsampleThread::~CBitmapSubsampleThread()
{
    {
        std::lock_guard lock(m_mutex);
        m_bStop = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    // Joined before the receiver goes, because Deliver may post to it until Run returns.
    m_thread.join();
    // Results still posted die with their receiver.
    m_pReceiver.reset();
}

void CBitmapSubsampleThread::Queue(const Request& request)
{
    // Without a resource the source stays empty, and Run answers such a job with a null bitmap.
    Job job{request, request.resource ? request.resource->GetSubsampleSource()
                                      : VorelGDI::BitmapResource::SubsampleSource()};
    job.request.selection = job.source.selection;
    std::vector<Request> replaced;
    {
        std::lock_guard lock(m_mutex);
        for (auto it = m_queue.begin(); it != m_queue.end();) {
            // Only waiting requests are replaced; one being decoded has left the queue and ends
            // with its own result.
            if (it->request.bitmapObject == request.bitmapObject) {
                replaced.push_back(std::move(it->request));
                it = m_queue.erase(it);
            } else {
                ++it;
            }
        }
        m_queue.push_back(std::move(job));
    }
    m_wake.notify_all();
    // Called after the lock is released, so the handler may call Queue again without deadlock.
    for (const Request& old : replaced)
        if (m_finished)
            m_finished(old, nullptr);
}

void CBitmapSubsampleThread::CancelAll()
{
    std::deque<Job> dropped;
    {
        std::unique_lock lock(m_mutex);
        // A job started at generation 4 keeps that number; after this step TakeResults compares it
        // with 5 and hands on null.
        ++m_nGeneration;
        dropped.swap(m_queue);
        m_idle.wait(lock, [this] { return !m_bRunning; });
    }
    for (const Job& job : dropped)
        if (m_finished)
            m_finished(job.request, nullptr);
}

std::vector<CBitmapSubsampleThread::Request> CBitmapSubsampleThread::GetQueue() const
{
    std::lock_guard lock(m_mutex);
    std::vector<Request> requests;
    for (const Job& job : m_queue)
        requests.push_back(job.request);
    return requests;
}

bool CBitmapSubsampleThread::IsBusy() const
{
    std::lock_guard lock(m_mutex);
    // Requests held back by suspension do not count as busy.
    return m_bRunning || (!m_queue.empty() && !m_bSuspended);
}

void CBitmapSubsampleThread::SetSuspended(bool suspended)
{
    {
        std::lock_guard lock(m_mutex);
        m_bSuspended = suspended;
    }
    m_wake.notify_all();
}

bool CBitmapSubsampleThread::IsSuspended() const
{
    std::lock_guard lock(m_mutex);
    return m_bSuspended;
}

void CBitmapSubsampleThread::Run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_bStop || (!m_bSuspended && !m_queue.empty()); });
        if (m_bStop)
            return;
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        m_bRunning = true;
        // Read under the same lock as the removal from the queue, so CancelAll either finds the
        // job still queued or outdates its number.
        const unsigned generation = m_nGeneration;
        lock.unlock();
        Kernel::CPtr<VorelGDI::CBitmap> bitmap;
        if (!job.source.IsEmpty())
            bitmap = VorelGDI::BitmapResource::DecodeSubsample(job.source, job.request.value);
        // Comes before m_bRunning is cleared: when the wait in CancelAll ends, the result is
        // already stored.
        Deliver(std::move(job.request), std::move(bitmap), generation);
        lock.lock();
        m_bRunning = false;
        m_idle.notify_all();
    }
}

void CBitmapSubsampleThread::Deliver(Request request, Kernel::CPtr<VorelGDI::CBitmap> bitmap, unsigned generation)
{
    {
        std::lock_guard lock(m_mutex);
        m_results.push_back({std::move(request), std::move(bitmap), generation});
    }
    QCoreApplication::postEvent(m_pReceiver.get(), new QEvent(QEvent::User));
}

void CBitmapSubsampleThread::TakeResults()
{
    for (;;) {
        Result result;
        {
            std::lock_guard lock(m_mutex);
            // One event may drain several results; the events left over then find the list empty.
            if (m_results.empty())
                return;
            result = std::move(m_results.front());
            m_results.pop_front();
            // A cancelled request is answered without its level.
            if (result.generation != m_nGeneration)
                result.bitmap = nullptr;
        }
        if (m_finished)
            m_finished(result.request, std::move(result.bitmap));
    }
}
