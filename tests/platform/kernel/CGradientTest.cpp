#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/kernel/CGradientSolid.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"
#include "support/RoundTrip.h"

using Kernel::CGradient;
using Kernel::CGradientSolid;

namespace {

// Reads an archive made by the writer; the whole of it must be read.
std::unique_ptr<CGradient> ReadCrafted(const std::function<void(CArchive&)>& write)
{
    std::unique_ptr<CGradient> back;
    ArchiveRoundTrip(write, [&](CArchive& ar) { back.reset(CGradient::ReadInline(ar)); });
    return back;
}

// Red at 0.2 to blue at 0.8 (colour words keep red in the low byte), and
// opaque at 0 to transparent at 1.
CGradientSolid RedToBlue(double midpoint = 0.5)
{
    CGradientSolid g;
    g.AddColourStop(0.8, 0xFF0000);
    g.AddColourStop(0.2, 0x0000FF, midpoint);
    g.AddAlphaStop(0.0, 255, midpoint);
    g.AddAlphaStop(1.0, 0);
    return g;
}

// The gradient through its inline archive form.
std::unique_ptr<CGradient> RoundTrip(const CGradient* gradient)
{
    return ReadCrafted([&](CArchive& ar) { CGradient::WriteInline(ar, gradient); });
}

} // namespace

TEST(CGradientSolid, StopsStayInLocationOrderAndEndsHoldTheirValues)
{
    const CGradientSolid g = RedToBlue();
    ASSERT_EQ(g.GetColourStops().size(), 2u);
    EXPECT_EQ(g.GetColourStops()[0].rgb, 0x0000FFu);
    EXPECT_EQ(g.GetColourStops()[1].rgb, 0xFF0000u);
    for (double t : {-5.0, 0.0, 0.1, 0.2})
        EXPECT_EQ(g.GetRGBValue(t), 0x0000FFu) << t;
    for (double t : {0.8, 0.95, 1.0, 7.0})
        EXPECT_EQ(g.GetRGBValue(t), 0xFF0000u) << t;
    EXPECT_EQ(g.GetAlphaValue(0.0), 255);
    EXPECT_EQ(g.GetAlphaValue(1.0), 0);
    // A gradient without stops is black and opaque.
    const CGradientSolid empty;
    EXPECT_EQ(empty.GetRGBValue(0.5), 0u);
    EXPECT_EQ(empty.GetAlphaValue(0.5), 255);
}

TEST(CGradientSolid, MidpointPlacesTheHalfwayBlend)
{
    struct Case
    {
        double midpoint;
        double t;
        BYTE alpha;
    };
    // Alpha from 255 at 0 to 0 at 1 with the first stop's midpoint.
    const Case cases[] = {
        {0.5, 0.5, 128}, // 127.5 rounds away from zero
        {0.5, 0.25, 191},   {0.25, 0.25, 128}, {0.25, 0.125, 191}, {0.25, 0.625, 64}, {0.75, 0.75, 128},
        {0.75, 0.375, 191}, {0.0, 0.0, 255},   {0.0, 0.5, 64},     {1.0, 0.5, 191},
    };
    for (const Case& c : cases) {
        const CGradientSolid g = RedToBlue(c.midpoint);
        EXPECT_EQ(g.GetAlphaValue(c.t), c.alpha) << "midpoint " << c.midpoint << " t " << c.t;
    }
    // Colour channels blend the same way between their own stops: a
    // quarter of the way from red to blue.
    const CGradientSolid g = RedToBlue(0.5);
    EXPECT_EQ(g.GetRGBValue(0.35), 0x4000BFu);
}

TEST(CGradientSolid, PercentageBelowHundredEasesTheBlend)
{
    CGradientSolid g = RedToBlue();
    // Linear at 100: a quarter of the way gives a quarter of the change.
    EXPECT_EQ(g.GetAlphaValue(0.25), 191);
    g.SetPercentage(0);
    // Smooth-step of 0.25 is 0.15625: 255 * (1 - 0.15625) = 215.16.
    EXPECT_EQ(g.GetAlphaValue(0.25), 215);
    // Both agree at the ends and in the middle.
    EXPECT_EQ(g.GetAlphaValue(0.5), 128);
    EXPECT_EQ(g.GetAlphaValue(1.0), 0);
    EXPECT_THROW(g.SetPercentage(101), CInvalidArgException);
    EXPECT_THROW(g.SetPercentage(-1), CInvalidArgException);
    EXPECT_THROW(g.AddColourStop(1.5, 0), CInvalidArgException);
    EXPECT_THROW(g.AddAlphaStop(0.5, 0, -0.1), CInvalidArgException);
}

TEST(CGradientSolid, CloneAndArchiveKeepEveryStopAndThePercentage)
{
    CGradientSolid g = RedToBlue(0.3);
    g.SetPercentage(40);
    g.AddColourStop(0.5, 0x00FF00, 0.7);
    std::unique_ptr<CGradient> clone(g.Clone());
    EXPECT_TRUE(*clone == g);
    const auto back = RoundTrip(&g);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetRuntimeClass(), RUNTIME_CLASS(CGradientSolid));
    EXPECT_TRUE(*back == g);
    EXPECT_EQ(RoundTrip(nullptr), nullptr);

    CGradientSolid other = g;
    other.SetPercentage(41);
    EXPECT_FALSE(other == g);
}

TEST(CGradientSolid, ArchiveRefusesStopsOutOfOrderOrRangeAndUnknownClasses)
{
    auto write = [](double first, double second, LONG percentage, BYTE version) {
        return [=](CArchive& ar) {
            ar << CString(u"CGradientSolid") << version << percentage;
            ar.WriteCount(2);
            ar << first << 0.5 << DWORD(0) << second << 0.5 << DWORD(0xFFFFFF);
            ar.WriteCount(0);
        };
    };
    EXPECT_NE(ReadCrafted(write(0.1, 0.9, 100, 1)), nullptr);
    EXPECT_THROW(ReadCrafted(write(0.9, 0.1, 100, 1)), CArchiveException);
    EXPECT_THROW(ReadCrafted(write(0.1, 1.5, 100, 1)), CArchiveException);
    EXPECT_THROW(ReadCrafted(write(0.1, 0.9, 101, 1)), CArchiveException);
    EXPECT_THROW(ReadCrafted(write(0.1, 0.9, 100, 2)), CArchiveException);
    EXPECT_THROW(ReadCrafted([](CArchive& ar) { ar << CString(u"CMemFile"); }), CArchiveException);
    EXPECT_THROW(ReadCrafted([](CArchive& ar) { ar << CString(u"CGradient"); }), CArchiveException);
}
