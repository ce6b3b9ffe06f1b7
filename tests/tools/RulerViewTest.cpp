/*
 * Drives the rulers along a view's edges with real Qt widgets and mouse events, then checks the
 * document behind them. The fixture opens a view with the rulers shown, the select tool active and
 * an empty undo stack. The tests then press, drag and double-click on the ruler widgets and read
 * the results from the layer's guides, the snap grid, the undo stack and the counted hints.
 * Positions pass through up to four coordinate systems: a ruler's own pixels, the viewport's
 * client pixels, the paper and the spread. Comparing two points means bringing both into the same
 * one first.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <vector>

#include "AppTestSupport.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/CSnapGrid.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/VCUnit.h"
#include "platform/ui/commandbars/CommandIcons.h"
#include "platform/ui/services/KeyState.h"
#include "support/view/ViewHarness.h"
#include "tools/SelectTool.h"
#include "ui/Ruler.h"
#include "ui/RulerMan.h"

namespace {

// Sends a move with the buttons QTest holds straight to the window, with
// the pointer put there too.
void MoveOver(QWidget* window, const QPoint& at)
{
    // The real pointer moves as well, so code that asks QCursor for the position gets the same
    // point as code that reads the event.
    QCursor::setPos(window->mapToGlobal(at));
    // QTest stamps its own presses and releases from this counter, so raising it here keeps the
    // times of mixed events in rising order.
    QTest::lastMouseTimestamp += 1;
    // A move has no button of its own, hence NoButton. The held buttons come from QTest's record
    // of earlier presses, which is what makes this move part of a drag.
    QMouseEvent move(QEvent::MouseMove, at, window->mapToGlobal(at), Qt::NoButton, QTestPrivate::qtestMouseButtons,
                     Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    move.setTimestamp(QTest::lastMouseTimestamp);
    // The event goes to this widget even if the point lies outside it, as it would during a mouse
    // grab. It has been handled when the call returns.
    QCoreApplication::sendEvent(window, &move);
}

class RulerViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The rulers are shown before the layout is recalculated, so the layout can take their
        // strip into account.
        Rulers().Show(true);
        harness.View().RecalcLayout();
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        spread = harness.Document().GetSpreads().GetAt(0);
        layer = harness.View().GetPrimaryLayer(spread);
        // Leaves an empty stack, so UndoCount sees just the steps a test makes itself.
        harness.Document().GetCmdStack()->Clear();
        harness.Settle();
    }
    // The modifiers are set by a free function rather than on the fixture's objects, so an Alt
    // left behind could reach the next test.
    void TearDown() override { SetScriptedModifiers(std::nullopt); }

    RulerMan& Rulers() { return *harness.View().GetRulerManager(); }
    // A window point as the view's client point.
    QPoint InView(QWidget* window, const QPoint& at) { return window->mapTo(harness.View().viewport(), at); }
    // A client point in the spread's coordinates.
    CPoint OnSpread(const QPoint& client)
    {
        // Goes from client pixels to paper, then back through the spread's transform. ApplyTo
        // changes the point in place through its POINT base.
        CPoint paper = harness.ToPaper(client);
        harness.View().GetTileEngine()->GetInverseSpreadTransform(spread).ApplyTo(static_cast<POINT&>(paper));
        return paper;
    }
    int UndoCount()
    {
        // Asks for step 0, 1, 2 and so on until one is refused. With two steps on the stack, 0 and
        // 1 are granted, 2 is not, and the result is 2.
        int count = 0;
        while (harness.Document().GetCmdStack()->CanUndo(count))
            ++count;
        return count;
    }

    // Must stay declared before the harness: members are built in this order and destroyed in
    // reverse, so the environment outlives the view.
    AppTestEnvironment env;
    ViewHarness harness{480, 360};
    Spread* spread = nullptr;
    Layer* layer = nullptr;
};

} // namespace

TEST_F(RulerViewTest, RulersLieAlongTheEdgesAndKeepTheirStripFree)
{
    ASSERT_NE(harness.View().GetRulerManager(), nullptr);
    EXPECT_TRUE(Rulers().IsShown());
    const CRect borders = harness.View().GetBorderSizes();
    EXPECT_EQ(borders.left, RulerMan::kCornerSize);
    EXPECT_EQ(borders.top, RulerMan::kCornerSize);
    // Each ruler spans the full viewport, including the stretch beside the corner, not just what
    // the borders leave over.
    EXPECT_EQ(Rulers().GetHorizontalRuler()->width(), harness.View().viewport()->width());
    EXPECT_EQ(Rulers().GetVerticalRuler()->height(), harness.View().viewport()->height());
    // The page band is the current spread's pages on the paper.
    const CRect pages = spread->GetPagesRect();
    CPoint corner(pages.left, pages.top);
    harness.View().GetTileEngine()->GetSpreadTransform(spread).ApplyTo(static_cast<POINT&>(corner));
    EXPECT_EQ(Rulers().GetPageOrigin(), corner);
    // The band's length equals the page width with no zoom factor applied, so the band is kept in
    // document units, not pixels.
    EXPECT_EQ(Rulers().GetHorizontalRuler()->GetPageBandEnd() - Rulers().GetHorizontalRuler()->GetPageBandStart(),
              pages.Width());
}

// A view opened with its rulers shown shows the page's corner just past
// them, not under them.
TEST_F(RulerViewTest, AViewOpensWithThePageCornerBesideTheRulers)
{
    // Runs the opening step again now that the rulers are shown; the scroll position it picks is
    // what this test checks.
    harness.View().OnInitialUpdate();
    harness.Settle();
    const CRect pages = spread->GetPagesRect();
    CPoint corner(pages.left, pages.top);
    harness.View().GetTileEngine()->GetSpreadTransform(spread).ApplyTo(static_cast<POINT&>(corner));
    const CRect borders = harness.View().GetBorderSizes();
    const QPoint shown = harness.ToClient(corner);
    // One pixel of slack allows for rounding between paper units and pixels.
    EXPECT_LE(std::abs(shown.x() - borders.left), 1);
    EXPECT_LE(std::abs(shown.y() - borders.top), 1);
}

TEST_F(RulerViewTest, ZoomAndScrollMoveTheTicks)
{
    Ruler& ruler = *Rulers().GetHorizontalRuler();
    // Finds the pixel of the tick marked zero, searching from pixel -2000 to 4000 so that it is
    // found even when scrolled out of sight. With no such tick the result is -99999, which fails
    // the comparisons below.
    const auto zeroPixel = [&] {
        const std::vector<Ruler::Tick> ticks = ruler.CollectTicks(ruler.PixelToDoc(-2000), ruler.PixelToDoc(4000), false);
        const auto zero = std::find_if(ticks.begin(), ticks.end(), [](const Ruler::Tick& t) { return t.zero; });
        return zero == ticks.end() ? -99999 : zero->pixel;
    };
    // The zero mark stands over the page's left edge.
    const int pageLeft = harness.ToClient(Rulers().GetPageOrigin()).x();
    EXPECT_NEAR(zeroPixel(), pageLeft, 1);
    harness.View().ScrollBy(30, 0);
    harness.Settle();
    // Scrolling the view 30 pixels to the right carries the page, and the zero mark with it, 30
    // pixels to the left.
    EXPECT_NEAR(zeroPixel(), pageLeft - 30, 1);
    harness.View().SetZoom(2, 1);
    harness.Settle();
    EXPECT_NEAR(ruler.GetScale(), harness.View().GetPixelsPerUnit(), 1e-12);
    // The page's edge is measured afresh here, because pageLeft was taken before the scroll and
    // the zoom.
    EXPECT_NEAR(zeroPixel(), harness.ToClient(Rulers().GetPageOrigin()).x(), 1);
}

TEST_F(RulerViewTest, ClickOnTheTopRulerDragsOutAHorizontalGuideAsOneStep)
{
    Ruler* ruler = Rulers().GetHorizontalRuler();
    const QPoint press(200, 10);
    QCursor::setPos(ruler->mapToGlobal(press));
    QTest::mousePress(ruler, Qt::LeftButton, Qt::NoModifier, press);
    // Index 0 counts horizontal guides and index 1 vertical ones.
    ASSERT_EQ(layer->GetGuideCount(0), 1) << "the guide comes with the press";
    // It follows the pointer into the page until the button comes up.
    const QPoint inPage(200, 180);
    // The points are still in the ruler's coordinates, so y = 180 and then 200 lie well below its
    // strip. The drag ends at (200, 200).
    MoveOver(ruler, inPage);
    MoveOver(ruler, inPage + QPoint(0, 20));
    QTest::mouseRelease(ruler, Qt::LeftButton, Qt::NoModifier, inPage + QPoint(0, 20));
    harness.Settle();
    ASSERT_EQ(layer->GetGuideCount(0), 1);
    EXPECT_EQ(layer->GetGuideCount(1), 0);
    int position = 0;
    ASSERT_TRUE(layer->GetGuide(0, 0, position));
    // The drop point is taken from ruler to viewport to paper to spread, since the guide's
    // position is stored in spread coordinates.
    EXPECT_NEAR(position, OnSpread(InView(ruler, inPage + QPoint(0, 20))).y, 750);
    // The press that made the guide and the moves that shifted it must undo together.
    EXPECT_EQ(UndoCount(), 1);
    EXPECT_FALSE(harness.CurrentTool()->IsDragging());
}

TEST_F(RulerViewTest, AltOnTheTopRulerGivesAVerticalGuideAndCropPreviewNone)
{
    // The mouse events below carry NoModifier, so Alt reaches the ruler through the scripted key
    // state alone.
    SetScriptedModifiers(Qt::AltModifier);
    Ruler* ruler = Rulers().GetHorizontalRuler();
    const QPoint press(220, 10);
    QCursor::setPos(ruler->mapToGlobal(press));
    QTest::mousePress(ruler, Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseRelease(ruler, Qt::LeftButton, Qt::NoModifier, press);
    SetScriptedModifiers(std::nullopt);
    EXPECT_EQ(layer->GetGuideCount(1), 1);
    EXPECT_EQ(layer->GetGuideCount(0), 0);

    env.User().Set(u"Settings", u"Crop Preview", 1);
    Ruler* left = Rulers().GetVerticalRuler();
    QCursor::setPos(left->mapToGlobal(QPoint(10, 200)));
    QTest::mousePress(left, Qt::LeftButton, Qt::NoModifier, QPoint(10, 200));
    QTest::mouseRelease(left, Qt::LeftButton, Qt::NoModifier, QPoint(10, 200));
    env.User().Set(u"Settings", u"Crop Preview", 0);
    EXPECT_EQ(layer->GetGuideCount(1), 1) << "no guide while the pages are shown cut";
    // The one step is the Alt guide's; the refused press must not leave an empty step behind.
    EXPECT_EQ(UndoCount(), 1);
}

TEST_F(RulerViewTest, CornerDragPutsTheOriginIntoTheSnapGrid)
{
    RulerMan& corner = Rulers();
    const QPoint grip(22, 22);
    const QPoint drop(120, 150);
    harness.Hints().Clear();
    QTest::mousePress(&corner, Qt::LeftButton, Qt::NoModifier, grip);
    MoveOver(&corner, drop);
    QTest::mouseRelease(&corner, Qt::LeftButton, Qt::NoModifier, drop);
    const CPoint paper = harness.ToPaper(corner.mapToParent(drop));
    // The origin is measured from the page's corner, not the paper's. With the page at paper
    // (1000, 1000), a drop at (1500, 1800) gives (500, 800).
    const CPoint expected(paper.x - corner.GetPageOrigin().x, paper.y - corner.GetPageOrigin().y);
    EXPECT_NEAR(corner.GetOrigin().x, expected.x, 1);
    EXPECT_NEAR(corner.GetOrigin().y, expected.y, 1);
    EXPECT_EQ(harness.Document().GetSnapGrid()->m_origin, corner.GetOrigin());
    EXPECT_EQ(harness.Hints().Count(9), 1);
    EXPECT_TRUE(harness.View().GetXorOverlay().IsEmpty()) << "the cross-hair is left behind";

    // A double click without a selection goes home; locked, nothing moves.
    QTest::mouseDClick(&corner, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(&corner, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(corner.GetOrigin(), CPoint(0, 0));
    EXPECT_EQ(harness.Document().GetSnapGrid()->m_origin, CPoint(0, 0));
    corner.SetLocked(true);
    QTest::mousePress(&corner, Qt::LeftButton, Qt::NoModifier, grip);
    MoveOver(&corner, drop);
    QTest::mouseRelease(&corner, Qt::LeftButton, Qt::NoModifier, drop);
    // The same grip and drop moved the origin earlier, so it is the lock that holds it at zero
    // now.
    EXPECT_EQ(corner.GetOrigin(), CPoint(0, 0));
    corner.SetLocked(false);
}

TEST_F(RulerViewTest, DoubleClickTakesTheOriginToTheSelectionAndBack)
{
    DrawObject* object = harness.Site().Find(u"A");
    ASSERT_NE(object, nullptr);
    harness.View().SelectObject(object, true);
    const CRect bounds = harness.View().GetSelection()->GetBoundsOnSpread(spread, V2DLtGeneral());
    CPoint corner0(bounds.left, bounds.top);
    harness.View().GetTileEngine()->GetSpreadTransform(spread).ApplyTo(static_cast<POINT&>(corner0));
    // The selection's top left corner, taken to the paper and then measured from the page's
    // corner, as the ruler origin is.
    const CPoint target(corner0.x - Rulers().GetPageOrigin().x, corner0.y - Rulers().GetPageOrigin().y);
    QTest::mouseDClick(&Rulers(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(&Rulers(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(Rulers().GetOrigin(), target);
    EXPECT_EQ(harness.Document().GetSnapGrid()->m_origin, target);
    // The origin already sits at the selection, so the same double click now sends it home.
    QTest::mouseDClick(&Rulers(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(&Rulers(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(Rulers().GetOrigin(), CPoint(0, 0));
}

TEST_F(RulerViewTest, ObjectBandFollowsTheSelectionAndMarkerThePointer)
{
    DrawObject* object = harness.Site().Find(u"A");
    ASSERT_NE(object, nullptr);
    harness.View().SelectObject(object, true);
    const CRect bounds = harness.View().GetSelection()->GetBoundsOnSpread(spread, V2DLtGeneral());
    CRect onPaper = bounds;
    harness.View().GetTileEngine()->GetSpreadTransform(spread).ApplyTo(static_cast<RECT&>(onPaper));
    // A transform may swap edges, and the bands are compared as left to right and top to bottom.
    onPaper.NormalizeRect();
    EXPECT_EQ(Rulers().GetHorizontalRuler()->GetBandStart(), onPaper.left);
    EXPECT_EQ(Rulers().GetHorizontalRuler()->GetBandEnd(), onPaper.right);
    EXPECT_EQ(Rulers().GetVerticalRuler()->GetBandStart(), onPaper.top);
    harness.View().ClearSelection(false);
    // An end of 0 stands for no band.
    EXPECT_EQ(Rulers().GetHorizontalRuler()->GetBandEnd(), 0);

    const QPoint at(150, 170);
    harness.MoveTo(harness.ToPaper(at));
    // The marker is in the ruler's own pixels, so the ruler's offset within the viewport is taken
    // off the client position.
    EXPECT_EQ(Rulers().GetHorizontalRuler()->GetMouseMarker(), at.x() - InView(Rulers().GetHorizontalRuler(), QPoint()).x());
    EXPECT_EQ(Rulers().GetVerticalRuler()->GetMouseMarker(), at.y() - InView(Rulers().GetVerticalRuler(), QPoint()).y());
}

namespace {

// Lists the command ids in menu order without the separators; each action carries its id as its
// data.
std::vector<UINT> MenuIds(QMenu& menu)
{
    std::vector<UINT> ids;
    for (QAction* action : menu.actions())
        if (!action->isSeparator())
            ids.push_back(action->data().toUInt());
    return ids;
}

} // namespace

TEST_F(RulerViewTest, TheRulerMenuSetsUnitsLocksAndHides)
{
    // A document whose unit is fixed offers no units.
    harness.Document().SetDocMode(1);
    harness.View().ShowRulerMenu(QPoint(40, 40));
    QMenu* fixed = harness.View().findChild<QMenu*>(QStringLiteral("DornelRulers"));
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(MenuIds(*fixed), (std::vector<UINT>{34003, 34002}));
    // The next menu gets the same object name, and findChild could return this one if it were
    // still a child of the view.
    delete fixed;

    harness.Document().SetDocMode(0);
    harness.Document().SetDefaultUnits(VCUnit::Inches);
    harness.Hints().Clear();
    harness.View().ShowRulerMenu(QPoint(40, 40));
    auto* menu = harness.View().findChild<QMenu*>(QStringLiteral("DornelRulers"));
    ASSERT_NE(menu, nullptr);
    std::vector<UINT> ids;
    QAction* points = nullptr;
    QAction* lock = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        ids.push_back(action->data().toUInt());
        EXPECT_FALSE(action->text().isEmpty());
        EXPECT_GE(CommandIcons::PaintedPixels(action->icon().pixmap(QSize(16, 16)).toImage()), 8)
            << "every item shows its icon: " << action->data().toUInt();
        // A unit's command id is 51000 plus the unit's number.
        if (action->data().toUInt() == 51000 + VCUnit::Points)
            points = action;
        if (action->data().toUInt() == 34003)
            lock = action;
    }
    // The comparison includes the order, so 51001 has to come before 51000 in the menu.
    EXPECT_EQ(ids, (std::vector<UINT>{34003, 34002, 51001, 51000, 51002, 51003, 51004}));
    ASSERT_NE(points, nullptr);
    EXPECT_FALSE(points->isChecked());
    points->trigger();
    EXPECT_EQ(harness.Document().GetDefaultUnits(), VCUnit::Points);
    EXPECT_EQ(harness.Hints().Count(20), 1);
    EXPECT_EQ(Rulers().GetHorizontalRuler()->GetUnitType(), VCUnit::Points);
    ASSERT_NE(lock, nullptr);
    EXPECT_FALSE(lock->isChecked());
    lock->trigger();
    EXPECT_TRUE(Rulers().IsLocked());
    menu->close();

    harness.View().OnRulerMenuCommand(34002);
    EXPECT_FALSE(Rulers().IsShown());
    EXPECT_EQ(harness.View().GetBorderSizes().left, 0);
}

TEST_F(RulerViewTest, TheRulersCommandHidesAndShowsThem)
{
    // Taken before the rulers are hidden, to show at the end that hiding and showing them again
    // leaves the page unshifted.
    const CPoint topLeftPaper = harness.ToPaper(QPoint(RulerMan::kCornerSize, RulerMan::kCornerSize));
    ASSERT_TRUE(harness.View().OnCmdMsg(35311, CN_COMMAND));
    EXPECT_FALSE(Rulers().IsShown());
    EXPECT_FALSE(Rulers().GetHorizontalRuler()->isVisible());
    EXPECT_EQ(harness.View().GetBorderSizes().left, 0);
    ASSERT_TRUE(harness.View().OnCmdMsg(35311, CN_COMMAND));
    EXPECT_TRUE(Rulers().IsShown());
    EXPECT_TRUE(Rulers().GetVerticalRuler()->isVisible());
    EXPECT_EQ(harness.View().GetBorderSizes().top, RulerMan::kCornerSize);
    EXPECT_EQ(harness.ToPaper(QPoint(RulerMan::kCornerSize, RulerMan::kCornerSize)), topLeftPaper)
        << "the page stands where it stood";
}
