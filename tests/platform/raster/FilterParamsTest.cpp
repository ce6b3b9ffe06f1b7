#include <gtest/gtest.h>

#include <QImage>

#include <atomic>
#include <memory>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/raster/CCompositeFilterParams.h"
#include "platform/raster/CEffectFilter.h"
#include "platform/raster/CEffectFilterProgress.h"
#include "platform/raster/CSharpenParams.h"
#include "support/RoundTrip.h"

namespace {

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
    EXPECT_NE(static_cast<CCompositeFilterParams&>(*clone).GetAt(1), tree->GetAt(1));
    // Equality looks inside the composites.
    auto other = NestedTree();
    static_cast<CCompositeFilterParams*>(other->GetAt(1))->Add(new CSharpenParams(1));
    EXPECT_FALSE(*other == *tree);
}

TEST(FilterParams, DrawTimeAndTypesFollowTheSets)
{
    EXPECT_EQ(CBrightnessContrastParams().GetType(), 4);
    EXPECT_EQ(CCompositeFilterParams().GetType(), 1);
    EXPECT_TRUE(CBrightnessContrastParams(10, 10).CanApplyAtDrawTime());
    EXPECT_FALSE(CSharpenParams().CanApplyAtDrawTime());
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
        ar.WriteClass(RUNTIME_CLASS(CBrightnessContrastParams));
        ar << BYTE(1) << LONG(500) << LONG(0);
    });
    EXPECT_NE(ArchiveLoadCause(badValue,
                               [](CArchive& ar) {
                                   CFilterParams* read = nullptr;
                                   ar >> read;
                                   delete read;
                               }),
              CArchiveException::none);
    CCompositeFilterParams holdsNull;
    const QByteArray nullChild = ArchiveBytes([](CArchive& ar) {
        ar << BYTE(1);
        ar.WriteCount(1);
        ar.WriteObject(nullptr);
    });
    EXPECT_NE(ArchiveLoadCause(nullChild, [&](CArchive& ar) { holdsNull.Serialize(ar); }), CArchiveException::none);
    EXPECT_EQ(holdsNull.GetCount(), 0);

    auto deep = std::make_unique<CCompositeFilterParams>();
    for (int i = 0; i < CCompositeFilterParams::MaxNesting + 2; ++i) {
        auto outer = std::make_unique<CCompositeFilterParams>();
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
    CBrightnessContrastParams(20, 50).AdjustImage(adjusted);
    EXPECT_EQ(adjusted.pixel(0, 0), qRgb(137, 137, 137));
    EXPECT_EQ(adjusted.pixel(1, 1), qRgb(255, 137, 2));

    // Sharpen 100%: the centre moves from the 3 x 3 mean by the difference.
    VorelGDI::CLtBitmap bitmap(image);
    std::unique_ptr<CEffectFilter> sharpen(CSharpenParams(100).CreateFilter());
    CEffectFilterProgress progress;
    sharpen->SetProgress(&progress, 0);
    ASSERT_EQ(sharpen->Apply(bitmap), 0);
    EXPECT_EQ(progress.GetProgress(), 100);
    // Red: mean (8 * 100 + 190) / 9 = 110, so 190 + 80 = 270, clamped.
    EXPECT_EQ(bitmap.GetPixel(1, 1), qRgb(255, 100, 0));
    // A corner sees the centre once in its repeated-edge neighbourhood.
    EXPECT_EQ(qRed(bitmap.GetPixel(0, 0)), 90);

    // A cancelled filter stops and says so.
    VorelGDI::CLtBitmap other(image);
    CancelAfter cancel(1);
    sharpen->SetProgress(&cancel, 0);
    EXPECT_EQ(sharpen->Apply(other), CEffectFilter::Cancelled);
}
