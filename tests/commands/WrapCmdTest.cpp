/*
 * Runs WrapCmd through CmdTransaction on fixture documents and checks the hint codes a listener
 * hears, the wrap curve and clip area left on the object, and the command's description.
 * WrapFixture gives K a known outline, and the tests then step the document's command stack back
 * and forward to compare the states. A transaction has to end before the stack is used, so each
 * one sits in a scope of its own, either Run or a block.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandTestSupport.h"
#include "CurveHookCmds.h"
#include "commands/CmdTransaction.h"
#include "commands/text/WrapCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

namespace {

// K wraps text round its box, cropped to it when asked.
struct WrapFixture : DocumentFixture
{
    // K is changed directly, not by a command, so the first Undo in a test takes back the test's
    // own command and not this preparation.
    explicit WrapFixture(bool crop)
    {
        k = Find(u"K");
        k->SetWrapOutlineRect(CRect(100, 200, 300, 400), 2, 1);
        if (crop)
            k->SetCropToWrap(true);
    }

    // Callers pass a newly made command and never delete it, as the pointer goes straight into a
    // CPtr. The transaction ends when Run returns, so the stack can be used right after the call.
    void Run(WrapCmd* command, std::vector<const char16_t*> labels = {u"K"})
    {
        Selection selection = Select(labels);
        CmdTransaction transaction(&GetDocument(), CString());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command), &selection);
    }

    VCCmdStack& Stack() { return *GetDocument().GetCmdStack(); }

    // Borrowed from the document, so it is valid only as long as the fixture.
    DrawObject* k = nullptr;
};

// This returns a reference, so a test that needs the curve as it was must copy it before running
// the command.
const V2DPolyCurve& WrapCurve(const DrawObject& object)
{
    return object.GetWrapOutline().GetOutline();
}

} // namespace

// The views hear of each change and of the crop that follows it.
TEST(WrapCmdTest, HintSequences)
{
    struct Row
    {
        const char* name;
        // A factory, so that a row's command is made only when the row runs, on that row's own
        // document.
        std::function<WrapCmd*()> make;
        bool crop;
        std::vector<const char16_t*> selection;
        // The same codes are expected from the first run, from Undo and from Redo. A cropped
        // object gives the pair 6, 7 twice for a node edit but once for a pan, and a selection of
        // two objects gives none.
        std::vector<LONG> hints;
    };
    const std::vector<Row> rows = {
        {"node edit", [] { return new WrapCmd(PolyCurveCmd::MoveNodes, RectCurves(0, 0, 10000, 10000)); }, false,
         {u"K"}, {6, 7}},
        {"node edit of a cropped object",
         [] { return new WrapCmd(PolyCurveCmd::MoveNodes, RectCurves(0, 0, 10000, 10000)); }, true, {u"K"},
         {6, 7, 6, 7}},
        {"pan", [] { return new WrapCmd(WrapCmd::PanCurve, RectCurves(0, 0, 10000, 10000), V2DLtTranslate(5, 5)); },
         true, {u"K"}, {6, 7}},
        {"two objects", [] { return new WrapCmd(PolyCurveCmd::MoveNodes, RectCurves(0, 0, 10, 10)); }, false,
         {u"K", u"A"}, {}},
        // A wraps no text: it has no wrap curve to edit or pan.
        {"node edit without a wrap curve",
         [] { return new WrapCmd(PolyCurveCmd::MoveNodes, RectCurves(0, 0, 10, 10)); }, false, {u"A"}, {}},
        {"pan without a wrap curve",
         [] { return new WrapCmd(WrapCmd::PanCurve, RectCurves(0, 0, 10, 10), V2DLtTranslate(5, 5)); }, false,
         {u"A"}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WrapFixture fixture(row.crop);
        // Attached after the fixture has prepared K, so the setup's changes are not in the log.
        HintLog log;
        fixture.GetDocument().AddListener(&log);
        fixture.Run(row.make(), row.selection);
        EXPECT_EQ(log.Codes(), row.hints);
        log.hints.clear();
        // Undo and Redo must succeed even for the rows that announce nothing. The log is cleared
        // before each step, so a comparison sees one step's codes only.
        ASSERT_TRUE(fixture.Stack().Undo());
        EXPECT_EQ(log.Codes(), row.hints);
        log.hints.clear();
        ASSERT_TRUE(fixture.Stack().Redo());
        EXPECT_EQ(log.Codes(), row.hints);
        // The log is declared after the fixture and destroyed before it, so it has to leave the
        // document here.
        fixture.GetDocument().RemoveListener(&log);
    }
}

TEST(WrapCmdTest, ANodeEditOfACroppedObjectAlsoChangesItsCrop)
{
    WrapFixture fixture(true);
    const V2DPolyCurve before = WrapCurve(*fixture.k);
    // With the crop on, the clip area already equals the wrap curve, which is what makes the later
    // comparisons show that it follows the edit.
    ASSERT_TRUE(fixture.k->GetClipArea() == before);
    const V2DPolyCurve edited = RectCurves(0, 0, 40000, 60000);
    fixture.Run(new WrapCmd(PolyCurveCmd::InsertNode, edited));
    EXPECT_TRUE(WrapCurve(*fixture.k) == edited);
    EXPECT_TRUE(fixture.k->IsCustomWrapOutline());
    EXPECT_TRUE(fixture.k->GetClipArea() == edited);
    EXPECT_TRUE(fixture.k->IsClipFromWrap());
    ASSERT_TRUE(fixture.Stack().Undo());
    EXPECT_TRUE(WrapCurve(*fixture.k) == before);
    EXPECT_TRUE(fixture.k->GetClipArea() == before);
}

TEST(WrapCmdTest, AnUncroppedObjectKeepsItsClipArea)
{
    WrapFixture fixture(false);
    // This rectangle differs from both K's outline and the edited curve, so a clip area taken from
    // either would be noticed.
    fixture.k->SetClipArea(RectCurves(10, 10, 500, 500), false);
    fixture.Run(new WrapCmd(PolyCurveCmd::MoveNodes, RectCurves(0, 0, 40000, 60000)));
    EXPECT_TRUE(fixture.k->GetClipArea() == RectCurves(10, 10, 500, 500));
}

// The stored curve goes to the page, back through the move and into the
// object's space again; Undo gives the object its state before, the
// outline no longer custom.
TEST(WrapCmdTest, APanMapsTheStoredCurveBackThroughTheMove)
{
    DocumentFixture fixture;
    DrawObject* b = fixture.Find(u"B");
    b->SetWrapOutlineRect(CRect(0, 0, 0, 0), 2, 0);
    const V2DPolyCurve before = WrapCurve(*b);
    ASSERT_FALSE(b->IsCustomWrapOutline());
    const V2DPolyCurve stored = RectCurves(0, 0, 36000, 72000);
    const V2DLtTranslate move(5000, -3000);
    V2DPolyCurve expected = stored;
    const V2DLtGeneral world = b->GetWorldTransform();
    // The terms apply from left to right. If the world transform were a plain shift, the outer two
    // would cancel and the rectangle would move by (-5000, 3000). With rotation or scaling they do
    // not, so the move cannot simply be subtracted from the curve.
    expected.Transform(world + V2DLtGeneral(move).GetInverse() + world.GetInverse());

    // Taken after B got its outline, so the comparison after Undo covers the pan alone.
    const std::string dumpBefore = DocumentDump::DumpDocument(fixture.GetDocument());
    Selection selection = fixture.Select({u"B"});
    {
        CmdTransaction transaction(&fixture.GetDocument(), CString());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new WrapCmd(WrapCmd::PanCurve, stored, move)),
                                   &selection);
    }
    EXPECT_TRUE(WrapCurve(*b) == expected);
    EXPECT_TRUE(b->IsCustomWrapOutline());
    VCCmdStack& stack = *fixture.GetDocument().GetCmdStack();
    ASSERT_TRUE(stack.Undo());
    EXPECT_TRUE(WrapCurve(*b) == before);
    EXPECT_FALSE(b->IsCustomWrapOutline());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, dumpBefore, DocumentDump::DumpDocument(fixture.GetDocument()));
    ASSERT_TRUE(stack.Redo());
    EXPECT_TRUE(WrapCurve(*b) == expected);
}

TEST(WrapCmdTest, APanHasItsOwnDescription)
{
    // The commands are never run: the text depends on the kind given to the constructor, and no
    // document is needed for it.
    EXPECT_EQ(WrapCmd(WrapCmd::PanCurve, RectCurves(0, 0, 1, 1), V2DLtTranslate(1, 1)).GetDescription(0),
              CString(u"Pan Curve Nodes"));
    EXPECT_EQ(WrapCmd(PolyCurveCmd::MoveNodes, RectCurves(0, 0, 1, 1)).GetDescription(0),
              LoadResString(1659));
}
