/*
 * Checks what a BitmapObject shows when drawn and what drawing leaves behind: the level its
 * resource decodes, the effect of filter parameters, the memory used and the shape a warp gives
 * it. Most tests embed a generated photo in a resource, wrap that in a picture, render it
 * offscreen and then look at both the pixels and the state of the resource. Slow filters go
 * through a shared worker manager, so their results show up only after events are processed or the
 * jobs are drained. UI services, the model clock and the memory budget are process-wide, and a
 * test that changes one puts it back before it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QImage>

#include "../GoldenImage.h"
#include "BitmapObjectTestSupport.h"
#include "model/ModelClock.h"
#include "model/ModelServices.h"
#include "model/settings/AdjustImageThreadManager.h"
#include "model/settings/GatedWorkerJobs.h"
#include "model/shapes/WarpObject.h"
#include "model/visitors/WarpObjectInvalidationVisitor.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/mesh/CWarpMesh.h"
#include "platform/geom/V2DEnvelopeStyle.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/gdi/bitmaps/CExportCacheData.h"
#include "platform/gdi/fills/CTransparency.h"
#include "support/TempDir.h"
#include "platform/gdi/bitmaps/BitmapResourceResolutionManager.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/gdi/fills/CTransparencyAttributes.h"
#include "platform/gdi/bitmaps/VCMemoryManager.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/raster/CSharpenParams.h"

using namespace BitmapTests;

namespace {

// Null stands both for a resource that shows nothing and for a display bitmap of another class,
// because dynamic_cast passes a null pointer through.
const VorelGDI::CLtBitmap* Shown(VorelGDI::BitmapResource& resource)
{
    return dynamic_cast<const VorelGDI::CLtBitmap*>(resource.GetDisplayBitmap().get());
}

// Works on the process-wide manager, so it finishes the jobs of all pictures at once, not those of
// a single one.
void DrainJobs()
{
    GatedJobs::DrainJobs(GetAdjustImageThreadManager());
}

// Integer mean that ignores alpha and rounds down: (250, 0, 0) gives 83.
int Grey(QRgb p)
{
    return (qRed(p) + qGreen(p) + qBlue(p)) / 3;
}

} // namespace

// ---------------------------------------------------------------- levels

TEST(BitmapObjectLevels, TheZoomPicksTheLargestPowerOfTwoNotAboveTheRatioCappedByTheManager)
{
    // The level is the exponent of the largest power of two not above 1 / zoom. For 0.3 the ratio
    // is 3.33, so 2 is taken and the level is 1; for 0.75 it is 1.33, which leaves level 0.
    struct Case
    {
        double zoom;
        int level;
    };
    // A 1600 x 1200 picture; the manager's default cap is 4.
    const Case cases[] = {{1.0, 0}, {0.75, 0}, {0.5, 1}, {0.3, 1}, {0.25, 2},
                          {0.125, 3}, {0.0625, 4}, {0.03125, 4}, {2.0, 0}};
    // The last small zoom depends on this cap: 1 / 0.03125 is 32, which would be level 5, but 4 is
    // expected.
    ASSERT_EQ(VorelGDI::BitmapResourceResolutionManager::GetInstance().GetMaxLevel(), 4);
    const QImage photo = Photo(1600, 1200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        // A new resource for each zoom, so that a level loaded by one case cannot satisfy or
        // disturb the next.
        Kernel::CPtr<VorelGDI::BitmapResource> resource = Embedded(photo, "JPEG");
        auto picture = PictureOf(resource.get());
        picture->ApplyScale(V2DLtScale(c.zoom, c.zoom));
        Draw(*picture, 40, 30);
        EXPECT_EQ(resource->GetSubSamplingIndex(), c.level);
        // What was drawn has only the pixels of that level.
        ASSERT_NE(Shown(*resource), nullptr);
        // Each level halves the width: level 2 leaves 400 pixels and level 4 leaves 100.
        EXPECT_EQ(Shown(*resource)->GetWidth(), 1600 >> c.level);
        // The level may be held during a draw, but has to be free again afterwards so that a later
        // zoom can change it.
        EXPECT_FALSE(resource->IsSubSampleLevelLocked());
    }
}

namespace {

// A 400 x 300 picture in a document, drawn once at a quarter of its size.
struct QuarterSizePicture
{
    // The picture is released to the spread, so the plain pointer kept here is only for access. At
    // a quarter of the size the ratio is 4, which makes the first draw load level 2, 100 x 75
    // pixels.
    QuarterSizePicture()
    {
        resource = Embedded(Photo(400, 300), "JPEG");
        picture = PictureOf(resource.get()).release();
        spread = SpreadWith(document, picture);
        picture->ApplyScale(V2DLtScale(0.25, 0.25));
        Draw(*picture, 40, 30);
    }
    // Declared before the spread, so it is destroyed after it: members go in reverse order, and
    // the spread must not outlive the document it was made with.
    PictureDocument document;
    Kernel::CPtr<VorelGDI::BitmapResource> resource;
    BitmapObject* picture = nullptr;
    std::unique_ptr<Spread> spread;
};

} // namespace

// A request is recorded on the document rather than carried out, so the resource stays at level 2
// through the whole test and each draw has a reason to ask for level 0 again.
TEST(BitmapObjectLevels, FinerLevelsAreQueuedWithTheDocumentUnlessABusyToolHoldsThePicture)
{
    QuarterSizePicture placed;
    PictureDocument& document = placed.document;
    VorelGDI::BitmapResource* resource = placed.resource.get();
    BitmapObject* picture = placed.picture;
    // Coarser is taken at once and nothing is queued.
    EXPECT_EQ(resource->GetSubSamplingIndex(), 2);
    // The empty queue also proves that the requests counted below come from the later draws.
    EXPECT_TRUE(document.queued.empty());

    // Zoomed in again the coarse level shows while level 0 loads.
    picture->ApplyScale(V2DLtScale(4, 4));
    Draw(*picture, 40, 30);
    EXPECT_EQ(resource->GetSubSamplingIndex(), 2);
    ASSERT_EQ(document.queued.size(), 1u);
    // A request names the picture to redraw, the resource to load and the level wanted.
    EXPECT_EQ(document.queued[0], std::make_tuple(static_cast<CObject*>(picture), resource, 0));

    // Lives on the stack while the global services point to it, so the pointer has to be cleared
    // before the test returns.
    ToolServices tool;
    ModelServices::SetUIServices(&tool);
    tool.busy = true;
    tool.selected = picture;
    Draw(*picture, 40, 30);
    // Still the one request from before: the tool is busy and this very picture is selected, so
    // the draw adds none.
    EXPECT_EQ(document.queued.size(), 1u);
    // Another selection, or an idle tool, lets it load.
    tool.selected = nullptr;
    Draw(*picture, 40, 30);
    EXPECT_EQ(document.queued.size(), 2u);
    ModelServices::SetUIServices(nullptr);
}

// When subsampling is not allowed the draw cannot show a coarse level and wait, so level 0 is
// decoded within the draw itself and nothing goes to the queue.
TEST(BitmapObjectLevels, PrintingDrawsEveryPixelUnderTheRenderingLockAndLetsTheLevelGo)
{
    QuarterSizePicture placed;
    PictureDocument& document = placed.document;
    VorelGDI::BitmapResource* resource = placed.resource.get();
    BitmapObject* picture = placed.picture;
    ASSERT_EQ(resource->GetSubSamplingIndex(), 2);

    Draw(*picture, 40, 30, [](VorelGDI::CRenderContextStack& rc) { rc.SetAllowSubsampled(false); });
    EXPECT_EQ(resource->GetSubSamplingIndex(), 0);
    EXPECT_EQ(Shown(*resource)->GetWidth(), 400);
    // The first counter keeps the number of locks taken, the second the locks still held: one was
    // taken and it was given back.
    EXPECT_EQ(document.renderingLockCount, 1);
    EXPECT_EQ(document.renderingLocks, 0);
    EXPECT_EQ(document.suspended, 0);
    EXPECT_FALSE(resource->IsSubSampleLevelLocked());
    EXPECT_TRUE(document.queued.empty());
}

TEST(BitmapObjectLevels, AScreenDrawMayShowTheExportCopyOnceAndThenStopsAsking)
{
    TempDir folder;
    // Half the size of the 100 x 75 picture and a single colour, so its pixels are easy to tell
    // from those of the photo.
    QImage red(50, 38, QImage::Format_RGB32);
    red.fill(qRgb(250, 0, 0));
    ASSERT_TRUE(red.save(folder.File("copy.png"), "PNG"));

    PictureDocument document;
    document.cacheFolder = CString(folder.Path());
    Kernel::CPtr<VorelGDI::BitmapResource> resource = Embedded(Photo(100, 75));
    auto* picture = PictureOf(resource.get()).release();
    auto spread = SpreadWith(document, picture);
    // With a null argument the folder has to come from the document, so the picture must already
    // be in the spread. The name and extension set below complete the path to copy.png.
    picture->SetExportCachePathFromDocument(nullptr);
    VorelGDI::CExportCacheData* data = picture->GetExportCacheData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->SetFileName(CString(u"copy")));
    ASSERT_TRUE(data->SetExtension(CString(u"png")));
    data->SetLoadFromCache(true);

    // Uses a CScreenRC because the copy is meant for screen draws. Render does not apply the
    // picture's own transform, so it is pushed here and popped again to keep the stack balanced.
    auto drawOnScreen = [&] {
        VorelGDI::CScreenRC rc(100, 75);
        rc.PushWorldTransform(picture->GetLocalTransform());
        picture->Render(rc);
        rc.PopWorldTransform();
        return rc.GetBitmap()->GetImage().convertToFormat(QImage::Format_ARGB32);
    };
    // Column 70 lies beyond the 50 pixels of the copy, so red here also shows that the copy is
    // stretched over the whole picture.
    EXPECT_EQ(drawOnScreen().pixel(70, 20), qRgb(250, 0, 0));
    EXPECT_TRUE(resource->IsShowingExportCache());
    // The draw clears the flag that was set above, which is what keeps later draws from asking for
    // the copy again.
    EXPECT_FALSE(data->GetLoadFromCache());
    // The full picture is queued behind the copy.
    EXPECT_EQ(document.queued.size(), 1u);

    // A name reaching outside the folder is refused by the data itself.
    EXPECT_FALSE(data->SetFileName(CString(u"../copy")));
}

// ---------------------------------------------------------------- adjustments

TEST(BitmapObjectAdjustments, DrawTimeAdjustmentsApplyWhileDrawingAndGoWhenCleared)
{
    // One even colour, so the sampled pixel does not depend on its position or on how the picture
    // is scaled.
    QImage grey(20, 10, QImage::Format_RGB32);
    grey.fill(qRgb(100, 100, 100));
    Kernel::CPtr<VorelGDI::BitmapResource> resource = Embedded(grey);
    auto picture = PictureOf(resource.get());
    // Kept as the reference for the end of the test, where clearing the parameters must bring the
    // same value back.
    const int plain = Grey(Draw(*picture, 20, 10).pixel(10, 5));
    EXPECT_NEAR(plain, 100, 1);

    const CBrightnessContrastParams brighter(40, 0);
    picture->SetFilterParams(&brighter, nullptr, false);
    // Brightness and contrast are applied during the draw, so no worker job has to be waited for,
    // unlike the sharpening in the tests below.
    EXPECT_FALSE(picture->IsAdjustmentPending());
    EXPECT_TRUE(picture->NeedsAttributeRendering());
    int brightness = 0;
    int contrast = 0;
    ASSERT_TRUE(picture->GetBrightnessContrast(brightness, contrast));
    EXPECT_EQ(std::make_pair(brightness, contrast), std::make_pair(40, 0));
    // 100 + 40 * 255 / 100 = 202.
    EXPECT_NEAR(Grey(Draw(*picture, 20, 10).pixel(10, 5)), 202, 1);

    picture->SetFilterParams(nullptr, nullptr, false);
    EXPECT_EQ(picture->GetFilterParams(), nullptr);
    EXPECT_FALSE(picture->GetBrightnessContrast(brightness, contrast));
    EXPECT_NEAR(Grey(Draw(*picture, 20, 10).pixel(10, 5)), plain, 1);
}

TEST(BitmapObjectAdjustments, KeepAdjustedAndAGivenAdjustedBitmapAreTaken)
{
    Kernel::CPtr<VorelGDI::BitmapResource> resource = Embedded(Photo(20, 10));
    Kernel::CPtr<VorelGDI::BitmapResource> adjusted = Embedded(Photo(20, 10).mirrored());
    auto picture = PictureOf(resource.get());
    const CSharpenParams sharpen(50);
    // Sharpening normally waits for a worker. Handing over a finished bitmap together with the
    // parameters settles it at once, so nothing is pending.
    picture->SetFilterParams(&sharpen, adjusted.get(), false);
    EXPECT_EQ(picture->GetAdjustedResource(), adjusted.get());
    EXPECT_FALSE(picture->IsAdjustmentPending());

    // No parameters with keep-adjusted: the parameters go, the bitmap stays.
    picture->SetFilterParams(nullptr, nullptr, true);
    EXPECT_EQ(picture->GetFilterParams(), nullptr);
    EXPECT_EQ(picture->GetAdjustedResource(), adjusted.get());
    // Draw-time parameters drop it.
    const CBrightnessContrastParams brighter(10, 10);
    // These are computed from the plain picture on each draw, so a bitmap adjusted with earlier
    // parameters would show the wrong result if it stayed.
    picture->SetFilterParams(&brighter, nullptr, false);
    EXPECT_EQ(picture->GetAdjustedResource(), nullptr);
}

TEST(BitmapObjectAdjustments, WorkerAdjustmentsArriveOnTheUiThreadAndRedrawThePicture)
{
    // The manager is shared by all tests, so a job left over from an earlier one would take a
    // place in the queue and could disturb this test.
    ASSERT_EQ(GetAdjustImageThreadManager().GetJobCount(), 0);
    PictureDocument document;
    ToolServices ui;
    ModelServices::SetUIServices(&ui);
    Kernel::CPtr<VorelGDI::BitmapResource> resource = Embedded(Photo(30, 20));
    auto* picture = PictureOf(resource.get()).release();
    auto spread = SpreadWith(document, picture);

    const CSharpenParams sharpen(200);
    // Only records the parameters and marks the picture as pending; the job itself starts with
    // UpdatePreview.
    picture->SetFilterParams(&sharpen, nullptr, false);
    EXPECT_TRUE(picture->IsAdjustmentPending());
    // Null because the job has only just been started. The picture moves from pending to
    // adjusting, and the two states do not overlap.
    EXPECT_EQ(picture->UpdatePreview(96, true), nullptr);
    EXPECT_FALSE(picture->IsAdjustmentPending());
    EXPECT_TRUE(picture->IsAdjusting());
    EXPECT_EQ(ui.statusShown, 1);
    // The result is delivered through this thread's event loop, so events have to be processed
    // while waiting; a wait that blocks the thread would hold the delivery back.
    ASSERT_TRUE(ProcessEventsUntil([&] { return picture->GetAdjustedResource() != nullptr; }));
    EXPECT_FALSE(picture->IsAdjusting());
    VorelGDI::BitmapResource* adjusted = picture->GetAdjustedResource();
    EXPECT_EQ(adjusted->GetImportFilter(), BitmapObject::AdjustedContainerGuid);
    EXPECT_EQ(adjusted->GetOriginalSize(), CSize(30, 20));
    // Searched for rather than compared as a whole list, since other hints may have been sent too.
    // The cast gives the pair the same type as the recorded ones, which std::find needs for its
    // comparison.
    EXPECT_NE(std::find(document.hints.begin(), document.hints.end(), std::make_pair(LONG(8), (CObject*)picture)),
              document.hints.end());
    // Compared as a whole list: exactly one export update, and for this picture.
    EXPECT_EQ(document.exportUpdates, std::vector<CObject*>{picture});
    // The adjusted bitmap is what draws: it differs from the plain one.
    const QImage shown = Draw(*picture, 30, 20);
    // Clearing without keep-adjusted drops the worker's bitmap as well, so the second draw shows
    // the plain picture.
    picture->SetFilterParams(nullptr, nullptr, false);
    const QImage plain = Draw(*picture, 30, 20);
    EXPECT_GT(CountDifferingPixels(shown, plain, 8), 0);
    ModelServices::SetUIServices(nullptr);
}

// Fills the queue with jobs that do not finish until they are drained, then follows one more
// picture through refusal, waiting and the second attempt. The clock is set by hand, so no real
// time has to pass.
TEST(BitmapObjectAdjustments, AFullWorkerQueueRetriesAHundredMillisecondsLaterAndNewParametersAbort)
{
    AdjustImageThreadManager& manager = GetAdjustImageThreadManager();
    ASSERT_EQ(manager.GetJobCount(), 0);
    // A fixed start makes the retry time exact: 10000 plus the delay.
    ModelClock::SetTime(10000);
    const GatedJobs::GateParams gate;
    Kernel::CPtr<VorelGDI::BitmapResource> resource = Embedded(Photo(12, 8));
    auto picture = PictureOf(resource.get());

    std::vector<std::unique_ptr<BitmapObject>> others;
    // Takes every place in the queue. The assertion inside the loop makes sure each job was really
    // accepted, or the refusal below would prove nothing.
    for (int i = 0; i < AdjustImageThreadManager::MaxJobs; ++i) {
        others.push_back(PictureOf(resource.get()));
        others.back()->SetFilterParams(&gate, nullptr, false);
        others.back()->UpdatePreview(96, true);
        ASSERT_TRUE(others.back()->IsAdjusting());
    }
    picture->SetFilterParams(&gate, nullptr, false);
    EXPECT_EQ(picture->UpdatePreview(96, true), nullptr);
    // A refused picture stays pending, which is how a later UpdatePreview knows there is still
    // work to start.
    EXPECT_TRUE(picture->IsAdjustmentPending());
    EXPECT_FALSE(picture->IsAdjusting());
    EXPECT_EQ(picture->GetPreviewNotBefore(), 10000u + AdjustImageThreadManager::RetryDelay);
    // Not before its time.
    ModelClock::Advance(50);
    // The clock stands at 10050, short of the retry time, so the call must leave the picture
    // waiting.
    EXPECT_EQ(picture->UpdatePreview(96, false), nullptr);
    EXPECT_TRUE(picture->IsAdjustmentPending());

    // New parameters abort a running job: its result never arrives.
    others[0]->SetFilterParams(nullptr, nullptr, false);
    EXPECT_FALSE(others[0]->IsAdjusting());
    // Finishes the remaining jobs. The aborted picture gets nothing while its neighbour gets its
    // bitmap, so the missing result is due to the abort and not to the drain.
    DrainJobs();
    EXPECT_EQ(others[0]->GetAdjustedResource(), nullptr);
    EXPECT_NE(others[1]->GetAdjustedResource(), nullptr);

    // The second step of 50 brings the clock to 10100. Both the time and the places freed by the
    // drain are needed for the retry to succeed.
    ModelClock::Advance(50);
    picture->UpdatePreview(96, false);
    EXPECT_FALSE(picture->IsAdjustmentPending());
    EXPECT_TRUE(picture->IsAdjusting());
    // The retried job entered the queue after the first drain, so it needs one of its own.
    DrainJobs();
    EXPECT_NE(picture->GetAdjustedResource(), nullptr);
    // The clock is global; left at a fixed time it would affect the tests that follow.
    ModelClock::Reset();
}

// ---------------------------------------------------------------- golden pictures

TEST(BitmapObjectGolden, APhotoDrawnCroppedRecolouredAndTransparent)
{
    Kernel::CPtr<VorelGDI::BitmapResource> resource = Embedded(Photo(64, 48));
    {
        // Each variant gets its own picture on the shared resource, so a crop, fill or
        // transparency does not carry over into the next.
        auto picture = PictureOf(resource.get());
        ExpectMatchesGolden(Draw(*picture, 64, 48), "bitmap-photo.png");
    }
    {
        auto picture = PictureOf(resource.get());
        picture->SetCropShape(new V2DQuickShape(2));
        ExpectMatchesGolden(Draw(*picture, 64, 48), "bitmap-photo-cropped.png");
    }
    {
        auto picture = PictureOf(resource.get());
        const VorelGDI::CFillSolid teal(VorelGDI::MakeColourWord(0, 128, 128));
        picture->SetBrushFill(&teal);
        const QImage recoloured = Draw(*picture, 64, 48);
        ExpectMatchesGolden(recoloured, "bitmap-photo-recoloured.png");
        // Black takes the colour, white stays: green and blue go together,
        // red stays below them.
        const QRgb dark = recoloured.pixel(30, 25);
        // Pure black would become (0, 128, 128), with red 128 below green. The margin of 60 leaves
        // room for a dark pixel that is not quite black.
        EXPECT_NEAR(qGreen(dark), qBlue(dark), 1);
        EXPECT_LT(qRed(dark), qGreen(dark) - 60);
    }
    {
        auto picture = PictureOf(resource.get());
        VorelGDI::CTransparencyAttributes keyed;
        keyed.SetTransparencyColour(VorelGDI::MakeColourWord(255, 255, 255));
        keyed.SetOpacity(128);
        picture->SetTransparencyAttributes(keyed);
        // The callback runs before the picture is drawn, so the black rectangle lies underneath it
        // and shows through where the picture is transparent.
        const QImage transparent = Draw(*picture, 64, 48, [](VorelGDI::CRenderContextStack& rc) {
            const VorelGDI::CFillSolid black(VorelGDI::MakeColourWord(0, 0, 0));
            rc.PushBrush(black, VorelGDI::CTransparency::GetNull());
            rc.Rectangle(CRect(0, 0, 64 * kPx, 48 * kPx));
            rc.PopBrush();
        });
        ExpectMatchesGolden(transparent, "bitmap-photo-transparent.png");
        // The white band is keyed out onto the black below.
        EXPECT_LT(Grey(transparent.pixel(30, 40)), 10);
    }
}

// ---------------------------------------------------------------- memory

TEST(BitmapObjectMemory, DrawingKeepsDecodedPicturesWithinTheBudget)
{
    VorelGDI::VCMemoryManager& memory = VorelGDI::VCMemoryManager::GetInstance();
    const qint64 budget = memory.GetBudget();
    // Each picture decodes to 200 x 200 x 4 bytes.
    constexpr qint64 kEach = 200 * 200 * 4;
    // Two and a half pictures, 400000 bytes: two fit with 320000, a third would need 480000 and
    // forces one out.
    memory.SetBudget(kEach * 5 / 2);
    std::vector<Kernel::CPtr<VorelGDI::BitmapResource>> resources;
    std::vector<std::unique_ptr<BitmapObject>> pictures;
    for (int i = 0; i < 5; ++i) {
        QImage image = Photo(200, 200);
        // Makes the five contents differ, so no two resources compare as equal.
        image.setPixel(0, 0, qRgb(i, i, i));
        resources.push_back(Embedded(image));
        pictures.push_back(PictureOf(resources.back().get()));
        Draw(*pictures.back(), 200, 200);
        // Checked after every draw, so the budget has to hold all along and not just at the end.
        EXPECT_LE(memory.GetUsage(), kEach * 5 / 2);
    }
    // The newest stay decoded, the oldest were given back and decode again
    // when drawn.
    EXPECT_NE(resources.back()->GetBitmap(false), nullptr);
    EXPECT_EQ(resources.front()->GetBitmap(false), nullptr);
    const QImage again = Draw(*pictures.front(), 200, 200);
    EXPECT_LT(Grey(again.pixel(100, 100)), 60);
    EXPECT_NE(resources.front()->GetBitmap(false), nullptr);
    memory.SetBudget(budget);
}

namespace {

// Holds the last reference to a picture resource, which it lets go when
// asked for memory: the resource leaves the manager while it releases.
class ResourceHolder : public VorelGDI::IMemoryClient
{
public:
    // Reports a megabyte while it holds the resource and nothing afterwards, so the manager has a
    // reason to ask it and can see that asking helped.
    qint64 GetMemoryUsage() const override { return held ? 1 << 20 : 0; }
    bool ReleaseMemory() override
    {
        held = nullptr;
        return true;
    }
    Kernel::CPtr<VorelGDI::BitmapResource> held;
};

} // namespace

// The failure this guards against is a hang, not a wrong value: merely getting past ManageMemory
// is the main result.
TEST(BitmapObjectMemory, AReleaseThatFreesAResourceDoesNotDeadlockTheManager)
{
    VorelGDI::VCMemoryManager& memory = VorelGDI::VCMemoryManager::GetInstance();
    const qint64 budget = memory.GetBudget();
    // One byte is less than any decoded picture, so the manager has to try to release whatever it
    // can.
    memory.SetBudget(1);
    ResourceHolder holder;
    holder.held = Embedded(Photo(8, 8));
    holder.held->GetBitmap(true);
    // The order of the calls sets the age of the clients: the held resource is the oldest, then
    // the holder, and the picture touched last is the newest.
    memory.Touch(holder.held.get());
    memory.Touch(&holder);
    Kernel::CPtr<VorelGDI::BitmapResource> newest = Embedded(Photo(8, 8));
    newest->GetBitmap(true);
    memory.Touch(newest.get());
    memory.ManageMemory();
    EXPECT_EQ(holder.held, nullptr);
    // The most recently touched picture stays although it alone exceeds the budget.
    EXPECT_NE(newest->GetBitmap(false), nullptr);
    // The holder is on the stack, so it must leave the manager before it is destroyed.
    memory.Remove(&holder);
    memory.SetBudget(budget);
}

// ---------------------------------------------------------------- warp

TEST(BitmapObjectWarp, TheWarpVisitorDropsTheBentBitmapAndMarksTheBoundsStale)
{
    Kernel::CPtr<VorelGDI::BitmapResource> resource = Embedded(Photo(20, 10));
    auto picture = PictureOf(resource.get());
    // Computes and caches the bounds; without a valid box to start from, the check after the visit
    // would show nothing.
    picture->GetBBox();
    ASSERT_TRUE(picture->AreBoundsValid());
    WarpObjectInvalidationVisitor visitor;
    EXPECT_EQ(picture->Accept(&visitor), 0);
    EXPECT_FALSE(picture->AreBoundsValid());
    // A null visitor is reported with a code of its own, so it cannot be mistaken for a visit that
    // went well.
    EXPECT_EQ(picture->Accept(nullptr), 2);
}

TEST(BitmapObjectWarp, APictureInsideAWarpObjectDrawsItsBentBitmapOverTheBentBox)
{
    Kernel::CPtr<VorelGDI::BitmapResource> resource = Embedded(Photo(120, 80));
    auto* picture = PictureOf(resource.get()).release();
    // With an offset of 10 pixels the 120 x 80 picture ends at 130 x 90, inside the 140 x 100
    // canvas used below.
    picture->SetTransform(V2DLtGeneral(V2DLtTranslate(10 * kPx, 10 * kPx)));
    WarpObject warp;
    warp.AppendChild(picture);
    warp.CreateMesh(1, 1);
    warp.ApplyEnvelopeStyle(WarpObject::IdReattachMeshWarp + V2DEnvelopeStyle::Bridge);
    ASSERT_TRUE(warp.GetMesh()->GetBitmapWarp());
    auto draw = [&] {
        VorelGDI::CBitmapRC rc(140, 100, 32, false, 96);
        warp.Render(rc);
        return rc.GetBitmap()->GetImage().convertToFormat(QImage::Format_ARGB32);
    };
    // The bent box and outline are made while drawing, so this has to come before the checks on
    // them.
    const QImage bent = draw();
    ASSERT_FALSE(picture->GetWarpedBBox().IsRectEmpty());
    EXPECT_TRUE(picture->IsWarpValid());
    // Its box is the bent one now.
    EXPECT_EQ(CRect(picture->GetBBox()), picture->GetWarpedBBox());
    // The bent bitmap is clipped to the bent outline, which spans that box
    // and has more than the four corners (the edges bend).
    const std::vector<CPoint>& outline = picture->GetWarpedOutline();
    ASSERT_GT(outline.size(), 4u);
    // Starts at the first point with no extent. Starting from an empty rectangle at the origin
    // would pull (0, 0) into the result.
    CRect spanned(outline[0], outline[0]);
    for (const CPoint& p : outline) {
        spanned.left = std::min(spanned.left, p.x);
        spanned.top = std::min(spanned.top, p.y);
        spanned.right = std::max(spanned.right, p.x);
        spanned.bottom = std::max(spanned.bottom, p.y);
    }
    EXPECT_EQ(spanned, picture->GetWarpedBBox());
    // The bridge lifts the middle of the bottom edge: the bent picture
    // differs from the plain one.
    auto plain = PictureOf(resource.get());
    plain->SetTransform(V2DLtGeneral(V2DLtTranslate(10 * kPx, 10 * kPx)));
    VorelGDI::CBitmapRC rc(140, 100, 32, false, 96);
    rc.PushWorldTransform(plain->GetLocalTransform());
    plain->Render(rc);
    rc.PopWorldTransform();
    // The canvas has 14000 pixels, so a few stray ones along the edges are not enough to pass.
    EXPECT_GT(CountDifferingPixels(bent, rc.GetBitmap()->GetImage().convertToFormat(QImage::Format_ARGB32), 64),
              200);

    // A changed mesh drops the bent bitmap, and the next drawing bends again.
    VorelGDI::CWarpMesh mesh = *warp.GetMesh();
    mesh.SetFromV2DEnvelopeStyle(V2DEnvelopeStyle::Wave);
    warp.SetMesh(&mesh);
    EXPECT_TRUE(picture->GetWarpedBBox().IsRectEmpty());
    EXPECT_TRUE(picture->GetWarpedOutline().empty());
    draw();
    EXPECT_FALSE(picture->GetWarpedBBox().IsRectEmpty());
}
