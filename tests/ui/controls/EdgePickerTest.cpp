#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QImage>
#include <QMenu>
#include <QTest>

#include <memory>
#include <string>

#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DDblCurve.h"
#include "ui/controls/CPressureProfileWnd.h"
#include "ui/controls/EdgeCtrl.h"
#include "ui/controls/EdgeSelectionButton.h"

namespace {

constexpr int kSide = 120;

// A picker as the owners set it up, at a fixed size so that the picture
// sits at a known place.
std::unique_ptr<EdgeCtrl> MakePicker(int available)
{
    auto picker = std::make_unique<EdgeCtrl>();
    picker->resize(kSide, kSide);
    picker->SetBitmaps(EdgeCtrl::StandardPicture(), EdgeCtrl::StandardMask());
    picker->SetCellRect(CRect(14, 14, 88, 88));
    picker->SetAvailableEdges(available);
    return picker;
}

// The control point over the first pixel of the mask with the colour.
QPoint PointOfColour(const EdgeCtrl& picker, QRgb colour)
{
    const QImage mask = EdgeCtrl::StandardMask();
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if ((mask.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                return QPoint(x - mask.width() / 2 + picker.width() / 2, y - mask.height() / 2 + picker.height() / 2);
    ADD_FAILURE() << "no pixel of that colour";
    return QPoint(-100, -100);
}

int Picked(const EdgeCtrl& picker)
{
    int mask = 0;
    for (int edge = 0; edge < EdgeCtrl::EdgeCount; ++edge)
        if (picker.IsSelected(edge))
            mask |= 1 << edge;
    return mask;
}

} // namespace

// Every region of the mask is found under the mouse and toggles its edges.
TEST(EdgePickerTest, EachRegionPicksItsEdges)
{
    struct Row
    {
        QRgb colour;
        int region;
        int available;
        int picked;
    };
    const Row rows[] = {
        {qRgb(0, 255, 255), 0, 63, 0x01},   {qRgb(128, 0, 128), 1, 63, 0x02}, {qRgb(0, 0, 128), 2, 63, 0x04},
        {qRgb(0, 128, 0), 3, 63, 0x08},     {qRgb(255, 0, 0), 4, 63, 0x03},   {qRgb(0, 255, 0), 5, 63, 0x06},
        {qRgb(255, 255, 0), 6, 63, 0x0C},   {qRgb(0, 0, 255), 7, 63, 0x09},   {qRgb(128, 255, 0), 8, 63, 0x10},
        {qRgb(255, 128, 0), 9, 63, 0x20},   {qRgb(0, 0, 0), 10, 63, 0x3F},
        // The border pages offer the four outer edges only.
        {qRgb(0, 0, 0), 10, 15, 0x0F},      {qRgb(128, 255, 0), 8, 15, 0},    {qRgb(255, 128, 0), 9, 15, 0},
    };
    for (const Row& row : rows) {
        auto picker = MakePicker(row.available);
        const QPoint at = PointOfColour(*picker, row.colour);
        EXPECT_EQ(picker->HitTest(at.x(), at.y()), row.region) << row.region;
        picker->SetSelected(EdgeCtrl::Left, true);
        picker->ClickAt(at, false);
        EXPECT_EQ(Picked(*picker), row.picked) << "region " << row.region << " of " << row.available;
    }
}

// Shift adds to or takes from the picked edges; a click off the picture
// clears them, a Shift-click there keeps them.
TEST(EdgePickerTest, ShiftClicksAndClicksOutside)
{
    auto picker = MakePicker(63);
    const QPoint left = PointOfColour(*picker, qRgb(0, 255, 255));
    const QPoint topLeft = PointOfColour(*picker, qRgb(255, 0, 0));
    picker->ClickAt(left, false);
    EXPECT_EQ(Picked(*picker), 0x01);
    picker->ClickAt(topLeft, true);
    EXPECT_EQ(Picked(*picker), 0x02) << "the corner turns left off and top on";
    picker->ClickAt(left, true);
    EXPECT_EQ(Picked(*picker), 0x03);
    EXPECT_EQ(picker->GetSelectedCount(), 2);

    EXPECT_EQ(picker->HitTest(1, 1), -1);
    picker->ClickAt(QPoint(1, 1), true);
    EXPECT_EQ(Picked(*picker), 0x03);
    picker->ClickAt(QPoint(1, 1), false);
    EXPECT_EQ(Picked(*picker), 0);

    // A white pixel of the picture is off every region.
    picker->ClickAt(left, false);
    picker->ClickAt(QPoint(kSide / 2 - 49 + 1, kSide / 2 - 49 + 1), false);
    EXPECT_EQ(Picked(*picker), 0);
}

// The real mouse: the owner hears the click after the picked edges changed.
TEST(EdgePickerTest, TheOwnerHearsTheClickAfterTheChange)
{
    auto picker = MakePicker(15);
    picker->show();
    int pickedWhenHeard = -1;
    QObject::connect(picker.get(), &QAbstractButton::clicked, [&] { pickedWhenHeard = Picked(*picker); });
    QTest::mouseClick(picker.get(), Qt::LeftButton, Qt::NoModifier, PointOfColour(*picker, qRgb(0, 0, 128)));
    EXPECT_EQ(pickedWhenHeard, 0x04);
    QTest::mouseClick(picker.get(), Qt::LeftButton, Qt::ShiftModifier, PointOfColour(*picker, qRgb(0, 128, 0)));
    EXPECT_EQ(pickedWhenHeard, 0x0C);
}

// Line styles and fills go to the picked edges; a picked edge with a line
// but no fill shows its markers and no line.
TEST(EdgePickerTest, PickedEdgesTakeTheLineAndFill)
{
    auto picker = MakePicker(63);
    picker->SetSelected(EdgeCtrl::Top, true);
    picker->SetSelected(EdgeCtrl::InnerVertical, true);
    const VorelGDI::CLineStyleSolid thick(3 * 750);
    picker->SetSelectedLineStyle(&thick);
    EXPECT_NE(picker->GetLineStyle(EdgeCtrl::Top), &thick) << "a copy is kept";
    ASSERT_NE(picker->GetLineStyle(EdgeCtrl::InnerVertical), nullptr);
    EXPECT_EQ(picker->GetLineStyle(EdgeCtrl::Left), nullptr);
    EXPECT_FALSE(picker->HasFill(EdgeCtrl::Top));

    QImage before(kSide, kSide, QImage::Format_RGB32);
    picker->render(&before);
    const VorelGDI::CFillNone none;
    picker->SetFill(EdgeCtrl::Top, &none);
    EXPECT_FALSE(picker->HasFill(EdgeCtrl::Top));
    const VorelGDI::CFillSolid red(0x0000FF);
    picker->SetSelectedFill(&red);
    EXPECT_TRUE(picker->HasFill(EdgeCtrl::Top));
    QImage after(kSide, kSide, QImage::Format_RGB32);
    picker->render(&after);
    EXPECT_NE(before, after) << "the lines show once they have a fill";
    // The top line runs along the cell's top, 14 pixels into the frame.
    const QRect frame = picker->PictureFrame(picker->rect());
    EXPECT_EQ(after.pixelColor(frame.left() + 50, frame.top() + 14), QColor(255, 0, 0));
    EXPECT_NE(before.pixelColor(frame.left() + 50, frame.top() + 14), QColor(255, 0, 0));

    picker->SetLineStyle(EdgeCtrl::Top, nullptr);
    EXPECT_EQ(picker->GetLineStyle(EdgeCtrl::Top), nullptr);
}

// The button's picture for every edges value, 0 to 16.
TEST(EdgePickerTest, TheButtonShowsThePictureOfItsEdges)
{
    const int expected[17] = {0, 1, 2, 5, 3, 6, 8, 11, 4, 7, 9, 14, 10, 13, 12, 15, 16};
    EdgeSelectionButton button;
    for (int edges = 0; edges <= 16; ++edges) {
        button.SetEdges(edges, 15);
        EXPECT_EQ(button.GetImageIndex(), expected[edges]) << edges;
        EXPECT_FALSE(button.GetImage().isNull()) << edges;
    }
    EXPECT_EQ(EdgeSelectionButton::ImageIndex(200), 16);
}

// The menu's commands, with the owner told of each change.
TEST(EdgePickerTest, TheEdgesMenuChangesTheSides)
{
    EdgeSelectionButton button;
    int notices = 0;
    button.SetNotifyHandler([&](int code) {
        EXPECT_EQ(code, EdgeSelectionButton::kNotifyChanged);
        ++notices;
    });
    int edges = -1;
    int known = -1;
    button.GetEdges(edges, known);
    EXPECT_EQ(edges, 0);
    EXPECT_EQ(known, 0);

    struct Row
    {
        UINT command;
        int edges;
        int known;
    };
    const Row rows[] = {
        {EdgeSelectionButton::CmdLeftEdge, 0x1, 0x1},
        {EdgeSelectionButton::CmdTopEdge, 0x3, 0x3},
        {EdgeSelectionButton::CmdLeftEdge, 0x2, 0x3},
        {EdgeSelectionButton::CmdAllEdges, 0xF, 0xF},
        {EdgeSelectionButton::CmdTopAndBottomEdges, 0xA, 0xA},
        {EdgeSelectionButton::CmdRightEdge, 0xE, 0xE},
        {EdgeSelectionButton::CmdNoEdges, 0, 0xF},
        {EdgeSelectionButton::CmdBottomEdge, 0x8, 0xF},
    };
    for (const Row& row : rows) {
        EXPECT_TRUE(button.OnCommand(row.command));
        button.GetEdges(edges, known);
        EXPECT_EQ(edges, row.edges) << row.command;
        EXPECT_EQ(known, row.known) << row.command;
        EXPECT_EQ(button.GetImageIndex(), EdgeSelectionButton::ImageIndex(row.edges));
    }
    EXPECT_EQ(notices, 8);
    EXPECT_FALSE(button.OnCommand(1));
    EXPECT_EQ(notices, 8);

    // After "Top and Bottom Edges" the left and right items are unchecked.
    button.OnCommand(EdgeSelectionButton::CmdAllEdges);
    button.OnCommand(EdgeSelectionButton::CmdTopAndBottomEdges);
    std::unique_ptr<QMenu> menu(button.CreateMenu(nullptr));
    QStringList texts;
    QList<bool> checked;
    for (QAction* action : menu->actions()) {
        texts << action->text();
        checked << action->isChecked();
    }
    EXPECT_EQ(texts, (QStringList{"Left Edge", "Top Edge", "Right Edge", "Bottom Edge", "", "No Edges",
                                  "Top and Bottom Edges", "All Edges"}));
    EXPECT_EQ(checked, (QList<bool>{false, true, false, true, false, false, false, false}));
    menu->actions().at(7)->trigger();
    button.GetEdges(edges, known);
    EXPECT_EQ(edges, 0xF);
}

namespace {

// The frame is the window less 8 pixels at the top and bottom: a point
// (x, y) of the curve sits at (200 x, 8 + 100 (1 - y)).
struct ProfileEditor
{
    ProfileEditor()
    {
        window.resize(200, 116);
        window.SetChangeHandler([this] { ++changes; });
        window.show();
        window.activateWindow();
        // The focus is there before the first click, so that only the
        // click's own change is heard.
        (void)QTest::qWaitForWindowActive(&window);
        window.setFocus();
        QApplication::processEvents();
    }
    void Send(QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, window.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
    }
    void MoveTo(QPoint at) { Send(QEvent::MouseMove, at, Qt::NoButton); }
    void DragTo(QPoint at) { Send(QEvent::MouseMove, at, Qt::LeftButton); }
    void Press(QPoint at)
    {
        MoveTo(at);
        Send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    }
    void Release(QPoint at) { Send(QEvent::MouseButtonRelease, at, Qt::NoButton); }
    void Key(QEvent::Type type, int key)
    {
        QKeyEvent event(type, key, Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
    }
    V2DDblPoint Node(int index) const { return window.GetCurve()->GetPoint(index); }

    CPressureProfileWnd window;
    int changes = 0;
};

// A curve of three nodes: (0, 0), (0.5, 0.5), (1, 1).
V2DDblCurve ThreeNodes()
{
    V2DDblCurve curve;
    curve.StartCurve({0, 0});
    curve.AddCubic({0, 0}, {0.5, 0.5}, {0.5, 0.5}, 4, 4);
    curve.AddCubic({0.5, 0.5}, {1, 1}, {1, 1}, 4, 1);
    curve.UpdateSmartPoints(true);
    return curve;
}

} // namespace

// Without a curve the flat line along the top shows; the first drag of an
// end node makes a real curve, and an end node moves only up and down.
TEST(EdgePickerTest, ProfileEndNodesMoveOnlyVertically)
{
    ProfileEditor editor;
    EXPECT_EQ(editor.window.GetCurve(), nullptr);
    editor.MoveTo({0, 8});
    EXPECT_TRUE(editor.window.IsOverNode());
    EXPECT_EQ(editor.window.GetHoverIndex(), 0);
    editor.Press({0, 8});
    editor.DragTo({60, 58});
    ASSERT_NE(editor.window.GetCurve(), nullptr);
    EXPECT_EQ(editor.Node(0).x, 0);
    EXPECT_DOUBLE_EQ(editor.Node(0).y, 0.5);
    // Far above or below the window the value stays within 0 and 1.
    editor.DragTo({60, -300});
    EXPECT_DOUBLE_EQ(editor.Node(0).y, 1.0);
    editor.DragTo({60, 500});
    EXPECT_DOUBLE_EQ(editor.Node(0).y, 0.0);
    editor.Release({60, 500});
    EXPECT_EQ(editor.window.GetSelectedIndex(), 0) << "the node stays selected";
}

// An inner node moves both ways but stops at its neighbours' x.
TEST(EdgePickerTest, ProfileInnerNodeStopsAtItsNeighbours)
{
    ProfileEditor editor;
    const V2DDblCurve curve = ThreeNodes();
    editor.window.SetCurve(&curve);
    editor.Press({100, 58});
    ASSERT_EQ(editor.window.GetHoverIndex(), 3);
    editor.DragTo({150, 28});
    EXPECT_DOUBLE_EQ(editor.Node(3).x, 0.75);
    EXPECT_DOUBLE_EQ(editor.Node(3).y, 0.8);
    editor.DragTo({400, 28});
    EXPECT_DOUBLE_EQ(editor.Node(3).x, 1.0);
    editor.DragTo({-50, 28});
    EXPECT_DOUBLE_EQ(editor.Node(3).x, 0.0);
    editor.Release({-50, 28});
    EXPECT_EQ(editor.Node(0).x, 0);
    EXPECT_EQ(editor.Node(6).x, 1);
}

// Hovering: the node test comes first, the lower index of two close nodes
// wins, a range narrower than 0.01 hovers nothing.
TEST(EdgePickerTest, ProfileHoverPrefersNodesAndTheLowerIndex)
{
    ProfileEditor editor;
    V2DDblCurve close;
    close.StartCurve({0, 0});
    close.AddCubic({0, 0}, {0.5, 0.5}, {0.5, 0.5}, 4, 4);
    close.AddCubic({0.51, 0.5}, {0.51, 0.5}, {0.51, 0.5}, 4, 4);
    close.AddCubic({0.51, 0.5}, {1, 1}, {1, 1}, 4, 1);
    close.UpdateSmartPoints(true);
    editor.window.SetCurve(&close);
    editor.MoveTo({101, 58});
    EXPECT_TRUE(editor.window.IsOverNode());
    EXPECT_FALSE(editor.window.IsOverCurve());
    EXPECT_EQ(editor.window.GetHoverIndex(), 3);

    // Along the curve between nodes, the curve itself.
    const V2DDblCurve curve = ThreeNodes();
    editor.window.SetCurve(&curve);
    EXPECT_EQ(editor.window.GetHoverIndex(), -1);
    const QPoint onCurve = editor.window.ToPixel({0.25, 0.25});
    editor.MoveTo(onCurve);
    EXPECT_TRUE(editor.window.IsOverCurve());
    EXPECT_FALSE(editor.window.IsOverNode());
    editor.MoveTo({190, 100});
    EXPECT_FALSE(editor.window.IsOverCurve());
    EXPECT_FALSE(editor.window.IsOverNode());

    editor.window.SetRange(0.5, 0.495);
    editor.MoveTo({100, 58});
    EXPECT_FALSE(editor.window.IsOverNode());
    EXPECT_FALSE(editor.window.IsOverCurve());
}

// Dragging the curve makes a node there, which the drag then moves.
TEST(EdgePickerTest, ProfileDraggingTheCurveMakesANode)
{
    ProfileEditor editor;
    const V2DDblCurve curve = ThreeNodes();
    editor.window.SetCurve(&curve);
    const QPoint onCurve = editor.window.ToPixel({0.25, 0.25});
    editor.Press(onCurve);
    ASSERT_TRUE(editor.window.IsOverCurve());
    editor.DragTo(onCurve);
    EXPECT_TRUE(editor.window.IsOverNode());
    EXPECT_EQ(editor.window.GetSelectedIndex(), 3);
    ASSERT_EQ(editor.window.GetCurve()->GetPointCount(), 10);
    EXPECT_TRUE(editor.window.GetCurve()->IsOnCurve(3));
    EXPECT_NEAR(editor.Node(3).x, 0.25, 0.02);
    editor.DragTo({50, 18});
    EXPECT_DOUBLE_EQ(editor.Node(3).y, 0.9);
    EXPECT_DOUBLE_EQ(editor.Node(3).x, 0.25);
    editor.Release({50, 18});
}

// Keys on the selected node: arrows nudge it (an end node only up and
// down), Delete on release takes an inner node away and never an end.
TEST(EdgePickerTest, ProfileKeysAndDelete)
{
    ProfileEditor editor;
    const V2DDblCurve curve = ThreeNodes();
    editor.window.SetCurve(&curve);
    editor.Press({0, 108});
    editor.Release({0, 108});
    ASSERT_EQ(editor.window.GetSelectedIndex(), 0);
    editor.Key(QEvent::KeyPress, Qt::Key_Right);
    EXPECT_EQ(editor.Node(0).x, 0);
    editor.Key(QEvent::KeyPress, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(editor.Node(0).y, 0.05);
    editor.Key(QEvent::KeyPress, Qt::Key_Down);
    editor.Key(QEvent::KeyPress, Qt::Key_Down);
    EXPECT_DOUBLE_EQ(editor.Node(0).y, 0.0);
    editor.Key(QEvent::KeyPress, Qt::Key_Delete);
    editor.Key(QEvent::KeyRelease, Qt::Key_Delete);
    EXPECT_EQ(editor.window.GetCurve()->GetPointCount(), 7) << "an end node stays";

    editor.Press({100, 58});
    editor.Release({100, 58});
    ASSERT_EQ(editor.window.GetSelectedIndex(), 3);
    editor.Key(QEvent::KeyPress, Qt::Key_Right);
    EXPECT_NEAR(editor.Node(3).x, 0.51, 1e-9);
    editor.Key(QEvent::KeyPress, Qt::Key_Left);
    editor.Key(QEvent::KeyPress, Qt::Key_Left);
    EXPECT_NEAR(editor.Node(3).x, 0.49, 1e-9);
    editor.Key(QEvent::KeyPress, Qt::Key_Delete);
    EXPECT_EQ(editor.window.GetCurve()->GetPointCount(), 7) << "not on the press";
    const int before = editor.changes;
    editor.Key(QEvent::KeyRelease, Qt::Key_Delete);
    EXPECT_EQ(editor.window.GetCurve()->GetPointCount(), 4);
    EXPECT_EQ(editor.window.GetSelectedIndex(), -1);
    EXPECT_EQ(editor.changes, before + 1);
}

// The host hears each drag step, key and selection change; the selected
// node is red only while the window has the focus.
TEST(EdgePickerTest, ProfileTellsTheHostAndShowsTheSelection)
{
    ProfileEditor editor;
    const V2DDblCurve curve = ThreeNodes();
    editor.window.SetCurve(&curve);
    editor.changes = 0;
    editor.Press({100, 58});
    EXPECT_EQ(editor.changes, 1) << "the selection changed";
    editor.DragTo({100, 48});
    editor.DragTo({100, 38});
    EXPECT_EQ(editor.changes, 3);
    editor.Release({100, 38});
    editor.Key(QEvent::KeyPress, Qt::Key_Up);
    EXPECT_EQ(editor.changes, 4);
    editor.Key(QEvent::KeyPress, Qt::Key_A);
    EXPECT_EQ(editor.changes, 4);

    const QPoint node = editor.window.ToPixel(editor.Node(3));
    const auto red = [&] {
        const QColor pixel = editor.window.GetPreviewImage().pixelColor(node.x() + 2, node.y());
        return pixel.red() > 200 && pixel.blue() < 150;
    };
    editor.window.setFocus();
    QApplication::processEvents();
    if (editor.window.hasFocus()) {
        editor.window.UpdatePreview();
        EXPECT_TRUE(red());
    }
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&editor.window, &out);
    EXPECT_EQ(editor.window.GetSelectedIndex(), -1);
    EXPECT_FALSE(red());
}
