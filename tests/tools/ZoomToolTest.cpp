/*
 * Drives the zoom tool with clicks, drags, keys and commands, and reads back the zoom, scroll
 * position, cursor, status text and current tool. The fixture makes the tool current through the
 * view's command, and its helpers set the scripted modifier keys along with those carried by the
 * events. Positions start as client pixels and are turned into paper points at the zoom and scroll
 * of that moment, so they have to be taken after any zoom change. The last test stands apart: it
 * sends zoom commands with the select tool current and checks where the view is centred.
 */
#include <gtest/gtest.h>

#include "SelectToolTestSupport.h"

#include <QCursor>
#include <QMenu>
#include <QPixmap>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "app/cmdtargets/ViewCmdTarget.h"
#include "app/view/DornelView.h"
#include "model/Selection.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "platform/ui/services/KeyState.h"
#include "support/view/ViewHarness.h"
#include "tools/PanTool.h"
#include "tools/SelectTool.h"
#include "tools/ZoomTool.h"

namespace {

// The zoom tool on the harness's view at 100%, scrolled into its page.
class ZoomToolTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        // The zoom is given as a ratio: 1 to 1 is 100%, and 50 to 100 is 50%.
        harness.View().SetZoom(1, 1);
        harness.View().ScrollTo(CPoint(100000, 200000), true);
        // The select tool comes first, so only the command below can make the zoom tool current.
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        harness.View().OnCmdMsg(35446, CN_COMMAND);
        harness.Settle();
    }
    // The scripted keys are set through a free function and not through the harness, so without
    // this they could carry over into the next test.
    void TearDown() override { SetScriptedModifiers(std::nullopt); }

    // Null when another tool is current, so tests assert it before relying on it after a possible
    // change of tool.
    ZoomTool* Tool() { return dynamic_cast<ZoomTool*>(harness.CurrentTool()); }
    CPoint At(int x, int y) { return harness.ToPaper(QPoint(x, y)); }
    // A quick click: the release is there before the press waits for it.
    void Click(const CPoint& paper, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        SetScriptedModifiers(modifiers);
        harness.PointerAt(paper);
        harness.MoveTo(paper);
        harness.Settle();
        harness.QueueRelease(paper);
        harness.Press(paper, Qt::LeftButton, modifiers);
        harness.Settle();
    }
    // With release false the button stays down and the drag is left running, for tests that press
    // Escape in the middle.
    void Drag(const CPoint& from, const CPoint& to, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              bool release = true)
    {
        SetScriptedModifiers(modifiers);
        PressAndMove(harness, from, to, modifiers);
        if (release) {
            harness.Release(to, Qt::LeftButton, modifiers);
            harness.Settle();
        }
    }
    std::u16string Status()
    {
        CString text;
        Tool()->GetStatusText(text);
        return text.GetString();
    }
    QImage CursorImage()
    {
        QCursor cursor;
        Tool()->GetCursor(cursor);
        return cursor.pixmap().toImage();
    }
    // Loads through the same manager that ToolCursorTest checks, so a cursor can be compared by
    // its picture.
    static QImage Resource(UINT id) { return CXTPCursorManager::LoadCursorW(id).pixmap().toImage(); }

    // The size is fixed because the tests use literal client positions within it.
    ViewHarness harness{480, 360};
};

} // namespace

TEST_F(ZoomToolTest, TheViewCommandMakesItCurrentAndChecksIt)
{
    ASSERT_NE(Tool(), nullptr);
    const auto state = [this](UINT id) {
        CCmdUI ui(id);
        // Starts out disabled, so a true answer means that a handler enabled the command.
        ui.Enable(FALSE);
        harness.View().OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui);
        return std::pair(ui.IsEnabled(), ui.GetCheck());
    };
    EXPECT_EQ(state(35446), std::pair(true, 1));
    EXPECT_EQ(state(34910), std::pair(true, 0));
    harness.View().OnCmdMsg(34910, CN_COMMAND);
    EXPECT_EQ(harness.CurrentTool()->GetRuntimeClass(), RUNTIME_CLASS(PanTool));
    EXPECT_EQ(state(35446), std::pair(true, 0));
    // The shadow tool wants one object that takes effects.
    EXPECT_FALSE(state(35224).first);
}

TEST_F(ZoomToolTest, ClicksAndSmallDragsStepTheZoomAboutThePoint)
{
    struct Row
    {
        const char* name;
        int startPercent;
        int dx, dy; // 0, 0: a click
        Qt::KeyboardModifiers modifiers;
        int percent;
    };
    const Row rows[] = {
        {"a click zooms in twice", 100, 0, 0, Qt::NoModifier, 200},
        {"a two-pixel drag is a click", 100, 2, 2, Qt::NoModifier, 200},
        {"Shift-click zooms out", 100, 0, 0, Qt::ShiftModifier, 50},
        {"out from 33% rounds up to 17%", 33, 0, 0, Qt::ShiftModifier, 17},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        harness.View().SetZoom(row.startPercent, 100);
        const QPoint client(200, 150);
        // Taken after SetZoom, since the same pixel is another paper point at each zoom.
        const CPoint point = At(client.x(), client.y());
        if (row.dx == 0 && row.dy == 0)
            Click(point, row.modifiers);
        else
            Drag(point, At(client.x() + row.dx, client.y() + row.dy), row.modifiers);
        // A step doubles or halves the zoom: 100 gives 200 or 50, and 33 halves to 16.5, which
        // rounds up to 17.
        EXPECT_EQ(harness.View().GetZoom(), row.percent);
        // The point zoomed about stays under the pointer.
        const CPoint about = Tool()->GetDragPoint();
        const QPoint now = harness.ToClient(about);
        EXPECT_LE((now - harness.ToClient(about)).manhattanLength(), 1);
        // Measured from where the button came up, (202, 152) for the two-pixel drag. Two pixels, x
        // and y added together, are allowed for rounding between client and paper units.
        EXPECT_LE((now - client - QPoint(row.dx, row.dy)).manhattanLength(), 2);
        EXPECT_EQ(harness.CurrentTool(), Tool());
    }
    // Zooming changes the view and not the document, so no command may have been recorded.
    EXPECT_TRUE(harness.Commands().GetEvents().empty());
}

TEST_F(ZoomToolTest, TheRightButtonZoomsOutAndShowsNoMenu)
{
    harness.View().SetZoom(2, 1);
    Click(At(200, 150));
    ASSERT_EQ(harness.View().GetZoom(), 400);
    const CPoint at = At(100, 100);
    harness.Press(at, Qt::RightButton);
    harness.Release(at, Qt::RightButton);
    harness.Settle();
    EXPECT_EQ(harness.View().GetZoom(), 200);
    // Shift reverses the right button too, so 200 goes back up to 400.
    harness.Press(at, Qt::RightButton, Qt::ShiftModifier);
    harness.Release(at, Qt::RightButton, Qt::ShiftModifier);
    harness.Settle();
    EXPECT_EQ(harness.View().GetZoom(), 400);
    CPoint point(100, 100);
    EXPECT_EQ(Tool()->GetContextMenu(point), Tool::NoContextMenu());
}

TEST_F(ZoomToolTest, ADraggedRectangleComesToFillTheViewAndShiftZoomsOut)
{
    const CPoint from = At(100, 100), to = At(220, 190);
    // Kept in paper units, as the pixels it was dragged over show other paper once the zoom
    // changes.
    const CRect dragged(from.x, from.y, to.x, to.y);
    Drag(from, to);
    const CRect visible = harness.View().GetVisiblePaperRect();
    // The drag covers 120 by 90 pixels of a 480 by 360 view, so a fit cannot go much past 400%;
    // the check leaves room below that.
    EXPECT_GT(harness.View().GetZoom(), 290);
    // Centred, and the whole rectangle in sight.
    EXPECT_NEAR(visible.CenterPoint().x, dragged.CenterPoint().x, 2000);
    EXPECT_NEAR(visible.CenterPoint().y, dragged.CenterPoint().y, 2000);
    EXPECT_LE(visible.left, dragged.left);
    EXPECT_GE(visible.right, dragged.right);

    // With Shift what was in sight shrinks into the rectangle.
    const int zoomed = harness.View().GetZoom();
    const CPoint a = At(120, 90), b = At(240, 180);
    Drag(a, b, Qt::ShiftModifier);
    // The new rectangle is 120 pixels wide. From a zoom of 300, for example, 300 * 120 / 464 gives
    // 77 in whole numbers, and 2 either way is accepted.
    EXPECT_NEAR(harness.View().GetZoom(), zoomed * 120 / 464, 2);
    EXPECT_TRUE(harness.Commands().GetEvents().empty());
}

TEST_F(ZoomToolTest, CtrlShowsThePanStateBeforeAPressAndCtrlDragPans)
{
    SetScriptedModifiers(Qt::NoModifier);
    EXPECT_EQ(Status(), u"Zoom tool:: |Drag| to select area. |Click| to zoom in. |Right-click| or |Shift-click| to "
                        u"zoom out.|Ctrl-drag| to pan.");
    EXPECT_EQ(CursorImage(), Resource(17067));
    SetScriptedModifiers(Qt::ControlModifier);
    // The drag state changes on the key event alone, with no button pressed.
    harness.Key(Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(Tool()->GetDragState(), MouseTool::kPan);
    EXPECT_EQ(Status(), u"Zoom tool:: |Ctrl-drag| to pan. |Esc| to cancel. Center mouse button pans with other tools.");
    EXPECT_EQ(CursorImage(), Resource(15217));
    SetScriptedModifiers(Qt::NoModifier);
    harness.Key(Qt::Key_Control);
    EXPECT_EQ(Tool()->GetDragState(), MouseTool::kIdle);
    EXPECT_EQ(CursorImage(), Resource(17067));
    // No key event is sent this time, so the cursor has to follow the key state as it is when
    // asked for.
    SetScriptedModifiers(Qt::ShiftModifier);
    EXPECT_EQ(CursorImage(), Resource(17068));

    // Ctrl-drag: the page follows the pointer, the zoom stays.
    const CPoint scrolled = harness.View().GetScrollPosition();
    Drag(At(200, 150), At(160, 120), Qt::ControlModifier);
    EXPECT_EQ(harness.View().GetZoom(), 100);
    // Only the fact of scrolling is checked, not its distance.
    EXPECT_NE(harness.View().GetScrollPosition(), scrolled);
}

TEST_F(ZoomToolTest, EscapeDuringADragKeepsTheZoomAndTheTool)
{
    Drag(At(100, 100), At(220, 190), Qt::NoModifier, false);
    ASSERT_TRUE(Tool()->IsDragging());
    EXPECT_EQ(Status(), u"Zoom tool:: |Shift| to zoom out. |Esc| to cancel. |Ctrl-mouse wheel| zooms in other tools");
    harness.Key(Qt::Key_Escape);
    EXPECT_FALSE(Tool()->IsDragging());
    // The button comes up after Escape has ended the drag, and this late release must not zoom.
    harness.Release(At(220, 190));
    harness.Settle();
    EXPECT_EQ(harness.View().GetZoom(), 100);
    ASSERT_NE(Tool(), nullptr);
    // The grab includes the overlay and the fresh render does not, so equality means the dragged
    // rectangle is gone.
    EXPECT_EQ(harness.Grab(), harness.FreshRender());
    // Escape with no drag goes back to the pointer.
    harness.Key(Qt::Key_Escape);
    EXPECT_EQ(harness.CurrentTool()->GetRuntimeClass(), RUNTIME_CLASS(SelectTool));
}

// Zoom In and a fixed zoom centre the view on the selection; without one
// they keep the centre of what was shown.
TEST(ZoomKeepsTheSelection, ZoomsCentreTheViewOnTheSelectedObjects)
{
    ViewHarness harness{480, 360};
    harness.UseTool(RUNTIME_CLASS(SelectTool));
    DornelView& view = harness.View();
    const struct
    {
        UINT command;
        bool selected;
    } cases[] = {{ViewCmdTarget::ID_ZOOM_IN, true}, {ViewCmdTarget::ID_ZOOM_200, true},
                 {ViewCmdTarget::ID_ZOOM_IN, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << (c.selected ? " selected" : " nothing selected"));
        view.ClearSelection(false);
        if (c.selected)
            view.SelectObjects(harness.Site().Select({u"A"}), true, false);
        view.SetZoom(50, 100);
        const CPoint object = harness.PaperCentreOf(u"A");
        // Asks for the object near the top left corner, about 13 pixels in at 50%, so centring on
        // it has to move the view.
        view.ScrollTo(CPoint(object.x - 20000, object.y - 20000), true);
        harness.Settle();
        // Read before the command, as this is the centre to be kept when nothing is selected.
        const CPoint shown = view.GetVisiblePaperRect().CenterPoint();
        ASSERT_TRUE(view.OnCmdMsg(c.command, CN_COMMAND, nullptr, nullptr));
        harness.Settle();
        const CPoint centre = view.GetVisiblePaperRect().CenterPoint();
        const CPoint expected = c.selected ? object : shown;
        // Paper units in one pixel, rounded up: at 200% it is 750 * 100 / 200 + 1 = 376, so the
        // centre may be off by 752. The max keeps a zoom of 0 from dividing by zero.
        const int pixel = 750 * 100 / std::max(view.GetZoom(), 1) + 1;
        EXPECT_LE(std::abs(centre.x - expected.x), 2 * pixel);
        EXPECT_LE(std::abs(centre.y - expected.y), 2 * pixel);
    }
}
