/*
 * Exercises the filter parameter sets as values and as image operations. A set is built, written
 * through an archive or a property tree, read back and compared by value, while hand-written
 * archive bytes check that a reader refuses what the constructors would. Pixel tests then run the
 * sets in two ways: AdjustImage changes a QImage directly, and CreateFilter yields a filter that
 * works on a bitmap and reports to a progress object. The composite set ties these together, since
 * it is compared, cloned, stored and asked about draw time through its children.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/raster/CCompositeFilterParams.h"
#include "platform/raster/CEffectFilter.h"
#include "platform/raster/CEffectFilterProgress.h"
#include "platform/raster/CHSLParams.h"
#include "platform/raster/CSharpenParams.h"
#include "platform/raster/CThresholdParams.h"
#include "support/RoundTrip.h"

namespace {

// Outer composite with the brightness set at index 0 and a second composite at index 1, which
// holds one sharpen set. The tests rely on index 1 being the nested composite when they cast
// GetAt(1). Add receives raw pointers that nothing here deletes, so ownership passes to the
// composite, and inner must be released rather than passed with get().
std::unique_ptr<CCompositeFilterParams> NestedTree()
{
    auto inner = std::make_unique<CCompositeFilterParams>();
    inner->Add(new CSharpenParams(250));
    auto tree = std::make_unique<CCompositeFilterParams>();
    tree->Add(new CBrightnessContrastParams(-30, 45));
    tree->Add(inner.release());
    return tree;
}

class CancelAfter : public CEffectFilterProgress
{
public:
    explicit CancelAfter(int polls) : m_left(polls) {}
    // fetch_sub returns the value before the decrement, so CancelAfter(1) sees 1 and answers false
    // on the first poll, then sees 0 and answers true from the second poll on. The counter is
    // mutable because the overridden method is const.
    bool GetCancel() const override { return m_left.fetch_sub(1) <= 0; }

private:
    mutable std::atomic<int> m_left;
};

} // namespace

TEST(FilterParams, TreesRoundTripInBothFormsAndCloneDeeply)
{
    const auto tree = NestedTree();
    const auto read = ArchiveObjectRoundTrip<CFilterParams>(*tree);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(*read == *tree);
    for (bool all : {false, true}) {
        const auto props = PropertyRoundTrip<CFilterParams>(*tree, all);
        ASSERT_NE(props, nullptr);
        EXPECT_TRUE(*props == *tree);
    }
    std::unique_ptr<CFilterParams> clone(tree->Clone());
    EXPECT_TRUE(*clone == *tree);
    // Equal values could still come from a shared child, so the nested composite is compared by
    // address. Two owners of one child would both delete it.
    EXPECT_NE(static_cast<CCompositeFilterParams&>(*clone).GetAt(1), tree->GetAt(1));
    // Equality looks inside the composites.
    auto other = NestedTree();
    // The extra set goes into the nested composite, so both trees still have two children of the
    // same types at the top. A comparison that stopped at the counts or types there would call
    // them equal.
    static_cast<CCompositeFilterParams*>(other->GetAt(1))->Add(new CSharpenParams(1));
    EXPECT_FALSE(*other == *tree);
}

TEST(FilterParams, DrawTimeAndTypesFollowTheSets)
{
    EXPECT_EQ(CBrightnessContrastParams().GetType(), 4);
    EXPECT_EQ(CCompositeFilterParams().GetType(), 1);
    EXPECT_TRUE(CBrightnessContrastParams(10, 10).CanApplyAtDrawTime());
    EXPECT_FALSE(CSharpenParams().CanApplyAtDrawTime());
    // The sharpen set sits two levels down, so the answer has to pass up through both composites.
    // One child that cannot run at draw time is enough to rule out the whole tree, even beside a
    // brightness set that can.
    EXPECT_FALSE(NestedTree()->CanApplyAtDrawTime());
    CCompositeFilterParams drawTime;
    drawTime.Add(new CBrightnessContrastParams(1, 2));
    EXPECT_TRUE(drawTime.CanApplyAtDrawTime());
    EXPECT_THROW(CBrightnessContrastParams(101, 0), CInvalidArgException);
    EXPECT_THROW(CSharpenParams(-1), CInvalidArgException);
}

TEST(FilterParams, CorruptArchivesAreRefused)
{
    // Values out of range, a composite holding a null set, and composites
    // nested beyond the limit.
    const QByteArray badValue = ArchiveBytes([](CArchive& ar) {
        // The record is written by hand because a brightness of 500 cannot get past the
        // constructor. After the class come a byte of 1 and the two values as LONG, in the order
        // in which they are read.
        ar.WriteClass(RUNTIME_CLASS(CBrightnessContrastParams));
        ar << BYTE(1) << LONG(500) << LONG(0);
    });
    // Any cause other than none passes, so the test requires a refusal without fixing which kind.
    EXPECT_NE(ArchiveLoadCause(badValue,
                               [](CArchive& ar) {
                                   CFilterParams* read = nullptr;
                                   ar >> read;
                                   delete read;
                               }),
              CArchiveException::none);
    CCompositeFilterParams holdsNull;
    // These bytes carry no class tag, because they are read by calling Serialize on an existing
    // composite rather than by extracting an object. The count promises one child and the child is
    // null.
    const QByteArray nullChild = ArchiveBytes([](CArchive& ar) {
        ar << BYTE(1);
        ar.WriteCount(1);
        ar.WriteObject(nullptr);
    });
    EXPECT_NE(ArchiveLoadCause(nullChild, [&](CArchive& ar) { holdsNull.Serialize(ar); }), CArchiveException::none);
    // The refused child must not have been added, or later calls on the children would meet a null
    // pointer.
    EXPECT_EQ(holdsNull.GetCount(), 0);

    auto deep = std::make_unique<CCompositeFilterParams>();
    // Starting from one empty composite, the loop wraps it MaxNesting + 2 times, which gives
    // MaxNesting + 3 composites in a chain. Building and writing that chain must succeed, so the
    // limit is tested on loading.
    for (int i = 0; i < CCompositeFilterParams::MaxNesting + 2; ++i) {
        auto outer = std::make_unique<CCompositeFilterParams>();
        // The old chain is released into its new parent before deep takes over the parent. In this
        // order exactly one owner exists at each step.
        outer->Add(deep.release());
        deep = std::move(outer);
    }
    const QByteArray deepBytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(deep.get()); });
    EXPECT_NE(ArchiveLoadCause(deepBytes,
                               [](CArchive& ar) {
                                   CFilterParams* read = nullptr;
                                   ar >> read;
                                   delete read;
                               }),
              CArchiveException::none);
}

TEST(FilterParams, FiltersChangePixelsAsDocumented)
{
    QImage image(3, 3, QImage::Format_ARGB32);
    image.fill(qRgb(100, 100, 100));
    image.setPixel(1, 1, qRgb(190, 100, 10));
    // Brightness +20 (51) and contrast +50 around 128.
    QImage adjusted = image;
    // Contrast comes first and brightness second: 100 lies 28 below 128, 1.5 times that is 42, so
    // 86, and 86 + 51 = 137. Brightness first would give about 162. Clamping waits until the end:
    // blue 10 goes to -49 and then to 2, where an early clamp to 0 would have given 51.
    CBrightnessContrastParams(20, 50).AdjustImage(adjusted);
    EXPECT_EQ(adjusted.pixel(0, 0), qRgb(137, 137, 137));
    EXPECT_EQ(adjusted.pixel(1, 1), qRgb(255, 137, 2));

    // Sharpen 100%: the centre moves from the 3 x 3 mean by the difference.
    VorelGDI::CLtBitmap bitmap(image);
    std::unique_ptr<CEffectFilter> sharpen(CSharpenParams(100).CreateFilter());
    CEffectFilterProgress progress;
    sharpen->SetProgress(&progress, 0);
    // Zero means that the filter ran to completion, with the result left in the same bitmap. In
    // the centre, blue has a mean of (800 + 10) / 9 = 90, so 10 - 80 = -70 is clamped to 0. In the
    // corner, red 100 lies 10 under its mean of 110 and drops to 90.
    ASSERT_EQ(sharpen->Apply(bitmap), 0);
    EXPECT_EQ(progress.GetProgress(), 100);
    // Red: mean (8 * 100 + 190) / 9 = 110, so 190 + 80 = 270, clamped.
    EXPECT_EQ(bitmap.GetPixel(1, 1), qRgb(255, 100, 0));
    // A corner sees the centre once in its repeated-edge neighbourhood.
    EXPECT_EQ(qRed(bitmap.GetPixel(0, 0)), 90);

    // A cancelled filter stops and says so.
    VorelGDI::CLtBitmap other(image);
    // One poll is let through, so the filter must ask at least twice to notice the cancellation,
    // even on a picture of three rows.
    CancelAfter cancel(1);
    sharpen->SetProgress(&cancel, 0);
    EXPECT_EQ(sharpen->Apply(other), CEffectFilter::Cancelled);
}

// The threshold and the colour components: their pixels, their types, both
// stored forms, and values out of range refused by the archive, the
// property reader and the constructor.
TEST(FilterParams, ThresholdAndColourComponentsChangePixelsAsDocumentedAndStoreTheirValues)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(100, 100, 100, 200));
    image.setPixel(1, 0, qRgb(200, 40, 40));
    QImage black = image;
    // A luminance below the threshold gives black and one equal to it gives white, which the later
    // run at 88 pins down for the second pixel. Alpha is left alone, so the first pixel keeps its
    // 200.
    CThresholdParams(101).AdjustImage(black);
    EXPECT_EQ(black.pixel(0, 0), qRgba(0, 0, 0, 200)) << "luminance 100 under 101";
    EXPECT_EQ(black.pixel(1, 0), qRgb(0, 0, 0)) << "luminance 88";
    QImage white = image;
    CThresholdParams(88).AdjustImage(white);
    EXPECT_EQ(white.pixel(0, 0), qRgba(255, 255, 255, 200));
    EXPECT_EQ(white.pixel(1, 0), qRgb(255, 255, 255));

    struct Case
    {
        int hue, saturation, lightness;
        // Expected colour of the second pixel. A hue of -120 wraps round to 240. A positive
        // lightness covers that share of the way up to 255, so +50 adds 135 * 50 / 100 = 67 to
        // 120, while -50 takes away half of the 120.
        QRgb red;
    };
    // The red pixel is hue 0, saturation 170, lightness 120 in Qt's HSL.
    const Case cases[] = {
        {0, 0, 0, qRgb(200, 40, 40)},
        {120, 0, 0, QColor::fromHsl(120, 170, 120).rgb()},
        {-120, 0, 0, QColor::fromHsl(240, 170, 120).rgb()},
        {0, -100, 0, QColor::fromHsl(0, 0, 120).rgb()},
        {0, 0, 50, QColor::fromHsl(0, 170, 120 + 135 * 50 / 100).rgb()},
        {0, 0, -50, QColor::fromHsl(0, 170, 60).rgb()},
    };
    for (const Case& c : cases) {
        // Packs the three settings into one number for the failure message, such as -1200000 for a
        // hue of -120 or -10000 for a saturation of -100.
        SCOPED_TRACE(c.hue * 10000 + c.saturation * 100 + c.lightness);
        QImage adjusted = image;
        CHSLParams(c.hue, c.saturation, c.lightness).AdjustImage(adjusted);
        EXPECT_EQ(adjusted.pixel(1, 0), c.red);
        // Grey is expected to stay put under a pure hue turn; a lightness change moves it as well,
        // so those rows are left out.
        if (c.saturation == 0 && c.lightness == 0)
            EXPECT_EQ(adjusted.pixel(0, 0), image.pixel(0, 0)) << "grey has no hue to turn";
    }

    EXPECT_EQ(CThresholdParams().GetType(), 8);
    EXPECT_EQ(CHSLParams().GetType(), 32);
    EXPECT_TRUE(CThresholdParams(1).CanApplyAtDrawTime());
    EXPECT_TRUE(CHSLParams(1, 2, 3).CanApplyAtDrawTime());
    EXPECT_THROW(CThresholdParams(256), CInvalidArgException);
    EXPECT_THROW(CHSLParams(181, 0, 0), CInvalidArgException);
    EXPECT_THROW(CHSLParams(0, 0, -101), CInvalidArgException);

    CCompositeFilterParams both;
    both.Add(new CThresholdParams(77));
    both.Add(new CHSLParams(-45, 20, -60));
    const auto archived = ArchiveObjectRoundTrip<CCompositeFilterParams>(both);
    ASSERT_TRUE(archived);
    EXPECT_TRUE(*archived == both);
    const auto properties = PropertyRoundTrip<CCompositeFilterParams>(both, false);
    ASSERT_TRUE(properties);
    EXPECT_TRUE(*properties == both);

    // Each writer emits a class tag, a byte of 1 and the values. In the second record the first
    // two values are valid and the third is not, so a reader that checked just the leading fields
    // would let it through.
    for (const auto& write : std::vector<std::function<void(CArchive&)>>{
             [](CArchive& ar) {
                 ar.WriteClass(RUNTIME_CLASS(CThresholdParams));
                 ar << BYTE(1) << LONG(300);
             },
             [](CArchive& ar) {
                 ar.WriteClass(RUNTIME_CLASS(CHSLParams));
                 ar << BYTE(1) << LONG(0) << LONG(0) << LONG(-150);
             }}) {
        EXPECT_NE(ArchiveLoadCause(ArchiveBytes(write),
                                   [](CArchive& ar) {
                                       CFilterParams* read = nullptr;
                                       ar >> read;
                                       delete read;
                                   }),
                  CArchiveException::none);
    }
}
