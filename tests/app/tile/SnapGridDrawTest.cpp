// The snap grid as the page models draw it: its lines per axis, the three
// styles with their major lines, and the pass of the single-page model.
#include <gtest/gtest.h>

#include <QImage>

#include "TileTestSupport.h"
#include "app/tile/TileSingle.h"
#include "model/CSnapGrid.h"
#include "model/ModelServices.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "support/WhiteImage.h"

using namespace TileTest;

namespace {

constexpr DWORD kRed = 0x0000FF;
constexpr int kPixel = 750; // document units per pixel at 96 dpi

CSnapGrid Grid(int style, double gap, int subdivisions, CPoint origin = CPoint(0, 0))
{
    CSnapGrid grid;
    grid.m_bVisible = true;
    grid.m_nStyle = style;
    grid.m_dGap = gap;
    grid.m_nSubdivisions = subdivisions;
    grid.m_nColour = kRed;
    grid.m_origin = origin;
    return grid;
}

// The grid drawn at 96 dpi into a white image of 200 x 200 pixels.
QImage Drawn(const CSnapGrid& grid)
{
    QImage image = WhiteImage(200, 200);
    {
        VorelGDI::CRenderContextStack rc(image, 96);
        grid.Draw(rc, CRect(0, 0, 200 * kPixel, 200 * kPixel));
    }
    return image;
}

QRgb Colour(DWORD word)
{
    return qRgb(int(word & 0xFF), int((word >> 8) & 0xFF), int((word >> 16) & 0xFF));
}

} // namespace

TEST(SnapGridDrawTest, AxisLinesThinOutInOneTwoFiveStepsWhenZoomedOut)
{
    struct Case
    {
        double gap;
        int minimumStep;
        int start;
        int end;
        int origin;
        double first;
        int count;
        double step;
    };
    const Case cases[] = {
        // A screen inch of 2,000,000 units: at least 200,000 between lines.
        {15000, 200000, 0, 1000000, 0, 0, 4, 300000},
        {15000, 100, 0, 60000, 0, 0, 5, 15000},
        {7500, 7500, 1000, 30000, 0, 0, 5, 7500},
        {10000, 10001, 0, 100000, 0, 0, 6, 20000},
        // The first line counts from the origin, truncating toward it.
        {10000, 1, 25000, 50000, 3000, 23000, 3, 10000},
        {10000, 1, -25000, 0, 0, -20000, 3, 10000},
        // A fractional gap keeps its fraction until it must grow.
        {7500.5, 1, 0, 15001, 0, 0, 3, 7500.5},
        // No gap to step by: no lines.
        {0.5, 1, 0, 1000, 0, 0, 0, 0.5},
        {0, 10, 0, 1000, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        CSnapGrid grid = Grid(1, c.gap, 1);
        double first = -1;
        int count = -1;
        double step = -1;
        grid.GetAxisLinesForStep(first, count, step, c.start, c.end, c.origin, c.minimumStep);
        EXPECT_EQ(count, c.count);
        EXPECT_DOUBLE_EQ(step, c.step);
        if (c.count > 0)
            EXPECT_DOUBLE_EQ(first, c.first);
    }
    // Through a context: a tenth of a screen inch at 96 dpi is 7,200 units.
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    VorelGDI::CRenderContextStack rc(image, 96);
    CSnapGrid fine = Grid(1, 7000, 1);
    double first = 0;
    int count = 0;
    double step = 0;
    fine.GetAxisLines(first, count, step, 0, 72000, 0, rc);
    EXPECT_DOUBLE_EQ(step, 14000);
}

TEST(SnapGridDrawTest, MajorLinesCountFromTheOriginOnTheirOwnAxis)
{
    const CSnapGrid grid = Grid(1, 10000, 2, CPoint(0, 36000));
    struct Case
    {
        double p;
        int origin;
        bool major;
    };
    const Case cases[] = {
        {36000, 36000, true}, {46000, 36000, false}, {56000, 36000, true}, {16000, 36000, true},
        {26000, 36000, false}, {0, 0, true}, {10000, 0, false}, {-20000, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.IsMajor(c.p, c.origin, 10000), c.major) << c.p;
    const CSnapGrid every = Grid(1, 10000, 1);
    for (double p : {0.0, 10000.0, 30000.0})
        EXPECT_TRUE(every.IsMajor(p, 0, 10000)) << "with one subdivision every line is major";
}

TEST(SnapGridDrawTest, EachStyleMarksItsCrossingsWithMajorOnesInTheFullColour)
{
    const QRgb full = Colour(kRed);
    const QRgb tinted = Colour(VorelGDI::CColour::GetTintedRGB(kRed, 75));
    const QRgb white = qRgb(255, 255, 255);
    ASSERT_NE(full, tinted);
    struct Probe
    {
        int x;
        int y;
        QRgb colour;
    };
    struct Case
    {
        const char* name;
        int style;
        std::vector<Probe> probes;
    };
    // A line every 10 pixels, every second one major.
    const Case cases[] = {
        {"dots",
         1,
         {{0, 0, full}, {10, 0, full}, {0, 10, full}, {10, 10, tinted}, {20, 20, full}, {30, 10, tinted},
          {5, 5, white}, {1, 0, white}, {15, 0, white}}},
        {"lines",
         0,
         {{0, 0, full}, {5, 0, full}, {5, 10, tinted}, {10, 5, tinted}, {20, 5, full}, {5, 5, white}}},
        {"crosses",
         2,
         {{20, 20, full}, {21, 20, full}, {20, 21, full}, {18, 20, full}, {10, 10, tinted}, {11, 10, tinted},
          {10, 12, tinted}, {21, 21, white}, {25, 20, white}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = Drawn(Grid(c.style, 10 * kPixel, 2));
        for (const Probe& p : c.probes)
            EXPECT_EQ(image.pixel(p.x, p.y), p.colour) << p.x << ", " << p.y;
    }
    CSnapGrid hidden = Grid(1, 10 * kPixel, 2);
    hidden.m_bVisible = false;
    const QImage nothing = Drawn(hidden);
    for (int i = 0; i < 200; i += 10)
        EXPECT_EQ(nothing.pixel(i, i), white) << "a hidden grid draws nothing";
}

TEST(SnapGridDrawTest, TheSinglePageModelDrawsTheDocumentsGrid)
{
    VCAttributesMgr settings;
    ModelServices::SetAppAttributes(&settings);
    settings.Set(CString(u"Crop Preview"), false);
    int counts[2] = {};
    for (bool visible : {false, true}) {
        EngineFixture f;
        CSnapGrid& grid = *f.site.doc.GetSnapGrid();
        grid = Grid(1, 144000, 1);
        grid.m_nColour = 0x00FF00;
        grid.m_bVisible = visible;
        TileSingle model(&f.engine);
        QImage image = WhiteImage(96, 96);
        {
            VorelGDI::CRenderContextStack rc(image, 8);
            model.Draw(rc, &f.site.doc);
        }
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                counts[visible] += image.pixel(x, y) == qRgb(0, 255, 0);
    }
    ModelServices::SetAppAttributes(nullptr);
    EXPECT_EQ(counts[0], 0);
    // At 8 dpi the two-inch gap stays: a dot every 16 pixels over the 8.5 x
    // 11 inch page, 5 columns of 6 rows.
    EXPECT_EQ(counts[1], 5 * 6);
}
