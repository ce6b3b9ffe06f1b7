/*
 * Gives a curve frame a new outline through CurveFrameCmd and checks outline, size and placement
 * after doing, undoing and redoing it. The frame stores its curve relative to its own corner, so
 * an outline that starts elsewhere moves the frame as well, and undo has to restore both together.
 * A second test calls the command directly on an object that has no curve and expects the document
 * to stay as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "commands/CmdTransaction.h"
#include "commands/shapes/CurveFrameCmd.h"
#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/Selection.h"
#include "model/text/frames/CurveFrame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/text/CStory.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

namespace {

V2DPolyCurve Box(const CRect& rect)
{
    V2DCurve curve;
    curve.AddRect(rect);
    V2DPolyCurve curves;
    curves.AddCurve(curve);
    return curves;
}

} // namespace

TEST(CurveFrameCmdTest, ACurveFrameTakesTheCurveAndUndoPutsCurveAndPlacementBack)
{
    // Declared before the fixture and therefore destroyed after it: the frame's layout keeps using
    // this provider through a plain pointer.
    Story::FixedMetricsFontProvider fonts;
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    auto* frame = new CurveFrame;
    frame->SetLabel(u"CF");
    frame->SetSize(CSize(60000, 60000));
    // The layout is attached and given its font provider before any text is set, so the text is
    // measured with fixed metrics and not with the fonts of the machine.
    frame->AttachStoryLayout(&doc.GetTextRoot(), nullptr);
    frame->GetFrameLayout()->SetFontProvider(&fonts);
    frame->SetColumnCount(1);
    fixture.Find(u"A")->InsertAfter(frame);
    frame->SetTransform(V2DLtGeneral(V2DLtTranslate(10000, 20000)));
    const V2DPolyCurve original = Box(CRect(0, 0, 60000, 60000));
    frame->SetCurve(&original, false);
    frame->SetText(CString(u"Text in a curve"));

    const std::string before = DocumentDump::DumpDocument(doc);
    Selection selection(&doc, frame);
    {
        CmdTransaction transaction(&doc, CString(u"Curve"));
        transaction.DoSelectionCmd(
            Kernel::CPtr<SelectionCmd>(new CurveFrameCmd(0, Box(CRect(5000, 7000, 25000, 17000)))), &selection);
    }
    const std::string after = DocumentDump::DumpDocument(doc);
    // The outline handed over runs from (5000, 7000) to (25000, 17000). Its corner is added to the
    // placement, 10000 + 5000 = 15000 and 20000 + 7000 = 27000, and the curve is stored from (0,
    // 0) to (20000, 10000), which is also the frame's size.
    auto expectEdited = [&] {
        EXPECT_TRUE(frame->GetTransform().IsEqual(V2DLtTranslate(15000, 27000)));
        EXPECT_EQ(frame->GetCurve(), Box(CRect(0, 0, 20000, 10000)));
        EXPECT_EQ(frame->GetSize(), CSize(20000, 10000));
    };
    expectEdited();
    EXPECT_NE(before, after);
    VCCmdStack* stack = doc.GetCmdStack();
    // Two rounds, because a fault may show only on repetition: a corner added once more on redo
    // would put the frame at (20000, 34000).
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(stack->Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc));
        EXPECT_TRUE(frame->GetTransform().IsEqual(V2DLtTranslate(10000, 20000)));
        EXPECT_EQ(frame->GetCurve(), original);
        // The outline used for drawing is checked apart from the stored curve, since it could be
        // left at the edited shape.
        EXPECT_EQ(frame->GetCurveOutline().GetBBox(), CRect(0, 0, 60000, 60000));
        ASSERT_TRUE(stack->Redo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, DocumentDump::DumpDocument(doc));
        expectEdited();
    }
}

TEST(CurveFrameCmdTest, AnObjectWithoutACurveIsLeftAlone)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    const std::string before = DocumentDump::DumpDocument(doc);
    Selection selection = fixture.Select({u"B"});
    auto* command = new CurveFrameCmd(0, Box(CRect(5000, 7000, 25000, 17000)));
    // The command runs without a transaction here, so this pointer alone keeps it alive.
    Kernel::CPtr<SelectionCmd> held(command);
    // GetCurve hands over a new curve that the caller must delete, hence the unique_ptr; null
    // means that the object has none.
    EXPECT_EQ(std::unique_ptr<V2DPolyCurve>(command->GetCurve(&selection)), nullptr);
    command->Do(&selection);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc));
}
