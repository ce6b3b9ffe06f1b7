/*
 * Exercises the levels and red eye parameter sets and the effect that finds levels by itself.
 * StretchedLevels and TwoPlaces build the sample sets, which are stored through a composite and
 * also applied to small pictures. Corrupt streams go through ReadArchive, which turns any reported
 * load failure into null. The pixel tests follow a value through its own channel and then the
 * master, and check which pixels a red eye filter changes inside its places.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <memory>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/raster/CCompositeFilterParams.h"
#include "platform/raster/CEffectFilter.h"
#include "platform/raster/CLevelsEffect.h"
#include "platform/raster/CLevelsParams.h"
#include "platform/raster/CRedEyeParams.h"
#include "support/RoundTrip.h"

namespace {

// Green keeps its defaults, so it shows the effect of the master channel alone.
CLevelsParams StretchedLevels()
{
    CLevelsParams levels;
    levels.SetInput1(CLevelsParams::ChannelMaster, 50);
    levels.SetInput2(CLevelsParams::ChannelMaster, 200);
    levels.SetGamma(CLevelsParams::ChannelRed, 200);
    levels.SetOutput1(CLevelsParams::ChannelBlue, 20);
    levels.SetOutput2(CLevelsParams::ChannelAlpha, 128);
    return levels;
}

CRedEyeParams TwoPlaces()
{
    CRedEyeParams eyes;
    eyes.AddPoint(CPoint(10, 12));
    // The corners are given in the wrong order on purpose: left 40 is beyond right 20, and top 30
    // is beyond bottom 10.
    eyes.AddRect(CRect(40, 30, 20, 10));
    return eyes;
}

// Loads one filter set and hands it to the caller, who then owns it. The result is null when the
// load reports any cause.
template <class Params>
Params* ReadArchive(const QByteArray& bytes)
{
    CFilterParams* read = nullptr;
    const int cause = ArchiveLoadCause(bytes, [&](CArchive& ar) { ar >> read; });
    // Ownership is taken before the cause is examined, so an object that was already created when
    // the load failed is still freed on the early return.
    std::unique_ptr<CFilterParams> owned(read);
    if (cause != CArchiveException::none)
        return nullptr;
    return dynamic_cast<Params*>(owned.release());
}

} // namespace

TEST(LevelsParams, KindsRoundTripInBothFormsInsideAComposite)
{
    CCompositeFilterParams tree;
    // The samples are temporaries, so the composite is given heap copies made by Clone, which it
    // then owns.
    tree.Add(StretchedLevels().Clone());
    tree.Add(TwoPlaces().Clone());
    EXPECT_EQ(tree.GetAt(0)->GetType(), 16);
    EXPECT_EQ(tree.GetAt(1)->GetType(), 24);
    const auto read = ArchiveObjectRoundTrip<CFilterParams>(tree);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(*read == tree);
    for (bool all : {false, true}) {
        const auto props = PropertyRoundTrip<CFilterParams>(tree, all);
        ASSERT_NE(props, nullptr);
        EXPECT_TRUE(*props == tree);
    }
    // Levels run at draw time; red eye waits for the worker.
    EXPECT_TRUE(CLevelsParams().CanApplyAtDrawTime());
    EXPECT_FALSE(tree.CanApplyAtDrawTime());
    // A rectangle is kept with its corners in order.
    EXPECT_EQ(TwoPlaces().GetRects().front(), CRect(20, 10, 40, 30));
}

TEST(LevelsParams, BadValuesAreRefusedBySettersAndReaders)
{
    CLevelsParams levels;
    // The upper input starts at 255 and the lower one must stay strictly below it, since equal
    // inputs would leave a range of zero to stretch.
    EXPECT_THROW(levels.SetInput1(0, 255), CInvalidArgException);  // not below input2
    EXPECT_THROW(levels.SetOutput1(5, 0), CInvalidArgException);   // no channel 5
    EXPECT_THROW(levels.SetGamma(1, 0), CInvalidArgException);
    // After three refused calls the levels are still the identity, so a setter has to check its
    // arguments before it stores anything.
    EXPECT_TRUE(levels.IsIdentity());

    struct Case
    {
        const char* what;
        LONG input1, input2, gamma;
    };
    for (const Case c : {Case{"reversed", 200, 100, 100}, Case{"out of range", -1, 255, 100},
                         Case{"gamma", 0, 255, 5000}}) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
            ar.WriteClass(RUNTIME_CLASS(CLevelsParams));
            ar << BYTE(1);
            // The record holds a full block of five values for each channel, so the stream has its
            // expected length and the values are what gets refused.
            for (int channel = 0; channel < CLevelsParams::ChannelCount; ++channel)
                ar << c.input1 << c.input2 << c.gamma << LONG(0) << LONG(255);
        });
        EXPECT_EQ(ReadArchive<CLevelsParams>(bytes), nullptr);
    }
    // A place count beyond the limit is refused before anything is read.
    const QByteArray many = ArchiveBytes([](CArchive& ar) {
        ar.WriteClass(RUNTIME_CLASS(CRedEyeParams));
        ar << BYTE(1) << LONG(CRedEyeParams::MaxPlaces + 1);
    });
    EXPECT_EQ(ReadArchive<CRedEyeParams>(many), nullptr);
}

TEST(LevelsParams, LevelsMapEachChannelThenTheMaster)
{
    QImage image(1, 1, QImage::Format_ARGB32);
    // In the first row, blue 200 goes to 204 through its own output range and the master pushes
    // that past 255, where it is clamped. In the last row, red 64 becomes 128 by its gamma and
    // then 133. Alpha takes its own channel alone: 255 becomes 128, which the master would have
    // turned into 133.
    struct Case
    {
        QRgb in;
        QRgb out;
    };
    // Master 50..200 stretched over 0..255 (125 is its middle, 128). Red
    // first goes through its gamma of 2 (50 becomes 113, then 107); blue's
    // output starts at 20, which the master still takes to 0.
    for (const Case c : {Case{qRgba(50, 125, 200, 255), qRgba(107, 128, 255, 128)},
                         Case{qRgba(0, 0, 0, 0), qRgba(0, 0, 0, 0)},
                         Case{qRgba(64, 200, 0, 255), qRgba(133, 255, 0, 128)}}) {
        image.setPixel(0, 0, c.in);
        QImage adjusted = image;
        StretchedLevels().AdjustImage(adjusted);
        EXPECT_EQ(adjusted.pixel(0, 0), c.out) << std::hex << c.in;
    }
}

TEST(LevelsEffect, AutoContrastStretchesTheLevelsFoundAndLeavesFlatPicturesAlone)
{
    QImage image(100, 10, QImage::Format_ARGB32);
    // Red runs from 60 to 159, green from 80 to 179 and blue from 90 to 189, so the lowest and
    // highest levels over the three channels are 60 and 189.
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 10; ++y)
            image.setPixel(x, y, qRgb(60 + x, 80 + x, 90 + x));
    // One stray dark pixel is among the outliers left out.
    image.setPixel(0, 0, qRgb(0, 0, 0));
    CLevelsEffect effect;
    // An empty area stands for the whole picture. The black pixel is 1 of 1000, too few to pull
    // the lower input down to 0.
    effect.AutoContrast(VorelGDI::CLtBitmap(image), CRect(), CRect());
    EXPECT_EQ(effect.GetChannel(CLevelsParams::ChannelMaster).input1, 60);
    EXPECT_EQ(effect.GetChannel(CLevelsParams::ChannelMaster).input2, 189);
    for (int channel = 1; channel < CLevelsParams::ChannelCount; ++channel)
        EXPECT_EQ(effect.GetChannel(channel), CLevelsParams::Channel{});
    // Only the area counts.
    effect.AutoContrast(VorelGDI::CLtBitmap(image), CRect(50, 0, 60, 10), CRect());
    EXPECT_EQ(effect.GetChannel(CLevelsParams::ChannelMaster).input1, 110);
    EXPECT_EQ(effect.GetChannel(CLevelsParams::ChannelMaster).input2, 149);

    QImage flat(8, 8, QImage::Format_ARGB32);
    flat.fill(qRgb(77, 77, 77));
    // A single level leaves nothing to stretch. The channel must return to its defaults here
    // instead of keeping the 110 and 149 of the previous call.
    effect.AutoContrast(VorelGDI::CLtBitmap(flat), CRect(), CRect());
    EXPECT_EQ(effect.GetChannel(CLevelsParams::ChannelMaster), CLevelsParams::Channel{});
}

TEST(RedEyeParams, OnlyRedEyePixelsInsideThePlacesLoseTheirRed)
{
    QImage image(60, 60, QImage::Format_ARGB32);
    image.fill(qRgb(200, 40, 30));
    // This pixel lies inside the ellipse of the rectangle added below, so its colour is the one
    // reason for it to stay unchanged.
    image.setPixel(30, 5, qRgb(120, 110, 100));  // not red enough
    CRedEyeParams eyes;
    eyes.AddPoint(CPoint(5, 5));
    eyes.AddRect(CRect(20, 0, 40, 20));
    VorelGDI::CLtBitmap bitmap(image);
    std::unique_ptr<CEffectFilter> filter(eyes.CreateFilter());
    ASSERT_EQ(filter->Apply(bitmap), 0);
    struct Case
    {
        int x, y;
        QRgb expected;
    };
    // Red is replaced by the mean of the other two components, (40 + 30) / 2 = 35. The rectangle
    // has its centre at 30, 10 and a radius of 10, so 21, 1 is inside the rectangle but about 12.7
    // from the centre and stays red. For the point at 5, 5, the pixel 9, 9 is about 5.7 away and
    // changes, while 14, 14 is about 12.7 away and does not.
    for (const Case c : {Case{5, 5, qRgb(35, 40, 30)}, Case{9, 9, qRgb(35, 40, 30)},
                         Case{30, 10, qRgb(35, 40, 30)}, Case{30, 5, qRgb(120, 110, 100)},
                         // Outside the point's circle and the rectangle's ellipse.
                         Case{14, 14, qRgb(200, 40, 30)}, Case{21, 1, qRgb(200, 40, 30)},
                         Case{50, 50, qRgb(200, 40, 30)}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(bitmap.GetPixel(c.x, c.y), c.expected);
    }
}
