/*
 * Queues two picture adjustments for two counting clients, closes the main window and checks
 * through the job count and the first client's counter that the close took away one job, the one
 * queued first.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "../model/settings/GatedWorkerJobs.h"
#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "model/settings/AdjustImageThreadClient.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"

using namespace GatedJobs;

namespace {

class SilentClient : public AdjustImageThreadClient
{
public:
    void OnAdjustedImage(const Kernel::CPtr<VorelGDI::CBitmap>&) override { ++delivered; }
    int delivered = 0;
};

} // namespace

// Closing the window stops the oldest picture adjustment and waits for it;
// what it was making is never delivered.
TEST(MainFrameClose, StopsTheOldestPictureAdjustment)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    AdjustImageThreadManager& manager = GetAdjustImageThreadManager();
    ASSERT_EQ(manager.GetJobCount(), 0);
    const VorelGDI::CLtBitmap source(QImage(4, 4, QImage::Format_ARGB32));
    const GateParams gate;
    SilentClient oldest;
    SilentClient newer;
    ASSERT_TRUE(manager.AddJob(&oldest, &source, &gate));
    ASSERT_TRUE(manager.AddJob(&newer, &source, &gate));

    EXPECT_TRUE(app->GetMainFrame()->close());
    // Two jobs less the stopped one leaves one.
    EXPECT_EQ(manager.GetJobCount(), 1);
    // Draining comes before the counter is read, so that a picture still on its way to the first
    // client would show up as a delivery.
    DrainJobs(manager);
    EXPECT_EQ(oldest.delivered, 0);
    app->ExitInstance();
}
