#pragma once

// Image-adjustment jobs whose end the test decides, and the event loop the
// finished jobs are collected on.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "model/settings/AdjustImageThreadManager.h"
#include "platform/raster/CEffectFilter.h"
#include "platform/raster/CEffectFilterProgress.h"
#include "platform/raster/CFilterParams.h"

namespace GatedJobs {

// While closed, every gated job waits (or ends when stopped).
inline std::atomic<bool> g_gateOpen{false};

// A set whose filter holds until the gate opens or it is stopped.
class GateParams : public CFilterParams
{
public:
    int GetType() const override { return 90; }
    CFilterParams* Clone() const override { return new GateParams(*this); }
    CEffectFilter* CreateFilter() const override
    {
        class Gate : public CEffectFilter
        {
        public:
            int Apply(VorelGDI::CLtBitmap&) override
            {
                while (!g_gateOpen.load()) {
                    if (GetProgressTarget()->GetCancel())
                        return Cancelled;
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                return 0;
            }
        };
        return new Gate;
    }

protected:
    bool IsEqual(const CFilterParams&) const override { return true; }
    void SerializeFields(CArchive&) override {}
    bool ExchangeFields(PropertyExchange&) override { return true; }
};

// Runs the user-interface thread's events until the condition holds (or a
// generous deadline passes, so a fault fails rather than hangs).
inline bool ProcessEventsUntil(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(20000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Lets every queued job end and be collected.
inline void DrainJobs(AdjustImageThreadManager& manager)
{
    g_gateOpen = true;
    ASSERT_TRUE(ProcessEventsUntil([&] { return manager.GetJobCount() == 0; }));
    g_gateOpen = false;
}

} // namespace GatedJobs
