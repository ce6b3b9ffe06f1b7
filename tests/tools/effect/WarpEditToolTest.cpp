#include <gtest/gtest.h>

#include <QByteArray>
#include <QCursor>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <functional>
#include <string>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/shapes/WarpCmd.h"
#include "document/DornelDoc.h"
#include "model/GoldenImage.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/QuickShape.h"
#include "model/shapes/WarpObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/mesh/CWarpMesh.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/services/KeyState.h"
#include "support/ArchiveBytes.h"
#include "support/view/ViewHarness.h"
#include "tools/SelectTool.h"
#include "settings/AppAttributesMgr.h"
#include "tools/effect/WarpEditTool.h"

namespace {

// A filled square bent through a straight 2 x 2 mesh, selected, with the
// warp-edit tool current at 100 %; snapping off, the history empty.
class WarpEditToolTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        SetScriptedModifiers(Qt::NoModifier);
        spread = harness.Document().GetSpreads().GetAt(0);
        harness.View().SetSnapping(false);
        harness.View().SetZoom(1, 1);
        square = MakeSquare(u"square", 200000, 250000, true);
        harness.View().ScrollTo(Paper(150000, 200000), true);
        Selection selection(&harness.Document(), square);
        Kernel::CPtr<WarpCmd> command(new WarpCmd(WarpCmd::Apply, 0));
        {
            CmdTransaction transaction(&harness.Document(), CString());
            transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command), &selection);
        }
        warp = command->GetWarpObject();
        ASSERT_TRUE(warp);
        warp->CreateMesh(2, 2);
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        harness.View().SelectObject(warp, true);
        harness.UseTool(RUNTIME_CLASS(WarpEditTool));
        harness.View().RedrawAll(true);
        Stack().Clear();
        harness.Settle();
    }
    void TearDown() override { SetScriptedModifiers(std::nullopt); }

    QuickShape* MakeSquare(const char16_t* label, int x, int y, bool filled)
    {
        auto* shape = new QuickShape;
        shape->SetShapeType(0);
        shape->SetSize(CSize(120000, 120000));
        shape->SetTransform(V2DLtGeneral(V2DLtTranslate(x, y)));
        shape->SetLabel(label);
        if (filled) {
            const VorelGDI::CFillSolid fill(0x3080C0u);
            shape->SetBrushFill(&fill);
        } else {
            const VorelGDI::CFillNone none;
            shape->SetBrushFill(&none);
        }
        spread->GetNextLayer()->AppendChild(shape);
        return shape;
    }
    WarpEditTool* Tool() { return dynamic_cast<WarpEditTool*>(harness.CurrentTool()); }
    VCCmdStack& Stack() { return *harness.Document().GetCmdStack(); }
    CPoint Paper(int x, int y)
    {
        POINT point{x, y};
        harness.View().GetSpreadPlacement(spread).ApplyTo(point);
        return CPoint(point.x, point.y);
    }
    QByteArray Bytes()
    {
        return StoredBytes([this](CArchive& ar) { spread->Serialize(ar); });
    }
    // Where a point of the warp's own coordinates is on paper.
    CPoint PaperOf(const V2DDblPoint& object)
    {
        double x = object.x, y = object.y;
        Tool()->GetMeshTransform().ApplyTo(x, y);
        return harness.ToPaper(QPoint(int(std::lround(x)), int(std::lround(y))));
    }
    CPoint Junction(int column, int row) { return PaperOf(Tool()->NodePoint(column, row)); }
    CPoint CurveMiddle(int column, int row, bool alongRow)
    {
        return PaperOf(Tool()->CurvePoint(column, row, alongRow, 0.5));
    }
    CPoint Offset(const CPoint& p, int dx, int dy)
    {
        const QPoint c = harness.ToClient(p);
        return harness.ToPaper(QPoint(c.x() + dx, c.y() + dy));
    }
    void Hover(const CPoint& paper)
    {
        harness.PointerAt(paper);
        harness.MoveTo(paper);
        harness.Settle();
    }
    // Pressed and moved in two steps; released unless told otherwise.
    void Drag(const CPoint& from, const CPoint& to, bool release = true)
    {
        Hover(from);
        harness.QueueMove(to);
        harness.Press(from);
        harness.MoveTo(CPoint((from.x + to.x) / 2, (from.y + to.y) / 2));
        harness.MoveTo(to);
        if (release) {
            harness.Release(to);
            harness.Settle();
        }
    }
    void Click(const CPoint& at)
    {
        Hover(at);
        harness.QueueRelease(at);
        harness.Press(at);
        harness.Settle();
    }
    void Run(UINT id) { Tool()->OnCmdMsg(id, CN_COMMAND); }
    CCmdUI Update(UINT id)
    {
        CCmdUI ui(id);
        ui.DoUpdate(Tool(), true);
        return ui;
    }
    CString NewestStep() { return Stack().GetUndoDescription(0, 100); }

    ViewHarness harness{800, 800};
    Spread* spread = nullptr;
    QuickShape* square = nullptr;
    WarpObject* warp = nullptr;
};

TEST_F(WarpEditToolTest, JunctionDragIsOneStepThatUndoesToTheBytes)
{
    ASSERT_TRUE(Tool());
    const QByteArray before = Bytes();
    const CPoint from = Junction(1, 1);
    const QPoint client = harness.ToClient(from);
    EXPECT_EQ(Tool()->HitTestAt(CPoint(client.x(), client.y()), 0), WarpEditTool::kOverMesh);
    EXPECT_EQ(Tool()->GetHitPart(), VorelGDI::CGDIMeshTool::PartJunction);
    Drag(from, Offset(from, 30, 20));
    ASSERT_EQ(Stack().UndoSize(), 1);
    EXPECT_EQ(NewestStep(), CString(u"Move Mesh Node(s)"));
    const QByteArray after = Bytes();
    EXPECT_NE(after, before);
    const V2DDblPoint moved = Tool()->NodePoint(1, 1);
    const V2DDblPoint corner = Tool()->NodePoint(0, 0);
    EXPECT_GT(moved.x - corner.x, 0);
    Stack().Undo();
    EXPECT_EQ(Bytes(), before);
    Stack().Redo();
    EXPECT_EQ(Bytes(), after);
}

// Escape while a junction is dragged: bytes and history as they were.
TEST_F(WarpEditToolTest, EscapeDuringADragLeavesEverything)
{
    const QByteArray before = Bytes();
    const CPoint from = Junction(1, 1);
    Drag(from, Offset(from, 30, 20), false);
    harness.Key(Qt::Key_Escape);
    harness.Release(Offset(from, 30, 20));
    harness.Settle();
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(Stack().UndoSize(), 0);
}

// Escape with no drag peels one layer at a time: the target, the picked
// junctions, the mesh level, then the selection.
TEST_F(WarpEditToolTest, EscapeRowsPeelOneLayerEach)
{
    Click(CurveMiddle(0, 0, true));
    ASSERT_TRUE(Tool()->HasIntersection());
    harness.Key(Qt::Key_Escape);
    EXPECT_FALSE(Tool()->HasIntersection());
    EXPECT_FALSE(Tool()->IsObjectLevel());
    Click(Junction(1, 1));
    ASSERT_TRUE(Tool()->IsAnyNodesSelected());
    harness.Key(Qt::Key_Escape);
    EXPECT_FALSE(Tool()->IsAnyNodesSelected());
    EXPECT_FALSE(Tool()->IsObjectLevel());
    harness.Key(Qt::Key_Escape);
    EXPECT_TRUE(Tool()->IsObjectLevel());
    EXPECT_EQ(harness.View().GetSelection()->GetCount(), 1);
    harness.Key(Qt::Key_Escape);
    EXPECT_TRUE(harness.View().GetSelection()->IsEmpty());
    EXPECT_EQ(Stack().UndoSize(), 0);
}

// Each node command is one step named by its kind, undone to the bytes.
TEST_F(WarpEditToolTest, NodeCommandsAreOneStepEach)
{
    struct Case
    {
        const char* what;
        bool junction;  // else a target on a curve
        UINT command;
        const char16_t* step;
    };
    const Case cases[] = {{"add", false, 35316, u"Add Mesh Node"},
                          {"delete", true, 35319, u"Delete Mesh Node(s)"},
                          {"sharp", true, 35317, u"Change Node Type"},
                          {"smooth", true, 35322, u"Change Node Type"},
                          {"symmetric", true, 35323, u"Change Node Type"},
                          {"reset", true, 35320, u"Reset Mesh"}};
    for (const Case& c : cases) {
        warp->CreateMesh(2, 2);
        Stack().Clear();
        const QByteArray before = Bytes();
        if (c.junction)
            Click(Junction(1, 1));
        else
            Click(CurveMiddle(0, 0, true));
        ASSERT_EQ(Stack().UndoSize(), 0) << c.what;
        EXPECT_TRUE(Update(c.command).IsEnabled()) << c.what;
        Run(c.command);
        ASSERT_EQ(Stack().UndoSize(), 1) << c.what;
        EXPECT_EQ(NewestStep(), CString(c.step)) << c.what;
        Stack().Undo();
        EXPECT_EQ(Bytes(), before) << c.what;
        harness.Key(Qt::Key_Escape);
        harness.Key(Qt::Key_Escape);
        harness.Key(Qt::Key_Escape);
        if (harness.View().GetSelection()->IsEmpty())
            harness.View().SelectObject(warp, true);
    }
}

// The Delete key takes no copy of its own: after another recorded change
// its step still undoes only itself.
TEST_F(WarpEditToolTest, DeleteKeyAfterACommandUndoesOnlyItself)
{
    Click(Junction(1, 1));
    Run(35317);
    ASSERT_EQ(Stack().UndoSize(), 1);
    const QByteArray sharp = Bytes();
    harness.Key(Qt::Key_Delete);
    ASSERT_EQ(Stack().UndoSize(), 2);
    EXPECT_EQ(NewestStep(), CString(u"Delete Mesh Node(s)"));
    EXPECT_EQ(warp->GetMesh()->GetNet().GetColumns(), 1);
    Stack().Undo();
    EXPECT_EQ(Bytes(), sharp);
}

// A marquee picks junctions but is no step.
TEST_F(WarpEditToolTest, MarqueeIsNotRecorded)
{
    const CPoint inside = Offset(Junction(0, 0), 20, 20);
    Drag(inside, Offset(Junction(1, 1), 10, 10));
    EXPECT_EQ(Stack().UndoSize(), 0);
    EXPECT_EQ(Tool()->GetSelectedNodes(), (std::set<int>{4}));
}

TEST_F(WarpEditToolTest, GridHasTwentyDotsPerCellAtRestAndTenWhileDragging)
{
    EXPECT_EQ(Tool()->GetGridPoints(false).size(), 40u * 40u);
    EXPECT_EQ(Tool()->GetGridPoints(true).size(), 20u * 20u);
    // The mesh bends them: a junction moved moves the dot on it.
    const std::vector<CPoint> straight = Tool()->GetGridPoints(false);
    warp->GetMesh()->GetNet().MoveNode(1, 1, {0.7, 0.6});
    const std::vector<CPoint> bent = Tool()->GetGridPoints(false);
    ASSERT_EQ(bent.size(), straight.size());
    EXPECT_NE(bent[std::size_t(19 * 40 + 19)], straight[std::size_t(19 * 40 + 19)]);
    EXPECT_FALSE(Tool()->IsGridShown());
    Run(35321);
    EXPECT_TRUE(Tool()->IsGridShown());
    EXPECT_EQ(Update(35321).GetCheck(), 1);
}

TEST_F(WarpEditToolTest, HideShowMeshTwiceLeavesTheScreen)
{
    const QImage before = harness.OnScreen();
    Run(35318);
    EXPECT_EQ(Update(35318).GetCheck(), 1);
    const QImage hidden = harness.OnScreen();
    EXPECT_NE(hidden, before);
    Run(35318);
    EXPECT_EQ(Update(35318).GetCheck(), 0);
    EXPECT_EQ(harness.OnScreen(), before);
}

TEST_F(WarpEditToolTest, WarpFillsIsNoStep)
{
    const QByteArray start = Bytes();
    const CPoint from = Junction(1, 1);
    Drag(from, Offset(from, 30, 20));
    ASSERT_EQ(Stack().UndoSize(), 1);
    const bool warps = warp->GetMesh()->GetBitmapWarp();
    Run(35324);
    EXPECT_EQ(warp->GetMesh()->GetBitmapWarp(), !warps);
    EXPECT_EQ(Stack().UndoSize(), 1);
    EXPECT_EQ(Update(35324).GetCheck(), warps ? 0 : 1);
    // Undo takes back the drag before it.
    Stack().Undo();
    EXPECT_NEAR(Tool()->NodePoint(1, 1).x, (Tool()->NodePoint(0, 0).x + Tool()->NodePoint(2, 0).x) / 2, 1);
    (void)start;
}

TEST_F(WarpEditToolTest, HandlesStandOutsideTheBox)
{
    CRect bounds;
    std::array<CRect, 8> handles;
    Tool()->GetObjectHandleRects(bounds, warp, handles, false);
    ASSERT_FALSE(bounds.IsRectEmpty());
    for (const CRect& handle : handles) {
        CRect overlap;
        EXPECT_FALSE(overlap.IntersectRect(handle, bounds)) << handle.left << "," << handle.top;
    }
    EXPECT_LT(handles[0].right, bounds.left);
    EXPECT_GT(handles[4].left, bounds.right);
}

TEST_F(WarpEditToolTest, DisableWarpNeedsOneWarpAlone)
{
    // The tool stays in the view's cache when two objects send the view
    // back to the pointer tool; its command asks the selection anyway.
    WarpEditTool* tool = Tool();
    QuickShape* other = MakeSquare(u"other", 500000, 250000, true);
    harness.View().SelectObject(other, false);
    ASSERT_EQ(harness.View().GetSelection()->GetCount(), 2);
    CCmdUI ui(35232);
    ui.DoUpdate(tool, true);
    EXPECT_FALSE(ui.IsEnabled());
    const QByteArray before = Bytes();
    tool->OnCmdMsg(35232, CN_COMMAND);
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(Stack().UndoSize(), 0);
}

// An unfilled object over the warp lets the mesh take the pointer; a filled
// one keeps it for the pointer tool.
TEST_F(WarpEditToolTest, UnfilledObjectsOverTheWarpPassThePointerOn)
{
    for (bool filled : {false, true}) {
        QuickShape* cover = MakeSquare(filled ? u"filled" : u"unfilled", 200000, 250000, filled);
        harness.View().RedrawAll(true);
        const CPoint at = Offset(Junction(0, 0), 25, 25);
        Hover(at);
        EXPECT_EQ(Tool()->GetDragState() == WarpEditTool::kOverMesh, !filled) << filled;
        cover->Unlink();
        delete cover;
    }
}

// A press released at once is a click: it picks the junction and changes
// nothing. After a drag the screen is what a full repaint shows.
TEST_F(WarpEditToolTest, ClicksChangeNothingAndDragsLeaveNoStalePixels)
{
    const QByteArray before = Bytes();
    Click(Junction(1, 1));
    EXPECT_EQ(Tool()->GetSelectedNodes(), (std::set<int>{4}));
    EXPECT_EQ(Stack().UndoSize(), 0);
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(harness.OnScreen(), harness.Grab());
    const CPoint from = Junction(1, 1);
    Drag(from, Offset(from, -20, 30));
    const QImage screen = harness.OnScreen();
    EXPECT_EQ(screen, harness.Grab());
    Click(CurveMiddle(1, 0, false));
    EXPECT_TRUE(Tool()->HasIntersection());
    EXPECT_EQ(Stack().UndoSize(), 1);
}

// A press held on a junction past the click wait and let go where it began
// changes nothing, on the page or on the screen.
// From the object level too, where the selection's band shows round the
// object, as a click with the pointer leaves it.
TEST_F(WarpEditToolTest, AHeldPressReleasedInPlaceLeavesTheScreenAsARepaint)
{
    for (const bool objectLevel : {false, true}) {
        for (const bool held : {false, true}) {
            SCOPED_TRACE(std::string(objectLevel ? "object level, " : "") + (held ? "held" : "clicked"));
            Tool()->SetObjectLevel(objectLevel, true);
            harness.Settle();
            const QByteArray before = Bytes();
            const CPoint at = Junction(1, 1);
            Hover(at);
            if (!held)
                harness.QueueRelease(at);
            harness.Press(at);
            if (held) {
                harness.Hold(1000);
                harness.Release(at);
            }
            harness.Settle();
            EXPECT_EQ(Stack().UndoSize(), 0);
            EXPECT_EQ(Bytes(), before);
            EXPECT_EQ(harness.OnScreen(), harness.Grab());
        }
    }
}

// The status bar by what the pointer is over: the selection's prefix, the
// part's text, then what Escape would take away.
TEST_F(WarpEditToolTest, StatusTextsFollowTheHitPart)
{
    struct Case
    {
        const char* what;
        std::function<CPoint(WarpEditToolTest&)> at;
        const char16_t* part;
    };
    const Case cases[] = {
        {"junction", [](WarpEditToolTest& t) { return t.Junction(2, 2); }, u"|Click| to select junction."},
        {"curve", [](WarpEditToolTest& t) { return t.CurveMiddle(0, 1, true); }, u"|Drag| to move curve."},
        {"inside", [](WarpEditToolTest& t) { return t.Offset(t.Junction(0, 0), 25, 25); },
         u"|Drag| to marquee select junctions."},
    };
    for (const Case& c : cases) {
        Hover(c.at(*this));
        CString text;
        ASSERT_TRUE(Tool()->GetStatusText(text)) << c.what;
        EXPECT_TRUE(text.ToQString().contains(QString::fromUtf16(c.part))) << c.what << " " << text.ToQString().toStdString();
        EXPECT_FALSE(text.ToQString().contains(u"|Escape|")) << c.what;
    }
    Click(Junction(1, 1));
    Hover(Junction(1, 1));
    CString text;
    ASSERT_TRUE(Tool()->GetStatusText(text));
    EXPECT_TRUE(text.ToQString().endsWith(u" |Escape| to remove selection."));
    // A handle of the picked junction.
    Hover(PaperOf(Tool()->HandlePoint(1, 1, V2DMesh_Net::Right)));
    ASSERT_TRUE(Tool()->GetStatusText(text));
    EXPECT_TRUE(text.ToQString().contains(u"|Drag| to move curve handle."));
    QCursor cursor;
    ASSERT_TRUE(Tool()->GetCursor(cursor));
    EXPECT_EQ(cursor.shape(), Qt::ArrowCursor);
}

// The mesh with a bent junction, one picked junction's handles and the
// grid of dots, over the warped square.
TEST_F(WarpEditToolTest, GoldenMeshWithGrid)
{
    const CPoint from = Junction(1, 1);
    Drag(from, Offset(from, 25, -15));
    Click(Junction(1, 1));
    Run(35321);
    harness.Settle();
    const QPoint a = harness.ToClient(Junction(0, 0)), b = harness.ToClient(Junction(2, 2));
    const QRect area = QRect(a, b).normalized().adjusted(-30, -30, 30, 30);
    ExpectMatchesGolden(harness.Grab().copy(area), "tool-effect-mesh.png");
}

} // namespace

// Convert to Curves on the bar: the bent square becomes a curve of its bent
// outline in the warp's place, in one step that Undo takes back to the
// bytes. Preset Warps and Create Object Style are on the bar, enabled, and
// change nothing.
TEST_F(WarpEditToolTest, ConvertToCurvesKeepsTheBentOutlineInOneStep)
{
    Drag(Junction(1, 1), Offset(Junction(1, 1), 0, 30));
    Drag(Junction(2, 2), Offset(Junction(2, 2), 40, 0));
    Stack().Clear();
    const QByteArray before = Bytes();
    CRect bent = warp->GetBBox(true);
    Selection::GetTransformToAncestor(warp, spread).ApplyTo(static_cast<RECT&>(bent));
    bent.NormalizeRect();

    for (const UINT idle : {34309u, 35315u}) {
        EXPECT_TRUE(Update(idle).IsEnabled()) << idle;
        Run(idle);
        EXPECT_EQ(Stack().UndoSize(), 0) << idle;
        EXPECT_EQ(Bytes(), before) << idle;
    }

    ASSERT_TRUE(Update(35314).IsEnabled());
    Run(35314);
    harness.Settle();
    ASSERT_EQ(Stack().UndoSize(), 1);
    EXPECT_EQ(NewestStep(), CString(u"Convert to Curves"));
    std::vector<PolyCurveObject*> curves;
    for (Tree* node = spread->GetNextLayer()->GetFirstChild(); node; node = node->GetNextSibling()) {
        EXPECT_EQ(dynamic_cast<WarpObject*>(node), nullptr) << "the warp went";
        if (auto* curve = dynamic_cast<PolyCurveObject*>(node))
            curves.push_back(curve);
    }
    ASSERT_EQ(curves.size(), 1u);
    CRect made = curves.front()->GetBBox(true);
    Selection::GetTransformToAncestor(curves.front(), spread).ApplyTo(static_cast<RECT&>(made));
    made.NormalizeRect();
    // The bend stays in the curve: a square would be 120000 across.
    EXPECT_NEAR(made.left, bent.left, 1500);
    EXPECT_NEAR(made.top, bent.top, 1500);
    EXPECT_NEAR(made.right, bent.right, 1500);
    EXPECT_NEAR(made.bottom, bent.bottom, 1500);
    EXPECT_GT(made.Width(), 125000);

    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(Bytes(), before);
}

namespace {

// Pixels in which two frames differ, as "x,y" for the first few.
std::string Differences(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return "sizes differ";
    std::string out;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && ++count <= 6)
                out += std::to_string(x) + "," + std::to_string(y) + " ";
    return count ? std::to_string(count) + " pixels: " + out : std::string();
}

} // namespace

// A thick outline stands half outside the object's box: after a junction
// click or drag, solid or in outline, at 100 % and 300 %, the screen is what
// a full repaint shows, the band just outside the box included.
TEST_F(WarpEditToolTest, AReleaseRedrawsTheOutlineStandingOutsideTheBox)
{
    const VorelGDI::CFillSolid black(0x000000u);
    AppAttributesMgr* attributes = GetAppAttributes();
    ASSERT_TRUE(attributes);
    bool solidBefore = false;
    attributes->Get(CString(u"Solid Drag"), solidBefore);
    for (const bool solid : {false, true})
        for (const int zoom : {1, 3}) {
            SCOPED_TRACE(std::string(solid ? "solid, " : "outline, ") + std::to_string(zoom * 100) + " %");
            attributes->Set(CString(u"Solid Drag"), solid);
            harness.View().SetZoom(zoom, 1);
            harness.View().ScrollTo(Paper(150000, 200000), true);
            harness.UseTool(RUNTIME_CLASS(SelectTool));
            harness.View().SelectObject(warp, true);
            harness.UseTool(RUNTIME_CLASS(WarpEditTool));
            square->SetPenFill(&black);
            const VorelGDI::CLineStyleSolid thick(9000);
            square->SetLineStyle(&thick);
            warp->InvalidateWarp();
            harness.View().RedrawAll(true);
            harness.Settle();
            for (const bool objectLevel : {true, false}) {
                Tool()->SetObjectLevel(objectLevel, true);
                harness.Settle();
                Click(Junction(0, 0));
                EXPECT_EQ(Differences(harness.OnScreen(), harness.Grab()), "") << "click, object level " << objectLevel;
            }
            const CPoint from = Junction(2, 2);
            Drag(from, Offset(from, 25, 20));
            EXPECT_EQ(Differences(harness.OnScreen(), harness.Grab()), "") << "drag out";
            const CPoint back = Junction(2, 2);
            Drag(back, Offset(back, -40, -35));
            EXPECT_EQ(Differences(harness.OnScreen(), harness.Grab()), "") << "drag in";
        }
    attributes->Set(CString(u"Solid Drag"), solidBefore);
}
