#pragma once

#include "platform/kernel/CPtr.h"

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
};
