#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "platform/kernel/CPtr.h"
#include "platform/raster/CEffectFilterProgress.h"

class AdjustImageThread;
class CFilterParams;

namespace VorelGDI {
class CBitmap;
class CLtBitmap;
} // namespace VorelGDI

// Told when a worker has finished; called on the worker's thread.
class AdjustImageThreadOwner
{
public:
    virtual ~AdjustImageThreadOwner() = default;
    virtual void OnAdjustImageFinished(AdjustImageThread* worker) = 0;
};

// One image-adjustment job on a thread of its own: it applies a clone of a
// parameter tree to a private copy of a bitmap, reporting progress and
// polling its stop request, and then tells its owner. The caller's bitmap
// and parameters are not referenced after construction.
class AdjustImageThread : public CEffectFilterProgress
{
public:
    // resultCode before the filter has run.
    static constexpr int NotRun = -2;

    AdjustImageThread(AdjustImageThreadOwner* owner, const VorelGDI::CBitmap& bitmap, const CFilterParams& params);
    // Stops the thread and waits for it.
    ~AdjustImageThread() override;

    void Start();
    // Signals the stop request; does not wait.
    void Abort() { m_bStop.store(true, std::memory_order_release); }
    bool IsStopSignalled() const { return m_bStop.load(std::memory_order_acquire); }
    // Waits until the work routine has returned (at once when never started).
    void WaitUntilFinished();

    // The stop request, tested without waiting.
    bool GetCancel() const override { return IsStopSignalled(); }

    // The adjusted bitmap when the filter succeeded, else null. Only after
    // WaitUntilFinished.
    Kernel::CPtr<VorelGDI::CBitmap> GetResult() const;
    int GetResultCode() const { return m_nResultCode; }

private:
    void Execute();

    Kernel::CPtr<VorelGDI::CLtBitmap> m_pBitmap;
    std::unique_ptr<CFilterParams> m_pParams;
    AdjustImageThreadOwner* m_pOwner;
    int m_nResultCode = NotRun;
    std::atomic<bool> m_bStop{false};
    std::thread m_thread;
};
