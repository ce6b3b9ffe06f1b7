// The render context keeps one painter on its image and draws upright
// rectangles through the painter's rectangle calls. These tests hold both
// to the pixels of the forms they stand in for: rectangles drawn as closed
// curves (always the path form), and each drawing made by a context of its
// own (a painter that has seen nothing before).

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/render/CSurfaceBrush.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/gdi/fills/CTransparency.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtRotate.h"
#include "support/WhiteImage.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"
#include "support/ColourPairs.h"

using namespace VorelGDI;

namespace {

constexpr int Px = 750;
constexpr int Width = 72;
constexpr int Height = 56;

// Rectangles with corners off the pixel grid, one given with its corners
// swapped.
const CRect Boxes[] = {CRect(3 * Px + 200, 4 * Px + 500, 30 * Px + 100, 25 * Px + 333),
                       CRect(44 * Px + 610, 40 * Px + 90, 20 * Px + 375, 9 * Px + 700)};

// The rectangle as a closed curve of its four corners, the path that
// Rectangle made before it had a rectangle form.
V2DPolyCurve CurveOf(CRect box)
{
    box.NormalizeRect();
    V2DCurve curve;
    curve.AddPoint(CPoint(box.left, box.top), V2DCurve::Node);
    curve.AddPoint(CPoint(box.right, box.top), V2DCurve::Node);
    curve.AddPoint(CPoint(box.right, box.bottom), V2DCurve::Node);
    curve.AddPoint(CPoint(box.left, box.bottom), V2DCurve::Node);
    curve.SetIsClosed(true);
    V2DPolyCurve curves;
    curves.AddCurve(curve);
    return curves;
}

// The largest difference of any channel at any pixel.
int WorstDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return worst;
}

int InkedPixels(const QImage& image)
{
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += image.pixel(x, y) != qRgb(255, 255, 255);
    return inked;
}

// Each pushes one pen and one brush.
struct PaintCase
{
    const char* name;
    std::function<void(CRenderContextStack&)> push;
};

const CFillLinear& Ramp()
{
    static const CFillLinear ramp = [] {
        CFillLinear fill(Pairs({{0, 0x2040C0}, {10000, 0xF0E020}}));
        fill.SetControlPoints(CPoint(0, 0), CPoint(50 * Px, 30 * Px));
        return fill;
    }();
    return ramp;
}

const CTransparencyLinear& Fade()
{
    static const CTransparencyLinear fade = [] {
        CTransparencyLinear t(Levels({{0, 230}, {10000, 20}}));
        t.SetControlPoints(CPoint(0, 0), CPoint(0, 40 * Px));
        return t;
    }();
    return fade;
}

const std::vector<PaintCase>& PaintCases()
{
    static const std::vector<PaintCase> cases = {
        {"solid brush, no pen",
         [](CRenderContextStack& rc) {
             rc.PushPen(CSurfacePen(CSurfacePen::Null, 0, 0));
             rc.PushBrush(CFillSolid(0x3060C0));
         }},
        {"see-through brush, wide fill pen",
         [](CRenderContextStack& rc) {
             rc.PushPen(CFillSolid(0x101010), CTransparency::GetNull(), CLineStyleSolid(1500));
             rc.PushBrush(CFillSolid(0x20A040), CTransparencyFlat(128));
         }},
        {"hollow brush, dashed guide pen",
         [](CRenderContextStack& rc) {
             rc.PushPen(CSurfacePen(CSurfacePen::Dash, 1, 0xC0C0C0));
             rc.PushBrush(CSurfaceBrush());
         }},
        {"solid brush, three-pixel surface pen",
         [](CRenderContextStack& rc) {
             rc.PushPen(CSurfacePen(CSurfacePen::Solid, 3, 0x0000FF));
             rc.PushBrush(CSurfaceBrush(0x00C0FF));
         }},
        {"faded brush, faded thin pen",
         [](CRenderContextStack& rc) {
             rc.PushPen(CFillSolid(0x800000), Fade(), CLineStyleSolid(400));
             rc.PushBrush(CFillSolid(0x0000C0), Fade());
         }},
        {"gradient brush, see-through gradient pen",
         [](CRenderContextStack& rc) {
             rc.PushPen(Ramp(), CTransparencyFlat(90), CLineStyleSolid(2300));
             rc.PushBrush(Ramp());
         }},
    };
    return cases;
}

// What else the context holds while drawing.
struct StateCase
{
    const char* name;
    std::function<void(CRenderContextStack&)> set;
};

const std::vector<StateCase>& StateCases()
{
    static const std::vector<StateCase> cases = {
        {"plain", [](CRenderContextStack&) {}},
        {"clipped by a polygon",
         [](CRenderContextStack& rc) {
             const POINT corners[] = {{0, 0}, {60 * Px, 8 * Px}, {40 * Px, 50 * Px}, {2 * Px, 44 * Px}};
             rc.PushClipArea(corners, 4);
         }},
        {"intensity gamma", [](CRenderContextStack& rc) { rc.SetIntensityGamma(0.6); }},
        {"draft quality", [](CRenderContextStack& rc) { rc.SetDrawQuality(0); }},
    };
    return cases;
}

struct TransformCase
{
    const char* name;
    V2DLtGeneral transform;
};

V2DLtGeneral Then(const V2DLtBase& first, const V2DLtBase& second)
{
    V2DLtGeneral t(first);
    t += second;
    return t;
}

// Draws each box in the state with the paint, as rectangles or as curves.
QImage Draw(const StateCase& state, const PaintCase& paint, const V2DLtGeneral& transform, bool asCurves)
{
    QImage image = WhiteImage(Width, Height);
    CRenderContextStack rc(image, 96);
    state.set(rc);
    rc.PushWorldTransform(transform);
    paint.push(rc);
    for (const CRect& box : Boxes) {
        if (asCurves)
            rc.DrawPolyCurve(CurveOf(box));
        else
            rc.Rectangle(box);
    }
    rc.PopBrush();
    rc.PopPen();
    rc.PopWorldTransform();
    rc.EndPainting();
    return image;
}

// Antialiased edges may take a step or two from another rasteriser.
constexpr int EdgeTolerance = 8;

TEST(RenderContextRectangles, UprightRectanglesPaintThePixelsOfThePathForm)
{
    const std::vector<TransformCase> transforms = {
        {"identity", V2DLtGeneral()},
        {"translate by part pixels", V2DLtGeneral(V2DLtTranslate(1234, 567))},
        {"enlarge then move", Then(V2DLtScale(1.6), V2DLtTranslate(-5 * Px + 300, -3 * Px + 120))},
        {"shrink unevenly", V2DLtGeneral(V2DLtScale(0.37, 0.61))},
        {"mirror", Then(V2DLtScale(-1.2, 1.1), V2DLtTranslate(60 * Px + 410, 0))},
    };
    for (const StateCase& state : StateCases())
        for (const PaintCase& paint : PaintCases())
            for (const TransformCase& t : transforms) {
                SCOPED_TRACE(std::string(state.name) + " / " + paint.name + " / " + t.name);
                const QImage fast = Draw(state, paint, t.transform, false);
                const QImage path = Draw(state, paint, t.transform, true);
                ASSERT_GT(InkedPixels(path), 0);
                EXPECT_LE(WorstDifference(fast, path), EdgeTolerance);
            }
}

// Turned and sheared rectangles go through the painter's rectangle calls too:
// Qt fills a turned one as a thick line, an edge step apart from the path.
TEST(RenderContextRectangles, TurnedOrShearedRectanglesPaintThePixelsOfThePathForm)
{
    const std::vector<TransformCase> transforms = {
        {"rotate", Then(V2DLtRotate(0.3), V2DLtTranslate(10 * Px, -4 * Px))},
        {"quarter turn", Then(V2DLtRotate(1.5707963267948966), V2DLtTranslate(60 * Px, 0))},
        {"shear", V2DLtGeneral(1, 0.25, 0, 1, 0, 0)},
    };
    for (const StateCase& state : StateCases())
        for (const PaintCase& paint : PaintCases())
            for (const TransformCase& t : transforms) {
                SCOPED_TRACE(std::string(state.name) + " / " + paint.name + " / " + t.name);
                const QImage rect = Draw(state, paint, t.transform, false);
                const QImage path = Draw(state, paint, t.transform, true);
                ASSERT_GT(InkedPixels(path), 0);
                EXPECT_LE(WorstDifference(rect, path), EdgeTolerance);
            }
}

// ---------------------------------------------------------------- one painter

// A step sets up all it needs, makes one drawing and takes the set-up down
// again, so that it can run in a context of its own or after the others in
// one context.
using Step = std::function<void(CRenderContextStack&)>;

CLtBitmap& Checker()
{
    static CLtBitmap bitmap = [] {
        CLtBitmap b;
        b.Create(4, 4, 32, 1, 0);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                reinterpret_cast<QRgb*>(b.GetImage().scanLine(y))[x] =
                    (x + y) % 2 ? qRgb(250, 20, 20) : qRgb(20, 20, 250);
        return b;
    }();
    return bitmap;
}

// A rectangle turned about its top-left corner, drawn with a setting
// changed for it alone.
Step TurnedWith(void (*setting)(CRenderContextStack&, bool), double angle, CRect box, DWORD colour)
{
    return [=](CRenderContextStack& rc) {
        setting(rc, true);
        rc.PushWorldTransform(Then(V2DLtRotate(angle), V2DLtTranslate(box.left, box.top)));
        rc.PushBrush(CFillSolid(colour));
        rc.Rectangle(CRect(0, 0, box.Width(), box.Height()));
        rc.PopBrush();
        rc.PopWorldTransform();
        setting(rc, false);
    };
}

const std::vector<Step>& Steps()
{
    static const std::vector<Step> steps = {
        // A clip that must not outlive its pop.
        [](CRenderContextStack& rc) {
            const POINT corners[] = {{0, 0}, {30 * Px, 0}, {0, 30 * Px}};
            rc.PushClipArea(corners, 3);
            rc.PushBrush(CFillSolid(0x0000FF));
            rc.Rectangle(CRect(0, 0, 40 * Px, 40 * Px));
            rc.PopBrush();
            rc.PopClipArea();
        },
        [](CRenderContextStack& rc) {
            rc.PushBrush(CFillSolid(0xFF0000), CTransparencyFlat(100));
            rc.Rectangle(CRect(10 * Px, 10 * Px, 50 * Px, 30 * Px));
            rc.PopBrush();
        },
        // Draft quality for one shape only.
        TurnedWith([](CRenderContextStack& rc, bool on) { rc.SetDrawQuality(on ? 0 : 1); }, 0.4,
                   CRect(40 * Px, 5 * Px, 60 * Px, 17 * Px), 0x00A000),
        // A transform, then the same rectangle without it.
        [](CRenderContextStack& rc) {
            rc.PushWorldTransform(V2DLtScale(2.25));
            rc.PushPen(CFillSolid(0x404040), CTransparency::GetNull(), CLineStyleSolid(300));
            rc.PushBrush(CSurfaceBrush());
            rc.Rectangle(CRect(2 * Px, 15 * Px + 100, 12 * Px, 22 * Px));
            rc.PopBrush();
            rc.PopPen();
            rc.PopWorldTransform();
        },
        [](CRenderContextStack& rc) {
            rc.PushBrush(CFillSolid(0xA000A0));
            rc.Rectangle(CRect(2 * Px, 15 * Px + 100, 12 * Px, 22 * Px));
            rc.PopBrush();
        },
        // Bitmaps smoothed and not, then a rectangle after them.
        [](CRenderContextStack& rc) {
            rc.DrawBitmap(Checker(), CRect(50 * Px + 300, 30 * Px, 70 * Px, 54 * Px + 200));
        },
        [](CRenderContextStack& rc) {
            rc.SetBitmapSmoothing(0);
            rc.DrawBitmap(Checker(), CRect(30 * Px + 300, 36 * Px, 48 * Px, 54 * Px + 200));
            rc.SetBitmapSmoothing(1);
        },
        [](CRenderContextStack& rc) {
            rc.PushBrush(CFillSolid(0x008080));
            rc.Rectangle(CRect(Px / 2, 46 * Px, 10 * Px, 54 * Px));
            rc.PopBrush();
        },
        // A feathered clip, drawn through a layer.
        [](CRenderContextStack& rc) {
            rc.PushClipArea(CRect(14 * Px, 28 * Px, 36 * Px, 52 * Px));
            rc.PushClipCurveAreaFeather(CurveOf(CRect(16 * Px, 30 * Px, 30 * Px, 46 * Px)), 3 * Px);
            rc.PushBrush(CFillSolid(0xFF8000));
            rc.Rectangle(CRect(0, 0, 72 * Px, 56 * Px));
            rc.PopBrush();
            rc.PopClipArea();
            rc.PopClipArea();
        },
        // Intensity gamma for one shape only.
        TurnedWith([](CRenderContextStack& rc, bool on) { rc.SetIntensityGamma(on ? 0.8 : 0); }, -0.2,
                   CRect(52 * Px, 2 * Px, 68 * Px, 11 * Px), 0x800000),
        [](CRenderContextStack& rc) {
            rc.PushPen(CSurfacePen(CSurfacePen::Dash, 1, 0xC0C0C0));
            rc.PushBrush(CSurfaceBrush());
            rc.Rectangle(CRect(Px, Px, 70 * Px, 54 * Px));
            rc.PopBrush();
            rc.PopPen();
        },
    };
    return steps;
}

TEST(RenderContextPainter, OneContextPaintsWhatAFreshContextForEachDrawingPaints)
{
    QImage shared = WhiteImage(Width, Height);
    {
        CRenderContextStack rc(shared, 96);
        for (const Step& step : Steps())
            step(rc);
    }
    QImage fresh = WhiteImage(Width, Height);
    for (const Step& step : Steps()) {
        CRenderContextStack rc(fresh, 96);
        step(rc);
    }
    ASSERT_GT(InkedPixels(fresh), Width * Height / 2);
    EXPECT_EQ(WorstDifference(shared, fresh), 0);
}

TEST(RenderContextPainter, ClipHoldsAfterALayerAndSmoothingFollowsEachDrawing)
{
    QImage image = WhiteImage(Width, Height);
    CRenderContextStack rc(image, 96);
    // A plain clip around a feathered one: once the feathered one's layer
    // is painted, the plain one still clips.
    rc.PushClipArea(CRect(10 * Px, 10 * Px, 30 * Px, 30 * Px));
    rc.PushClipCurveAreaFeather(CurveOf(CRect(12 * Px, 12 * Px, 28 * Px, 28 * Px)), 2 * Px);
    rc.PushBrush(CFillSolid(0x0000FF));
    rc.Rectangle(CRect(0, 0, 72 * Px, 56 * Px));
    rc.PopClipArea();
    rc.Rectangle(CRect(0, 0, 72 * Px, 56 * Px));
    rc.PopBrush();
    rc.PopClipArea();
    // The checker scaled up four times: smoothed it has colours between
    // its two, unsmoothed it has only those.
    const int left[] = {36, 54, 36};
    const int smoothing[] = {0, 1, 0};
    for (int i = 0; i < 3; ++i) {
        rc.SetBitmapSmoothing(smoothing[i]);
        const int top = i < 2 ? 2 : 20;
        rc.DrawBitmap(Checker(), CRect(left[i] * Px, top * Px, (left[i] + 16) * Px, (top + 16) * Px));
    }
    rc.EndPainting();
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(20, 32), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(20, 20), qRgb(255, 0, 0));
    auto colours = [&](int x0, int y0) {
        std::vector<QRgb> seen;
        for (int y = y0 + 1; y < y0 + 15; ++y)
            for (int x = x0 + 1; x < x0 + 15; ++x)
                if (std::find(seen.begin(), seen.end(), image.pixel(x, y)) == seen.end())
                    seen.push_back(image.pixel(x, y));
        return seen.size();
    };
    EXPECT_EQ(colours(36, 2), 2u);
    EXPECT_GT(colours(54, 2), 2u);
    EXPECT_EQ(colours(36, 20), 2u);
}

TEST(RenderContextPainter, OtherPaintersAndNewPixelsAfterEndPainting)
{
    QImage image = WhiteImage(Width, Height);
    CRenderContextStack rc(image, 96);
    rc.PushBrush(CFillSolid(0x0000FF));
    rc.Rectangle(CRect(0, 0, 10 * Px, 10 * Px));
    rc.EndPainting();
    {
        QPainter other(&image);
        ASSERT_TRUE(other.isActive());
        other.fillRect(QRect(20, 0, 10, 10), Qt::green);
    }
    rc.Rectangle(CRect(40 * Px, 0, 50 * Px, 10 * Px));
    rc.PopBrush();
    rc.EndPainting();
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(25, 5), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(45, 5), qRgb(255, 0, 0));

    // A bitmap context's bitmap may be made anew between drawings.
    CBitmapRC bitmap(8, 8);
    bitmap.PushBrush(CFillSolid(0x00FF00));
    bitmap.Rectangle(CRect(0, 0, 8 * Px, 8 * Px));
    ASSERT_TRUE(bitmap.GetBitmap()->Create(16, 16, 32, 1, 0));
    bitmap.GetBitmap()->Clear(255, 255, 255);
    bitmap.Rectangle(CRect(8 * Px, 8 * Px, 16 * Px, 16 * Px));
    bitmap.PopBrush();
    EXPECT_EQ(bitmap.GetBitmap()->GetPixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(bitmap.GetBitmap()->GetPixel(12, 12), qRgb(0, 255, 0));
}

} // namespace
