#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/kernel/CPtr.h"

class CObject;
class CView;
class QObject;

// Loads the resolution levels the screen drawing asks for, one after another
// on a thread of its own; only the newest request per object stays queued.
// The thread decodes from a copy of the resource's source taken when the
// request is queued and touches nothing else: each result is handed to the
// UI thread, where the finished handler runs. Every request ends with exactly
// one call of the handler (with null for a request replaced, cancelled or
// that could not be decoded), so that work held for it can be released.
class CBitmapSubsampleThread
{
public:
    struct Request
    {
        CObject* bitmapObject = nullptr;
        Kernel::CPtr<VorelGDI::BitmapResource> resource;
        int value = 0;
        // The image of a multi-image file the level is of (set when queued).
        int selection = 0;
    };
    using FinishedHandler = std::function<void(const Request& request, Kernel::CPtr<VorelGDI::CBitmap> bitmap)>;

    // Made on the UI thread, whose event loop runs the handler.
    CBitmapSubsampleThread(CView* view, FinishedHandler finished);
    // Waits for the running request; queued ones are dropped unannounced.
    ~CBitmapSubsampleThread();
    CBitmapSubsampleThread(const CBitmapSubsampleThread&) = delete;
    CBitmapSubsampleThread& operator=(const CBitmapSubsampleThread&) = delete;

    CView* GetView() const { return m_pView; }
    // Queues the request, replacing a queued one for the same object, and
    // starts the thread when it is idle.
    void Queue(const Request& request);
    // Drops every queued request and waits for the running one; the handler
    // sees each of them with null (the running one's call may come later,
    // from the event loop), so none hands its object on.
    void CancelAll();
    std::vector<Request> GetQueue() const;
    bool IsBusy() const;
    // While suspended, requests wait in the queue.
    void SetSuspended(bool suspended);
    bool IsSuspended() const;

private:
    struct Job
    {
        Request request;
        VorelGDI::BitmapResource::SubsampleSource source;
    };
    struct Result
    {
        Request request;
        Kernel::CPtr<VorelGDI::CBitmap> bitmap;
        unsigned generation = 0;
    };
    void Run();
    // Worker side: keeps the result and wakes the UI thread.
    void Deliver(Request request, Kernel::CPtr<VorelGDI::CBitmap> bitmap, unsigned generation);
    // UI side: hands every kept result to the handler.
    void TakeResults();

    CView* m_pView;
    FinishedHandler m_finished;
    // Lives on the UI thread; an event posted to it carries no data, the
    // results wait under the lock.
    std::unique_ptr<QObject> m_pReceiver;
    std::deque<Result> m_results;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_queue;
    bool m_bRunning = false;
    bool m_bSuspended = false;
    bool m_bStop = false;
    // Raised by CancelAll: results of an older generation are dropped.
    unsigned m_nGeneration = 0;
    std::thread m_thread;
};
