#include <functional>

#include <gtest/gtest.h>

#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/GroupObjectsCmd.h"
#include "commands/objects/InsertObject.h"
#include "commands/objects/LineStyleSelectionCmd.h"
#include "commands/objects/RotateCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "commands/text/WrapCmd.h"
#include "commands/text/FrameMarginsCmd.h"
#include "commands/objects/SizeItemsCmd.h"
#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/text/frames/Frame.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CWrapShape.h"
#include "CurveHookCmds.h"
#include "support/TestShape.h"
#include "support/document/DocumentFixture.h"

namespace {

// A frame beside "K" on the fixture's third spread, with a wrapping square
// "W" over it and a larger square "R" that does not wrap, to size against.
struct WrapDocument
{
    WrapDocument()
    {
        DrawObject* k = fixture.Find(u"K");
        frame = new Frame;
        frame->SetSize(CSize(300000, 200000));
        frame->AttachStoryLayout(&fixture.GetDocument().GetTextRoot(), nullptr);
        frame->SetColumnCount(1);
        k->InsertAfter(frame);
        wrapping = Square(u"W", 40000, 40000, 20000);
        wrapping->SetWrapOutlineRect(CRect(0, 0, 0, 0), 2, 0);
        frame->InsertAfter(wrapping);
        reference = Square(u"R", 100000, 100000, 60000);
        wrapping->InsertAfter(reference);
        fixture.GetDocument().UpdateAllViews(nullptr, 17, nullptr);
    }

    static TestShape* Square(const char16_t* label, int x, int y, int side)
    {
        auto* shape = new TestShape(VCRect(0, 0, side, side));
        shape->SetLabel(label);
        shape->SetTransform(V2DLtGeneral(1, 0, 0, 1, x, y));
        return shape;
    }

    // The boxes of the frame's wrap shapes, in its own coordinates.
    std::vector<CRect> WrapBoxes() const
    {
        std::vector<CRect> boxes;
        for (const auto& shape : frame->GetWrapShapes())
            boxes.push_back(shape->GetPolyPolygonBBox());
        return boxes;
    }

    void Run(SelectionCmd* command, std::initializer_list<DrawObject*> objects)
    {
        Selection selection(&fixture.GetDocument());
        for (DrawObject* object : objects)
            selection.AddObject(object);
        CmdTransaction transaction(&fixture.GetDocument(), CString());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command), &selection);
    }

    VCCmdStack& Stack() { return *fixture.GetDocument().GetCmdStack(); }

    std::vector<CRect> FreshBoxes()
    {
        fixture.GetDocument().UpdateAllViews(nullptr, 17, nullptr);
        return WrapBoxes();
    }

    // After the step just done, its Undo and its Redo, the wrap is what a
    // fresh recompute gives; Undo gives the wrap from before.
    void ExpectWrapFollowsUndoAndRedo(const std::vector<CRect>& before)
    {
        const std::vector<CRect> after = WrapBoxes();
        EXPECT_EQ(after, FreshBoxes());
        ASSERT_TRUE(Stack().Undo());
        EXPECT_EQ(WrapBoxes(), before);
        EXPECT_EQ(WrapBoxes(), FreshBoxes());
        ASSERT_TRUE(Stack().Redo());
        EXPECT_EQ(WrapBoxes(), after);
        EXPECT_EQ(WrapBoxes(), FreshBoxes());
    }

    DocumentFixture fixture;
    Frame* frame = nullptr;
    TestShape* wrapping = nullptr;
    TestShape* reference = nullptr;
};

} // namespace

// Commands that reshape objects send the text-wrap hint, and the document
// recomputes the wrap: the frame's shape follows the object through Do, Undo
// and Redo.
TEST(TextWrapFollowsCmdTest, SizingAWrappingObjectReshapesTheFramesWrapEachWay)
{
    WrapDocument doc;
    const std::vector<CRect> before = doc.WrapBoxes();
    ASSERT_EQ(before, (std::vector<CRect>{CRect(40000, 40000, 60000, 60000)}));

    doc.Run(new SizeItemsCmd(true, true), {doc.wrapping, doc.reference});
    // Scaled about its own centre to the reference's size.
    const std::vector<CRect> sized{CRect(20000, 20000, 80000, 80000)};
    EXPECT_EQ(doc.WrapBoxes(), sized);

    ASSERT_TRUE(doc.Stack().Undo());
    EXPECT_EQ(doc.WrapBoxes(), before);
    ASSERT_TRUE(doc.Stack().Redo());
    EXPECT_EQ(doc.WrapBoxes(), sized);
}

TEST(TextWrapFollowsCmdTest, TurningAFramesWrapOffAndBackTakesAndGivesItsShapes)
{
    WrapDocument doc;
    ASSERT_EQ(doc.WrapBoxes().size(), 1u);
    doc.Run(new FrameMarginsCmd(1, 14173, false), {doc.frame});
    EXPECT_TRUE(doc.WrapBoxes().empty());
    EXPECT_TRUE(doc.frame->GetFirstColumn()->GetWrapShapes().empty());
    ASSERT_TRUE(doc.Stack().Undo());
    EXPECT_EQ(doc.WrapBoxes().size(), 1u);
    EXPECT_EQ(doc.frame->GetFirstColumn()->GetWrapShapes().size(), 1u);
    ASSERT_TRUE(doc.Stack().Redo());
    EXPECT_TRUE(doc.WrapBoxes().empty());
}

// After Do, Undo and Redo of each object command, the frame's wrap shapes
// are those a fresh recompute gives, so the command sent the wrap hint
// wherever the wrap changed.
TEST(TextWrapFollowsCmdTest, ObjectCommandsLeaveTheWrapOfAFreshRecompute)
{
    struct Row
    {
        const char* name;
        std::function<SelectionCmd*()> make;
        // The wrapping square starts away from the frame.
        bool startAway;
        bool withReference;
        // The square's wrap box stays the same for these.
        bool sameBoxes = false;
    };
    const std::vector<Row> rows = {
        {"a move onto the frame",
         [] { return new TransformSelectionCmd(4, V2DLtTranslate(-400000, 0), true); }, true, false},
        {"a move off the frame", [] { return new TransformSelectionCmd(4, V2DLtTranslate(500000, 0), true); },
         false, false},
        {"a rotation", [] { return new RotateCmd(3000, 8, false); }, false, false},
        {"a flip", [] { return new TransformSelectionCmd(2); }, false, false, true},
        {"a delete", [] { return new DeleteCmd(true); }, false, false},
        {"a group", [] { return new GroupObjectsCmd; }, false, true, true},
        {"a line-width change",
         [] {
             return new LineStyleSelectionCmd(VorelGDI::CLineStyleSolid(9000), nullptr, LineStyleSelectionCmd::Width,
                                              nullptr, true);
         },
         false, false, true},
        {"a wrap-curve edit",
         [] { return new WrapCmd(PolyCurveCmd::MoveNodes, RectCurves(0, 0, 30000, 30000)); }, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WrapDocument doc;
        if (row.startAway) {
            doc.wrapping->SetTransform(V2DLtGeneral(1, 0, 0, 1, 440000, 40000));
            doc.fixture.GetDocument().UpdateAllViews(nullptr, 17, nullptr);
        }
        const std::vector<CRect> before = doc.WrapBoxes();
        if (row.withReference)
            doc.Run(row.make(), {doc.wrapping, doc.reference});
        else
            doc.Run(row.make(), {doc.wrapping});
        if (!row.sameBoxes)
            EXPECT_NE(doc.WrapBoxes(), before) << "the row must change the wrap";
        doc.ExpectWrapFollowsUndoAndRedo(before);
    }
}

// An inserted wrapping object takes its place in the frame's wrap; Undo
// leaves the spread's wrap without it.
TEST(TextWrapFollowsCmdTest, AnInsertionJoinsTheWrapAndUndoLeavesItOut)
{
    WrapDocument doc;
    const std::vector<CRect> before = doc.WrapBoxes();
    TestShape* square = WrapDocument::Square(u"I", 150000, 100000, 30000);
    square->SetWrapOutlineRect(CRect(0, 0, 0, 0), 2, 0);
    {
        CmdTransaction transaction(&doc.fixture.GetDocument(), CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
            new InsertObject(square, dynamic_cast<Layer*>(doc.frame->GetParent()), false)));
    }
    EXPECT_EQ(doc.WrapBoxes().size(), before.size() + 1);
    doc.ExpectWrapFollowsUndoAndRedo(before);
}
