#pragma once

#include <cstdint>

#include "platform/kernel/CPtr.h"

class CFilterParams;

namespace VorelGDI {
class CBitmap;
}

// What asks the image-adjustment worker for an adjusted bitmap: pictures and
// the image-effects dialog. The result arrives on the user-interface thread.
// Destroying a client cancels its job, so no result reaches a client that is
// gone.
class AdjustImageThreadClient
{
public:
    AdjustImageThreadClient() = default;
    AdjustImageThreadClient(const AdjustImageThreadClient&) = delete;
    AdjustImageThreadClient& operator=(const AdjustImageThreadClient&) = delete;
    virtual ~AdjustImageThreadClient();

    // The adjusted bitmap of the client's job (the client keeps it).
    virtual void OnAdjustedImage(const Kernel::CPtr<VorelGDI::CBitmap>& bitmap) = 0;

    // What RequestAdjustment did.
    enum class Request
    {
        // No parameters, or ones that run while drawing: no job is needed.
        DrawTime,
        // A worker computes the adjusted bitmap.
        Queued,
        // The queue is full (or there is no bitmap yet); ask again at
        // GetRetryTime.
        Retry
    };
    // Cancels the client's job, then queues one for parameters that cannot
    // run at draw time. A queued job shows the "Adjusting Image" status.
    Request RequestAdjustment(const VorelGDI::CBitmap* bitmap, const CFilterParams* params);
    // Cancels the client's job: its result never arrives (new parameters
    // make it stale).
    void CancelAdjustment();
    // The ModelClock time of the next try after a refused request.
    std::uint64_t GetRetryTime() const { return m_nRetryTime; }

private:
    std::uint64_t m_nRetryTime = 0;
};
