#include <gtest/gtest.h>

#include <QScrollBar>

#include <cstdlib>

#include "platform/ui/V2DScrollView32.h"

TEST(V2DScrollView32Test, PaperAndClientPointsMapBackWithinOneUnit)
{
    V2DScrollView32 view;
    view.resize(640, 480);
    view.SetUnitsPerInch(72000);
    view.SetPaperRect(CRect(-72000, -72000, 72000 * 40, 72000 * 60));
    for (int zoom : {1, 100, 5000}) {
        view.UpdateZoomRange(1, 5000, zoom);
        view.ScrollTo(CPoint(123457, 98765));
        SCOPED_TRACE(zoom);
        EXPECT_EQ(view.GetZoom(), zoom);
        for (const CPoint client : {CPoint(0, 0), CPoint(17, 3), CPoint(639, 479), CPoint(-20, 300)}) {
            const CPoint back = view.PaperToClient(view.ClientToPaper(client));
            EXPECT_LE(std::abs(back.x - client.x), 1);
            EXPECT_LE(std::abs(back.y - client.y), 1);
        }
        // A size carries no scroll offset.
        const CSize pixels(10, 20);
        const CSize paper = view.ClientToPaper(pixels);
        EXPECT_NEAR(paper.cx, 10 * 750.0 * 100 / zoom, 1);
        EXPECT_EQ(view.PaperToClient(paper).cx, 10);
    }
}

TEST(V2DScrollView32Test, ZoomStaysInItsRangeAndFitsRectangles)
{
    V2DScrollView32 view;
    view.resize(500, 400);
    view.SetPaperRect(CRect(0, 0, 72000 * 100, 72000 * 100));
    view.UpdateZoomRange();
    EXPECT_EQ(view.GetZoom(), 100);
    view.SetZoom(1, 1000);
    EXPECT_EQ(view.GetZoom(), 1);
    view.SetZoom(100000, 1);
    EXPECT_EQ(view.GetZoom(), 5000);

    // About a paper point: it stays where it is on the screen.
    view.SetZoom(1, 1);
    view.ScrollTo(CPoint(72000, 72000));
    const CPoint about(72000 * 2, 72000 * 2);
    const CPoint before = view.PaperToClient(about);
    view.SetZoom(3, 1, &about);
    EXPECT_EQ(view.GetZoom(), 300);
    const CPoint after = view.PaperToClient(about);
    EXPECT_LE(std::abs(after.x - before.x), 1);
    EXPECT_LE(std::abs(after.y - before.y), 1);

    const CRect page(72000, 72000, 72000 * 9, 72000 * 12);
    view.SetZoomToRect(page);
    const CRect client = view.GetEffectiveClientRect();
    const CPoint topLeft = view.PaperToClient(CPoint(page.left, page.top));
    const CPoint bottomRight = view.PaperToClient(CPoint(page.right, page.bottom));
    EXPECT_GE(topLeft.x, client.left - 1);
    EXPECT_GE(topLeft.y, client.top - 1);
    EXPECT_LE(bottomRight.x, client.right + 1);
    EXPECT_LE(bottomRight.y, client.bottom + 1);
    EXPECT_TRUE(std::abs(topLeft.y - client.top) <= 1 || std::abs(topLeft.x - client.left) <= 1)
        << "the rectangle fills the view in one direction";
    // The visible paper holds the page it was fitted to, and maps back onto
    // the client area.
    const CRect visible = view.GetVisiblePaperRect();
    CRect both;
    both.IntersectRect(visible, page);
    EXPECT_LE(std::abs(both.Width() - page.Width()), 2 * view.ClientToPaper(CSize(1, 0)).cx);
    EXPECT_LE(std::abs(view.PaperToClient(visible.TopLeft()).y - client.top), 1);
    EXPECT_LE(std::abs(view.PaperToClient(visible.BottomRight()).x - client.right), 1);

    const CPoint start = view.GetScrollPosition();
    view.ScrollBy(10, 0);
    EXPECT_NEAR(view.GetScrollPosition().x - start.x, view.ClientToPaper(CSize(10, 0)).cx, 1);
}

namespace {

// Rulers over the top and left edges, as the page view has them.
class RuledScrollView : public V2DScrollView32
{
public:
    CRect GetBorderSizes() const override { return CRect(25, 25, 0, 0); }
};

} // namespace

// The scroll position is the paper at the corner beside the rulers: the
// bars' start shows the paper's corner there, their end its far corner at
// the view's edge, and a paper smaller than the view sits in the middle of
// the area the rulers leave.
TEST(V2DScrollView32Test, RulersNeverCoverThePapersStartOrCentre)
{
    RuledScrollView view;
    view.resize(640, 480);
    view.SetUnitsPerInch(72000);
    const CRect paper(-72000, -36000, 72000 * 40, 72000 * 60);
    view.SetPaperRect(paper);
    view.UpdateZoomRange(1, 5000, 100);
    const CRect client = view.GetEffectiveClientRect();
    ASSERT_EQ(client.TopLeft(), CPoint(25, 25));

    const auto near = [](const CPoint& got, const CPoint& want) {
        return std::abs(got.x - want.x) <= 1 && std::abs(got.y - want.y) <= 1;
    };
    view.ScrollTo(paper.TopLeft());
    EXPECT_EQ(view.GetScrollPosition(), paper.TopLeft());
    EXPECT_PRED2(near, view.PaperToClient(paper.TopLeft()), client.TopLeft());
    EXPECT_PRED2(near, view.GetVisiblePaperRect().TopLeft(), paper.TopLeft());
    EXPECT_EQ(view.horizontalScrollBar()->value(), 0);
    // Scrolled as far as the bars go.
    view.ScrollTo(paper.BottomRight());
    EXPECT_PRED2(near, view.PaperToClient(paper.BottomRight()), client.BottomRight());
    EXPECT_EQ(view.horizontalScrollBar()->value(), view.horizontalScrollBar()->maximum());
    // The bar's own moves keep to the same mapping.
    view.horizontalScrollBar()->setValue(0);
    view.verticalScrollBar()->setValue(0);
    EXPECT_PRED2(near, view.PaperToClient(paper.TopLeft()), client.TopLeft());

    // Zoomed out until the whole paper fits, however it got there.
    const CPoint middle = client.CenterPoint();
    for (const bool fitted : {false, true}) {
        SCOPED_TRACE(fitted ? "fitted" : "zoomed");
        if (fitted)
            view.SetZoomToRect(CRect(paper.left, paper.top, paper.right * 4, paper.bottom * 4));
        else
            view.SetZoom(1, 100);
        ASSERT_EQ(view.horizontalScrollBar()->maximum(), 0);
        EXPECT_PRED2(near, view.PaperToClient(paper.CenterPoint()), middle);
        EXPECT_PRED2(near, view.GetVisiblePaperRect().CenterPoint(), paper.CenterPoint());
    }
    // The drawing transform places the paper where the points map.
    const CPoint shown = view.PaperToClient(paper.TopLeft());
    const double scale = view.GetPixelsPerUnit();
    EXPECT_NEAR((paper.left - view.GetOriginX()) * scale, shown.x, 1);
    EXPECT_NEAR((paper.top - view.GetOriginY()) * scale, shown.y, 1);
}
