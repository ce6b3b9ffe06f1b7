/*
 * Paints a DornelView through ViewFixture and checks both the paper areas its renderer was asked
 * for and the pixels that came out. Many cases paint once to fill the cached bitmap, call
 * ForgetRenderedAreas, make one change and paint again, so that Rendered() lists only what that
 * change cost. The tools below are chosen by runtime class, so tests steer and read them through
 * static members, which keep their values from test to test. Cases that install an exception
 * reporter remove it again before they end.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QPainter>

#include <numbers>
#include <stdexcept>

#include "ViewTestSupport.h"
#include "model/DrawObject.h"
#include "model/GoldenImage.h"
#include "support/TestShape.h"
#include "app/tile/TileEngine.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/shapes/ArcObject.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/geom/V2DLtTranslate.h"

namespace {

// Tools that misbehave while the view paints: one paints again from inside
// the paint, one asks for an area to be drawn again, one throws.
class ReenteringTool : public RecordingTool
{
    DECLARE_DYNCREATE(ReenteringTool)

public:
    void Draw(VorelGDI::CRenderContextStack&) override
    {
        auto* view = dynamic_cast<DornelView*>(GetView());
        // Starts fully transparent, so whatever the nested paint draws shows up in the alpha
        // channel.
        nested = QImage(8, 8, QImage::Format_ARGB32_Premultiplied);
        nested.fill(Qt::transparent);
        QPainter painter(&nested);
        // The outer paint has already added its own areas to this list, so only the growth from
        // here on belongs to the nested paint.
        const std::size_t before = view->GetViewRenderer().GetRenderedAreas().size();
        // Gives the nested paint something to draw. Without a pending area, an empty result would
        // prove nothing about the guard against reentry.
        view->RedrawAll(false);
        view->OnDraw(painter, QRegion(0, 0, 8, 8));
        nestedRendered = view->GetViewRenderer().GetRenderedAreas().size() - before;
    }
    static QImage nested;
    static std::size_t nestedRendered;
};
IMPLEMENT_DYNCREATE(ReenteringTool, RecordingTool)
QImage ReenteringTool::nested;
std::size_t ReenteringTool::nestedRendered = 0;

class InvalidatingTool : public RecordingTool
{
    DECLARE_DYNCREATE(InvalidatingTool)

public:
    void Draw(VorelGDI::CRenderContextStack&) override
    {
        // Client pixels, not paper units. This runs on each paint while the tool is current, so a
        // test that wants just one such request has to change the tool before painting again.
        dynamic_cast<DornelView*>(GetView())->InvalidateViewRect(CRect(10, 10, 30, 20));
    }
};
IMPLEMENT_DYNCREATE(InvalidatingTool, RecordingTool)

class ThrowingTool : public RecordingTool
{
    DECLARE_DYNCREATE(ThrowingTool)

public:
    void Draw(VorelGDI::CRenderContextStack&) override
    {
        if (s_throw)
            throw std::runtime_error("feedback failed");
    }
    // Starts out true, so the tool throws from its first paint unless a test clears the flag.
    static bool s_throw;
};
IMPLEMENT_DYNCREATE(ThrowingTool, RecordingTool)
bool ThrowingTool::s_throw = true;

// A drawable on the page whose drawing fails while the test says so.
class ThrowingShape : public TestShape
{
public:
    // The box is 72000 paper units square, which is 96 pixels at 100 % and 96 dpi (750 units to
    // the pixel).
    ThrowingShape() : TestShape(VCRect(0, 0, 72000, 72000)) {}
    int Render(VorelGDI::CRenderContextStack& context) override
    {
        // Throws before the base class draws, so the failure comes out of the walk over the scene
        // and not out of a tool's feedback.
        if (s_throw)
            throw std::runtime_error("drawing failed");
        return TestShape::Render(context);
    }
    static bool s_throw;
};
bool ThrowingShape::s_throw = false;

// Counts just the regions waiting to be drawn. The same list also holds marks with render false,
// so its size alone would be too high.
int RenderRegions(const DornelView& view)
{
    int count = 0;
    for (const auto& region : view.GetScreenRC()->GetInvalidRegions())
        count += region.render ? 1 : 0;
    return count;
}

// Colours carry red in the low byte: 0xFF0000 makes the blue disc and 0x0000FF the red bar of the
// golden pages. The outline's colour is 0, black.
void SetFill(DrawObject& object, DWORD colour)
{
    const VorelGDI::CFillSolid fill(colour);
    object.SetBrushFill(&fill);
    const VorelGDI::CFillSolid pen(0);
    object.SetPenFill(&pen);
    const VorelGDI::CLineStyleSolid line(1500);
    object.SetLineStyle(&line);
}

bool AllTransparent(const QImage& image)
{
    // Stops at the first pixel with any alpha. An image without pixels counts as transparent.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

} // namespace

TEST(ViewDrawingTest, APaintBeforeTheDocumentIsReadyDrawsNothing)
{
    ViewFixture fixture(false);
    fixture.Activate();
    const QImage image = fixture.Paint();
    // Both are checked because rendering into the cache would leave the painted image empty, and
    // drawing straight to it would leave the list empty.
    EXPECT_TRUE(AllTransparent(image));
    EXPECT_TRUE(fixture.Rendered().empty());
}

TEST(ViewDrawingTest, APaintFromInsideAPaintDrawsNothing)
{
    ViewFixture fixture;
    fixture.View().SetCurrentToolByClass(RUNTIME_CLASS(ReenteringTool), false, true);
    fixture.Activate();
    fixture.Paint();
    EXPECT_FALSE(fixture.Rendered().empty());
    EXPECT_EQ(ReenteringTool::nestedRendered, 0u);
    EXPECT_TRUE(AllTransparent(ReenteringTool::nested));
    // The area the nested paint asked for waits for the next paint.
    EXPECT_GT(RenderRegions(fixture.View()), 0);
}

TEST(ViewDrawingTest, ADiagonalScrollRendersTwoStripsAndMatchesAFullRender)
{
    ViewFixture fixture;
    DornelView& view = fixture.View();
    fixture.Activate();
    view.SetZoom(400, 100);
    // Fills the cache at the new zoom. The scroll can reuse pixels only if they were drawn before
    // it.
    fixture.Paint();
    view.GetViewRenderer().ForgetRenderedAreas();
    view.ScrollBy(7, 5);
    const QImage scrolled = fixture.Paint();
    ASSERT_EQ(fixture.Rendered().size(), 2u);
    const CRect client(0, 0, view.viewport()->width(), view.viewport()->height());
    // Moving 7 right and 5 down uncovers 7 columns at the right and 5 rows at the bottom. In a 300
    // x 200 client the strips are (293, 0, 300, 200) and (0, 195, 300, 200), in that order, and
    // both include the corner.
    const CRect vertical = view.PaperToClientRect(fixture.Rendered()[0]);
    const CRect horizontal = view.PaperToClientRect(fixture.Rendered()[1]);
    EXPECT_EQ(vertical, CRect(client.right - 7, 0, client.right, client.bottom));
    EXPECT_EQ(horizontal, CRect(0, client.bottom - 5, client.right, client.bottom));
    // Scrolled pixels and the drawn strips together are what a full render
    // gives.
    view.RedrawAll(true);
    const QImage full = fixture.Paint();
    EXPECT_EQ(CountDifferingPixels(scrolled, full, 0), 0);
    // A scroll larger than the view draws all of it once.
    view.GetViewRenderer().ForgetRenderedAreas();
    // Ten pixels more than the height leave no old row in view, so one area covering the whole
    // client replaces the strips.
    view.ScrollBy(0, client.Height() + 10);
    fixture.Paint();
    ASSERT_EQ(fixture.Rendered().size(), 1u);
    EXPECT_EQ(view.PaperToClientRect(fixture.Rendered()[0]), client);
}

TEST(ViewDrawingTest, ZoomToFitSurvivesAResizeButNotAUserScroll)
{
    ViewFixture fixture;
    DornelView& view = fixture.View();
    view.ZoomToFit(true);
    ASSERT_TRUE(view.IsZoomedToFit());
    const int fitted = view.GetZoom();
    view.resize(500, 400);
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.IsZoomedToFit());
    // The view has a new size, so a fit that was really computed again gives another zoom.
    EXPECT_NE(view.GetZoom(), fitted);
    view.SetZoom(400, 100);
    view.ScrollBy(10, 0);
    EXPECT_FALSE(view.IsZoomedToFit());
    view.resize(300, 200);
    QCoreApplication::processEvents();
    EXPECT_FALSE(view.IsZoomedToFit());
    // A view still fitted would have chosen a new zoom for 300 x 200, so an unchanged 400 shows
    // the resize left the user's zoom alone.
    EXPECT_EQ(view.GetZoom(), 400);
}

TEST(ViewDrawingTest, AnInvalidationDuringThePaintTakesEffectAfterIt)
{
    ViewFixture fixture;
    DornelView& view = fixture.View();
    view.SetCurrentToolByClass(RUNTIME_CLASS(InvalidatingTool), false, true);
    fixture.Activate();
    fixture.Paint();
    // Queued while drawing, a region to draw once the paint is over.
    EXPECT_EQ(RenderRegions(view), 1);
    // Changed before the second paint, because InvalidatingTool would queue its rectangle anew
    // during it.
    view.SetCurrentToolByClass(RUNTIME_CLASS(RecordingTool), false, true);
    view.GetViewRenderer().ForgetRenderedAreas();
    fixture.Paint();
    ASSERT_EQ(fixture.Rendered().size(), 1u);
    const CRect drawn = view.PaperToClientRect(fixture.Rendered()[0]);
    EXPECT_EQ(drawn, CRect(10, 10, 30, 20));
}

TEST(ViewDrawingTest, AMasterChangeRepaintsOnlyThePagesOverIt)
{
    ViewFixture fixture;
    DornelView& view = fixture.View();
    fixture.Activate();
    fixture.Paint();
    // Spread 0 shows master 0; "M1" lies on master 1, under spread 2 only.
    view.GetViewRenderer().ForgetRenderedAreas();
    // The object's master is not under the shown spread, so no region may be queued. This has to
    // be checked before M0 is invalidated, as regions add up until a paint.
    view.InvalidateObject(fixture.Site().Find(u"M1"));
    EXPECT_EQ(RenderRegions(view), 0);
    view.InvalidateObject(fixture.Site().Find(u"M0"));
    EXPECT_EQ(RenderRegions(view), 1);
    fixture.Paint();
    ASSERT_EQ(fixture.Rendered().size(), 1u);
}

TEST(ViewDrawingTest, AnObjectOnTheShownSpreadRepaintsItsBoxOnly)
{
    ViewFixture fixture;
    DornelView& view = fixture.View();
    fixture.Activate();
    fixture.Paint();
    view.GetViewRenderer().ForgetRenderedAreas();
    // Enters through OnUpdate, the call by which a document tells its views of a change, with the
    // changed object as the hint.
    view.OnUpdate(nullptr, 8, fixture.Site().Find(u"A"));
    fixture.Paint();
    ASSERT_EQ(fixture.Rendered().size(), 1u);
    const CRect client = view.PaperToClientRect(fixture.Rendered()[0]);
    // Sets only an upper limit: the area must be smaller than the viewport both ways, and its
    // exact box is not compared.
    EXPECT_LT(client.Width(), view.viewport()->width());
    EXPECT_LT(client.Height(), view.viewport()->height());
}

TEST(ViewDrawingTest, FeedbackNeverStaysInTheCachedDrawing)
{
    ViewFixture fixture;
    DornelView& view = fixture.View();
    view.SetCurrentToolByClass(RUNTIME_CLASS(RecordingTool), false, true);
    fixture.Activate();
    // The pixel tested below, (50, 50), lies inside this rectangle, so red there proves the
    // feedback was on screen before the cache is examined.
    RecordingTool::s_feedback = CRect(40, 40, 80, 60);
    const QImage withFeedback = fixture.Paint();
    EXPECT_EQ(withFeedback.pixel(50, 50), qRgb(255, 0, 0));
    // Static, so it is emptied here both for the fresh drawing below and for later tests.
    RecordingTool::s_feedback = CRect();
    // Taken before any further paint, so feedback left in the bitmap would still be in it. It is a
    // copy because the next paint draws over the bitmap.
    const QImage cached = view.GetScreenRC()->GetBitmap()->GetImage().copy();
    view.RedrawAll(true);
    fixture.Paint();
    const QImage fresh = view.GetScreenRC()->GetBitmap()->GetImage();
    EXPECT_EQ(CountDifferingPixels(cached, fresh, 0), 0);
}

TEST(ViewDrawingTest, AnExceptionWhilePaintingIsReportedOnceAndTheNextPaintWorks)
{
    ViewFixture fixture;
    DornelView& view = fixture.View();
    view.SetCurrentToolByClass(RUNTIME_CLASS(ThrowingTool), false, true);
    fixture.Activate();
    std::vector<CString> reports;
    // The reporter serves the whole program and holds a reference to the local reports.
    CCmdTarget::SetExceptionReporter([&](const CString& message) { reports.push_back(message); });
    ThrowingTool::s_throw = true;
    // A real paint event, so the exception meets the event handler.
    view.viewport()->grab();
    EXPECT_EQ(reports.size(), 1u);
    ThrowingTool::s_throw = false;
    view.RedrawAll(true);
    view.GetViewRenderer().ForgetRenderedAreas();
    fixture.Paint();
    // One area for the whole view: the failed paint left no extra regions behind.
    EXPECT_EQ(fixture.Rendered().size(), 1u);
    EXPECT_EQ(reports.size(), 1u);
    // Must go before reports leaves scope, or a later exception would be written to a dead vector.
    CCmdTarget::SetExceptionReporter({});
}

TEST(ViewDrawingTest, AnExceptionWhileRenderingCleansUpAndTheNextPaintWorks)
{
    ViewFixture fixture;
    DornelView& view = fixture.View();
    auto* page = dynamic_cast<Layer*>(fixture.Site().Find(u"A")->GetLayer());
    ASSERT_NE(page, nullptr);
    // Goes on the layer that holds "A", on the shown spread, so a full redraw is bound to reach
    // it.
    page->AddObject(new ThrowingShape, true);
    fixture.Activate();
    std::vector<CString> reports;
    CCmdTarget::SetExceptionReporter([&](const CString& message) { reports.push_back(message); });
    ThrowingShape::s_throw = true;
    // Forces the page to be rendered. A paint served from the cache would never call the shape,
    // and nothing would throw.
    view.RedrawAll(true);
    view.viewport()->grab();
    EXPECT_EQ(reports.size(), 1u);
    // The area it did not finish is still to be drawn; the next paint
    // draws it and nothing is left half done.
    EXPECT_GT(RenderRegions(view), 0);
    // Must be cleared before the next paint, which draws the still pending area without another
    // RedrawAll.
    ThrowingShape::s_throw = false;
    view.GetViewRenderer().ForgetRenderedAreas();
    fixture.Paint();
    EXPECT_FALSE(fixture.Rendered().empty());
    EXPECT_EQ(RenderRegions(view), 0);
    EXPECT_EQ(reports.size(), 1u);
    CCmdTarget::SetExceptionReporter({});
}

TEST(ViewDrawingTest, AnInactiveViewDrawsItsClipBoxFreshly)
{
    ViewFixture fixture;
    DornelView& view = fixture.View();
    view.SetZoom(100, 100);
    fixture.Activate();
    const QImage active = fixture.Paint();
    view.OnActivateView(false, nullptr, &view);
    // QRegion takes x, y, width and height, unlike CRect: this covers columns 20 to 119 and rows
    // 30 to 79, which leaves (5, 5) outside.
    const QImage inactive = fixture.Paint(QRegion(20, 30, 100, 50));
    // Allows small differences, unlike the exact comparisons in the scroll and feedback tests,
    // since the inactive view draws afresh instead of from the cache.
    EXPECT_EQ(CountDifferingPixels(active.copy(20, 30, 100, 50), inactive.copy(20, 30, 100, 50), 8), 0);
    EXPECT_EQ(qAlpha(inactive.pixel(5, 5)), 0) << "outside the clip box nothing is drawn";
}

TEST(ViewDrawingTest, GoldenPagesAtOneAndFourHundredPercent)
{
    // The pasteboard follows the theme's palette; the pictures fix it.
    const QPalette previous = QGuiApplication::palette();
    QPalette fixed;
    fixed.setColor(QPalette::Dark, QColor(160, 160, 160));
    fixed.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    // Applies to the whole application, so the previous palette is put back at the end for the
    // tests that follow.
    QGuiApplication::setPalette(fixed);
    for (const int zoom : {100, 400}) {
        // A new fixture for each zoom, so the disc and the bar are not added a second time to the
        // same site.
        ViewFixture fixture;
        DornelView& view = fixture.View();
        // A blue disc on the page and a red bar on its master.
        auto* page = dynamic_cast<Layer*>(fixture.Site().Find(u"A")->GetLayer());
        // "M0" lies on the master under the shown spread, so the bar has to show through on the
        // page.
        auto* master = dynamic_cast<Layer*>(fixture.Site().Find(u"M0")->GetLayer());
        ASSERT_TRUE(page && master);
        auto* disc = new ArcObject;
        // The sweep from 0 to 2 pi closes the arc into a full ellipse. Equal radii of 30000 units
        // make it a disc, 40 pixels each at 100 % and 160 at 400 %.
        disc->SetArc(CPoint(54000, 54000), 30000, 30000, 0, 2 * std::numbers::pi, 0, true);
        SetFill(*disc, 0xFF0000);
        disc->SetTransform(V2DLtTranslate(72000, 90000));
        page->AddObject(disc, true);
        auto* bar = new ArcObject;
        bar->SetArc(CPoint(20000, 20000), 40000, 12000, 0, 2 * std::numbers::pi, 0, true);
        SetFill(*bar, 0x0000FF);
        bar->SetTransform(V2DLtTranslate(150000, 20000));
        master->AddObject(bar, true);
        view.RedrawAll(true);
        fixture.Activate();
        // Set before the scroll, so that ScrollTo has the last word on the position. At 100 % and
        // 96 dpi, -36000 units show 48 pixels of pasteboard to the left of the origin and above
        // it.
        view.SetZoom(zoom, 100);
        // The page's corner at 100 %, the disc's edge at 400 %.
        view.ScrollTo(zoom == 100 ? CPoint(-36000, -36000) : CPoint(100000, 110000));
        const QImage image = fixture.Paint();
        ExpectMatchesGolden(image, zoom == 100 ? "view/site-100.png" : "view/site-400.png");
    }
    QGuiApplication::setPalette(previous);
}

TEST(ViewDrawingTest, TheFirstLayoutBringsTheCurrentSpreadIntoView)
{
    ViewFixture fixture;
    DornelView& view = fixture.View();
    fixture.Activate();
    fixture.Paint();
    Spread* spread = view.GetCurrentSpread();
    ASSERT_NE(spread, nullptr);
    CRect pages = spread->GetPagesRect();
    // Takes the pages from the spread's own coordinates to the paper coordinates of the visible
    // rectangle. Without this the two could not be intersected.
    view.GetTileEngine()->GetSpreadTransform(spread).ApplyTo(pages);
    // A transform can swap the corners, and IntersectRect needs left below right and top below
    // bottom.
    pages.NormalizeRect();
    const CRect visible = view.GetVisiblePaperRect();
    CRect both;
    both.IntersectRect(pages, visible);
    // Without any overlap the intersection is empty, its width is 0 and the check fails.
    EXPECT_GE(both.Width(), visible.Width() / 5) << "visible " << visible.left << "," << visible.top << " pages "
                                                  << pages.left << "," << pages.top;
    // Measured against the smaller height, so a page lower than the window can still pass: with
    // 300000 visible and pages of 100000, an overlap of 20000 is enough.
    EXPECT_GE(both.Height(), std::min(visible.Height(), pages.Height()) / 5);
}
