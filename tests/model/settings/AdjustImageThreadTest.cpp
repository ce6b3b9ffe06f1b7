/*
 * Checks the queue that runs slow image filters on worker threads, from the request to the
 * delivery, and the search and replacement of filter settings in nested sets. A client hands the
 * shared manager a bitmap and settings, a worker runs the filter, and the result reaches the
 * client through the event loop, so nothing arrives until a test processes events. The gate
 * settings hold workers back, which keeps the queue full for as long as a test needs. The manager
 * outlives each test, so every thread test begins by asserting that it has no jobs.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QThread>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "model/IModelUIServices.h"
#include "model/ModelClock.h"
#include "model/ModelServices.h"
#include "model/settings/AdjustImageThreadClient.h"
#include "model/settings/AdjustImageThreadManager.h"
#include "model/settings/FilterParamsTree.h"
#include "model/settings/GatedWorkerJobs.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/raster/CCompositeFilterParams.h"
#include "platform/raster/CEffectFilter.h"
#include "platform/raster/CEffectFilterProgress.h"
#include "platform/raster/CSharpenParams.h"

using namespace GatedJobs;

namespace {

// A client that records where and what it was given.
class RecordingClient : public AdjustImageThreadClient
{
public:
    // Keeps each delivery, so a test can tell one result from several, and notes whether the
    // latest came on the application object's thread.
    void OnAdjustedImage(const Kernel::CPtr<VorelGDI::CBitmap>& bitmap) override
    {
        results.push_back(bitmap);
        onUiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    }
    std::vector<Kernel::CPtr<VorelGDI::CBitmap>> results;
    bool onUiThread = false;
};

// Gives a different colour to each of the 24 pixels, with no channel above 200. Each call builds
// an equal new bitmap, so a test can compare its source with a fresh one to see that it was not
// altered.
VorelGDI::CLtBitmap TestBitmap()
{
    QImage image(6, 4, QImage::Format_ARGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            image.setPixel(x, y, qRgb(x * 40, y * 60, 100));
    return VorelGDI::CLtBitmap(image);
}

} // namespace

TEST(AdjustImageThread, AWorkerFilterReachesItsClientOnTheUserInterfaceThread)
{
    AdjustImageThreadManager& manager = GetAdjustImageThreadManager();
    ASSERT_EQ(manager.GetJobCount(), 0);
    RecordingClient client;
    const VorelGDI::CLtBitmap source = TestBitmap();
    const CSharpenParams sharpen(200);
    // Guards the choice of filter: settings that can be applied while drawing would not need a
    // worker at all.
    ASSERT_FALSE(sharpen.CanApplyAtDrawTime());
    ASSERT_TRUE(manager.AddJob(&client, &source, &sharpen));
    // The result arrives as a message to this thread, so waiting without processing events would
    // never end the wait.
    ASSERT_TRUE(ProcessEventsUntil([&] { return !client.results.empty(); }));
    EXPECT_TRUE(client.onUiThread);
    EXPECT_EQ(manager.GetJobCount(), 0);

    // The worker's result is the filter's, and the source is untouched.
    VorelGDI::CLtBitmap expected = TestBitmap();
    // Runs the same filter directly on a fresh copy, as the measure for the worker's result. Apply
    // returns 0 on success.
    std::unique_ptr<CEffectFilter> filter(sharpen.CreateFilter());
    ASSERT_EQ(filter->Apply(expected), 0);
    const auto* result = dynamic_cast<const VorelGDI::CLtBitmap*>(client.results[0].get());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetImage(), expected.GetImage());
    EXPECT_EQ(source.GetImage(), TestBitmap().GetImage());
}

TEST(AdjustImageThread, TheQueueHoldsTenJobsAndRefusesWhatItCannotStart)
{
    AdjustImageThreadManager& manager = GetAdjustImageThreadManager();
    ASSERT_EQ(manager.GetJobCount(), 0);
    std::vector<std::unique_ptr<RecordingClient>> clients;
    const VorelGDI::CLtBitmap source = TestBitmap();
    const GateParams gate;
    // The closed gate keeps these jobs from finishing, so all ten places are taken when the next
    // one is tried.
    for (int i = 0; i < AdjustImageThreadManager::MaxJobs; ++i) {
        clients.push_back(std::make_unique<RecordingClient>());
        ASSERT_TRUE(manager.AddJob(clients.back().get(), &source, &gate)) << i;
    }
    RecordingClient late;
    EXPECT_FALSE(manager.AddJob(&late, &source, &gate));
    EXPECT_EQ(manager.GetJobCount(), AdjustImageThreadManager::MaxJobs);

    // A cancelled job still counts until it is collected; then there is room.
    manager.CancelJob(clients[0].get());
    EXPECT_FALSE(manager.AddJob(&late, &source, &gate));
    // Processing events collects the cancelled job, which brings the count from 10 to 9 and makes
    // room for the late client.
    ASSERT_TRUE(ProcessEventsUntil([&] { return manager.GetJobCount() == AdjustImageThreadManager::MaxJobs - 1; }));
    EXPECT_TRUE(manager.AddJob(&late, &source, &gate));

    // The oldest left is the second job: stopped, it delivers nothing.
    RecordingClient nothing;
    // Unlike a cancelled job, a stopped one gives up its place at once: the count is 9 again with
    // no events processed in between.
    manager.StopOldest();
    // A request without a bitmap or without settings is refused, although there is room, and takes
    // no place in the queue.
    EXPECT_FALSE(manager.AddJob(&nothing, nullptr, &gate));
    EXPECT_FALSE(manager.AddJob(&nothing, &source, nullptr));
    EXPECT_EQ(manager.GetJobCount(), AdjustImageThreadManager::MaxJobs - 1);

    DrainJobs(manager);
    EXPECT_TRUE(clients[0]->results.empty());
    EXPECT_TRUE(clients[1]->results.empty());
    // The other eight clients and the late one get exactly one result each, so neither the
    // cancelling nor the stopping touched a neighbour's job.
    for (size_t i = 2; i < clients.size(); ++i)
        EXPECT_EQ(clients[i]->results.size(), 1u) << i;
    EXPECT_EQ(late.results.size(), 1u);
}

TEST(AdjustImageThread, CancelledAndDestroyedClientsNeverHearBack)
{
    AdjustImageThreadManager& manager = GetAdjustImageThreadManager();
    ASSERT_EQ(manager.GetJobCount(), 0);
    const VorelGDI::CLtBitmap source = TestBitmap();
    const GateParams gate;
    EXPECT_EQ(manager.GetProgress(), 0);

    // Cancelled after its worker has finished, before the message is handled.
    RecordingClient finished;
    // With the gate open the worker can run to its end. Sleeping processes no events, so its
    // finished message is still waiting when the job is cancelled. The gate is then closed again
    // for the next job.
    g_gateOpen = true;
    ASSERT_TRUE(manager.AddJob(&finished, &source, &gate));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    manager.CancelJob(&finished);
    g_gateOpen = false;

    auto destroyed = std::make_unique<RecordingClient>();
    ASSERT_TRUE(manager.AddJob(destroyed.get(), &source, &gate));
    // The client's destructor has to cancel its job, or the worker's result would go to an object
    // that no longer exists.
    destroyed.reset();
    // Only cancelled workers: no progress to show.
    EXPECT_EQ(manager.GetProgress(), 0);

    // A client without a live job: cancelling changes nothing.
    RecordingClient bystander;
    manager.CancelJob(&bystander);
    // The two are the cancelled jobs, which still count until their messages are handled.
    EXPECT_EQ(manager.GetJobCount(), 2);

    DrainJobs(manager);
    EXPECT_TRUE(finished.results.empty());
    EXPECT_TRUE(bystander.results.empty());
}

TEST(AdjustImageThread, AStaleFinishedMessageFindsNoJob)
{
    AdjustImageThreadManager& manager = GetAdjustImageThreadManager();
    ASSERT_EQ(manager.GetJobCount(), 0);
    const VorelGDI::CLtBitmap source = TestBitmap();
    const GateParams gate;
    RecordingClient client;
    ASSERT_TRUE(manager.AddJob(&client, &source, &gate));
    manager.StopOldest();
    Kernel::CPtr<VorelGDI::CBitmap> bitmap;
    // The address of a local variable stands for a worker that is already gone. It matches no job,
    // so the manager may only compare the pointer and never look behind it.
    int key = 0;
    EXPECT_EQ(manager.CollectResult(reinterpret_cast<AdjustImageThread*>(&key), bitmap), nullptr);
    EXPECT_FALSE(bitmap);
    // The stopped worker's own message, if it was posted, delivers nothing.
    QCoreApplication::processEvents();
    EXPECT_TRUE(client.results.empty());
}

namespace {

// Counts how often the status message is asked for, which should be once for each queued request.
class CountingUIServices : public IModelUIServices
{
public:
    void ShowAdjustingImageStatus() override { ++shown; }
    bool IsToolBusy() override { return false; }
    int shown = 0;
};

} // namespace

TEST(AdjustImageThread, ClientsQueueOnlyWhatCannotRunAtDrawTimeAndRetryWhenFull)
{
    AdjustImageThreadManager& manager = GetAdjustImageThreadManager();
    ASSERT_EQ(manager.GetJobCount(), 0);
    CountingUIServices ui;
    // The service lives on this test's stack, so it is taken out again at the end, and the clock
    // is reset along with it.
    ModelServices::SetUIServices(&ui);
    // A fixed clock makes the retry time exact: 5000 plus the delay of 100 gives 5100.
    ModelClock::SetTime(5000);
    const VorelGDI::CLtBitmap source = TestBitmap();

    RecordingClient picture;
    const CBrightnessContrastParams drawTime(10, 10);
    EXPECT_EQ(picture.RequestAdjustment(&source, &drawTime), AdjustImageThreadClient::Request::DrawTime);
    // Having no settings counts as drawing directly, so neither request starts a job.
    EXPECT_EQ(picture.RequestAdjustment(&source, nullptr), AdjustImageThreadClient::Request::DrawTime);
    EXPECT_EQ(manager.GetJobCount(), 0);

    // Fill the queue with nine others and one of this client's own.
    const GateParams gate;
    std::vector<std::unique_ptr<RecordingClient>> others;
    for (int i = 0; i < AdjustImageThreadManager::MaxJobs - 1; ++i) {
        others.push_back(std::make_unique<RecordingClient>());
        ASSERT_EQ(others.back()->RequestAdjustment(&source, &gate), AdjustImageThreadClient::Request::Queued);
    }
    EXPECT_EQ(picture.RequestAdjustment(&source, &gate), AdjustImageThreadClient::Request::Queued);
    // Ten requests were queued and each showed the status once. The two draw-time requests before
    // them showed nothing.
    EXPECT_EQ(ui.shown, AdjustImageThreadManager::MaxJobs);

    // New parameters cancel the client's own job first, but the cancelled
    // job still holds its place until collected: the preview retries 100 ms
    // later.
    const CSharpenParams sharpen(100);
    EXPECT_EQ(picture.RequestAdjustment(&source, &sharpen), AdjustImageThreadClient::Request::Retry);
    EXPECT_EQ(picture.GetRetryTime(), 5000u + AdjustImageThreadManager::RetryDelay);
    ASSERT_TRUE(ProcessEventsUntil([&] { return manager.GetJobCount() == AdjustImageThreadManager::MaxJobs - 1; }));
    // Nine jobs are left after the collection, so the repeated request gets the tenth place.
    EXPECT_EQ(picture.RequestAdjustment(&source, &sharpen), AdjustImageThreadClient::Request::Queued);
    // The sharpening is not held by the gate and can finish while the others wait. The single
    // result shows that the client's cancelled job delivered nothing.
    ASSERT_TRUE(ProcessEventsUntil([&] { return !picture.results.empty(); }));
    EXPECT_EQ(picture.results.size(), 1u);

    // A cancelled request (as new filter settings give) delivers nothing.
    others[0]->CancelAdjustment();
    DrainJobs(manager);
    EXPECT_TRUE(others[0]->results.empty());
    EXPECT_EQ(others[1]->results.size(), 1u);
    ModelServices::SetUIServices(nullptr);
    ModelClock::Reset();
}

TEST(FilterParamsTree, FindAndReplaceByType)
{
    // The tree is a sharpening set, then a nested set of sharpening and brightness, then an outer
    // brightness set. A type so occurs both inside and outside, which brings out the order of the
    // search.
    auto inner = std::make_unique<CCompositeFilterParams>();
    inner->Add(new CSharpenParams(10));
    inner->Add(new CBrightnessContrastParams(5, 5));
    CCompositeFilterParams tree;
    tree.Add(new CSharpenParams(20));
    // The outer set takes over the nested one, so the unique pointer has to release it.
    tree.Add(inner.release());
    tree.Add(new CBrightnessContrastParams(7, 7));

    const CBrightnessContrastParams single(1, 2);
    struct Case
    {
        const CFilterParams* tree;
        int type;
        const CFilterParams* expected;
    };
    // Kept for the expected values, as the search must return the nodes themselves and not copies.
    const auto* nested = static_cast<const CCompositeFilterParams*>(tree.GetAt(1));
    // The search visits a set before its members and goes down into a nested set before moving on.
    // Type 1 therefore gives the tree itself, and type 4 gives the nested brightness set, not the
    // outer one at index 2. A type that does not occur, or a null tree, gives null.
    const Case cases[] = {
        {&single, 4, &single},          {&single, 100, nullptr}, {&tree, 1, &tree},
        {&tree, 4, nested->GetAt(1)},   {&tree, 100, tree.GetAt(0)}, {&tree, 24, nullptr},
        {nullptr, 4, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindFilterParamsOfType(c.tree, c.type), c.expected) << c.type;

    // The first brightness set is replaced; the rest are clones.
    std::unique_ptr<CFilterParams> replaced(ReplaceFilterParams(new CBrightnessContrastParams(-9, 9), &tree));
    // Finds the first brightness set of the new tree, the nested one, which must now have the
    // brightness of -9 in place of 5.
    const auto* bc = static_cast<const CBrightnessContrastParams*>(FindFilterParamsOfType(replaced.get(), 4));
    ASSERT_NE(bc, nullptr);
    EXPECT_EQ(bc->GetBrightness(), -9);
    const auto& root = static_cast<const CCompositeFilterParams&>(*replaced);
    // The outer brightness set keeps its values, since only the first match is replaced. The set
    // at index 0 is a different object, so the new tree shares no node there with the old one.
    EXPECT_TRUE(*root.GetAt(2) == *tree.GetAt(2));
    EXPECT_NE(root.GetAt(0), tree.GetAt(0));

    // Without a set of the type the result is a full clone.
    CCompositeFilterParams sharpOnly;
    sharpOnly.Add(new CSharpenParams(3));
    std::unique_ptr<CFilterParams> clone(ReplaceFilterParams(new CBrightnessContrastParams(1, 1), &sharpOnly));
    EXPECT_TRUE(*clone == sharpOnly);
}
