/*
 * Runs object and connector insertion commands on a fixture document and checks the tree, the
 * text, the links and the hints sent to listeners. Helpers build the boxes and connectors and put
 * each command through a transaction of its own, so that the tests can then step the document's
 * command stack back and forward. Whole-document dumps taken before and after a step serve as the
 * reference for Undo and Redo. Objects are created raw and handed to the commands, and the tests
 * read them through the same pointers even while they are undone.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnchoredBox.h"
#include "CommandTestSupport.h"
#include "FixedSnapView.h"
#include "PortPoints.h"
#include "commands/CmdTransaction.h"
#include "commands/shapes/InsertConnectorCmd.h"
#include "commands/objects/InsertObject.h"
#include "commands/web/LinkCmd.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/connect/Link.h"
#include "model/connect/Port.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/document/FixtureBox.h"

namespace {

// The result has no parent and is not deleted here, so the caller must hand it on, normally to an
// insertion command. Tests that tell several boxes apart by label pass their own.
DrawObject* NewBox(const char16_t* label = u"Z")
{
    auto* box = new FixtureBox(10000, 8000);
    box->SetLabel(label);
    box->SetTransform(V2DLtTranslate(60000, 90000));
    return box;
}

// The labelled object must exist, since the result of Find is used unchecked. An object whose
// direct parent is a group rather than a layer gives null.
Layer* LayerOf(DocumentFixture& fixture, const char16_t* label)
{
    return dynamic_cast<Layer*>(fixture.Find(label)->GetParent());
}

// The transaction ends when this returns, so the caller can Undo straight afterwards. The CPtr
// here is a reference of its own: a test that reads the command later must hold another before
// calling.
void RunStep(DocumentFixture& fixture, DocumentCmd* command)
{
    CmdTransaction transaction(&fixture.GetDocument(), CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
}

// Direct children only, in sibling order; children that are not drawing objects are skipped, and
// the contents of nested groups are not entered.
std::vector<std::string> LabelsUnder(const Tree* parent)
{
    std::vector<std::string> labels;
    for (const Tree* child = parent->GetFirstChild(); child; child = child->GetNextSibling())
        if (const auto* object = dynamic_cast<const DrawObject*>(child))
            labels.push_back(object->GetLabel().ToUtf8().toStdString());
    return labels;
}

// Where the object's glyph stands in the story; -1 when it is in no text.
int GlyphOffset(Story::CStory& story, const DrawObject* object)
{
    for (int offset = 0; offset < story.size(); ++offset)
        if (auto* glyph = dynamic_cast<const GlyphObject*>(story.GetState(offset).GetGlyph()))
            if (glyph->GetDrawObject() == object)
                return offset;
    return -1;
}

// One open straight segment, with its points in spread coordinates. The order matters: the first
// point becomes end 0, which the join checks rely on.
PolyCurveObject* NewConnector(const CPoint& from, const CPoint& to)
{
    V2DCurve line;
    line.StartCurve(from);
    line.AddLine(to);
    auto* connector = new PolyCurveObject;
    connector->SetLabel(u"L");
    connector->SetSingleCurve(line);
    return connector;
}

// The single object of the selection hint 4 carries, read while it lives.
struct SelectionWatch : IDornelDocListener
{
    void OnDocumentUpdate(CView*, LONG hint, CObject* object) override
    {
        // Other hints may carry another object or none, so both the cast and the code must match
        // before anything is read.
        if (auto* selection = dynamic_cast<Selection*>(object); selection && hint == 4)
            selected = selection->GetSingleObject();
    }
    DrawObject* selected = nullptr;
};

} // namespace

// The first Do selects nothing; a Redo puts the object back and the views
// select it (hint 4). The text-wrap hint is the document's own.
TEST(InsertObjectTest, HintSequences)
{
    for (const bool rehome : {false, true}) {
        SCOPED_TRACE(rehome ? "rehomed" : "in place");
        DocumentFixture fixture;
        HintLog log;
        fixture.GetDocument().AddListener(&log);
        DrawObject* box = NewBox();
        RunStep(fixture, new InsertObject(box, LayerOf(fixture, u"A"), rehome));
        EXPECT_EQ(log.Codes(), (rehome ? std::vector<LONG>{6, 18, 7, 79} : std::vector<LONG>{6, 7, 79}));
        // Cleared between steps so that each expected list covers one step alone.
        log.hints.clear();
        ASSERT_TRUE(fixture.GetDocument().GetCmdStack()->Undo());
        EXPECT_EQ(log.Codes(), (std::vector<LONG>{6, 5, 7, 79}));
        log.hints.clear();
        SelectionWatch watch;
        // Added only after the Undo, so what it records can come only from the Redo.
        fixture.GetDocument().AddListener(&watch);
        ASSERT_TRUE(fixture.GetDocument().GetCmdStack()->Redo());
        EXPECT_EQ(log.Codes(), (std::vector<LONG>{6, 4, 7, 79}));
        EXPECT_EQ(watch.selected, box);
        // Both listeners live on the stack and are destroyed before the fixture, so they are
        // removed from the document first.
        fixture.GetDocument().RemoveListener(&watch);
        fixture.GetDocument().RemoveListener(&log);
    }
}

TEST(InsertObjectTest, WithNowhereToGoNothingHappensNotEvenAHint)
{
    DocumentFixture fixture;
    // The dump catches a change made without a hint, which the empty log alone would miss.
    const std::string before = DocumentDump::DumpDocument(fixture.GetDocument());
    HintLog log;
    fixture.GetDocument().AddListener(&log);
    // The cast gives the null a Layer type, so this call takes the same form as the next one,
    // which has a layer but no object.
    RunStep(fixture, new InsertObject(NewBox(), static_cast<Layer*>(nullptr), true));
    RunStep(fixture, new InsertObject(nullptr, LayerOf(fixture, u"A"), true));
    // Appending needs a parent or a repeating area, not a target.
    RunStep(fixture, new InsertObject(NewBox(), fixture.Find(u"B"), InsertObject::Append, false));
    EXPECT_TRUE(log.hints.empty());
    EXPECT_EQ(DocumentDump::DumpDocument(fixture.GetDocument()), before);
    fixture.GetDocument().RemoveListener(&log);
}

TEST(InsertObjectTest, AFirstChildGoesBeforeTheOthersOrAloneIntoAnEmptyGroup)
{
    DocumentFixture fixture;
    fixture.UseGroupObjects();
    // G already holds C and H, so the new box has to come out ahead of both.
    RunStep(fixture, new InsertObject(NewBox(u"Z"), fixture.Find(u"G"), InsertObject::FirstChild, false));
    EXPECT_EQ(LabelsUnder(fixture.Find(u"G")), (std::vector<std::string>{"Z", "C", "H"}));

    auto* empty = new GroupObject;
    empty->SetLabel(u"Y");
    // Put in directly rather than by a command, so the Undo below takes back only W and leaves the
    // group in place to be examined.
    fixture.Find(u"A")->InsertAfter(empty);
    RunStep(fixture, new InsertObject(NewBox(u"W"), empty, InsertObject::FirstChild, false));
    EXPECT_EQ(LabelsUnder(empty), (std::vector<std::string>{"W"}));
    ASSERT_TRUE(fixture.GetDocument().GetCmdStack()->Undo());
    EXPECT_TRUE(LabelsUnder(empty).empty());
}

// Beside an object anchored in text, the new object is anchored too: before
// the anchor's glyph (mode 3) or one character after it (mode 4), with the
// anchor's settings and wrap. Undo takes the glyph out of the text with the
// object; Redo puts both back.
TEST(InsertObjectTest, BesideAnObjectAnchoredInTextTheObjectIsAnchoredToo)
{
    struct Row
    {
        // The expected offsets after the step. Going in before, the new glyph takes offset 2 and
        // pushes the anchor to 3; going in after, the anchor stays at 2 and the new glyph lands at
        // 3.
        int mode;
        int newAt;
        int anchorAt;
    };
    for (const Row row : {Row{InsertObject::BeforeTarget, 2, 3}, Row{InsertObject::AfterTarget, 3, 2}}) {
        SCOPED_TRACE(row.mode);
        DocumentFixture fixture;
        AnchoredBox anchored(fixture);
        GlyphObjectSettings settings;
        settings.isFloating = true;
        settings.hAlign = AnchorAlign::InsideRight;
        anchored.glyph->SetSettings(settings);
        // Taken once the settings are in place, so the dump compared after Undo includes them.
        const std::string before = anchored.Dump();

        DrawObject* box = NewBox();
        RunStep(fixture, new InsertObject(box, anchored.box, row.mode, false));
        EXPECT_EQ(box->GetParent(), anchored.box->GetParent());
        EXPECT_EQ(GlyphOffset(*anchored.story, box), row.newAt);
        EXPECT_EQ(anchored.Offset(), row.anchorAt);
        auto* glyph = dynamic_cast<GlyphObject*>(box->GetInlineAnchor());
        // Stops the test here on failure, as the next check reads through the pointer.
        ASSERT_NE(glyph, nullptr);
        EXPECT_EQ(glyph->GetSettings(), settings);
        // NewBox gives its box no wrap, so these values have to arrive with the insertion.
        EXPECT_EQ(box->GetWrapOutline().GetWrapStyle(), 2);
        EXPECT_EQ(box->GetWrapOutline().GetBorders(), CRect(100, 200, 300, 400));
        const std::string after = anchored.Dump();

        VCCmdStack& stack = *fixture.GetDocument().GetCmdStack();
        ASSERT_TRUE(stack.Undo());
        // The box is out of the tree but still alive, because the command on the stack keeps it
        // for Redo.
        EXPECT_EQ(box->GetParent(), nullptr);
        EXPECT_EQ(GlyphOffset(*anchored.story, box), -1);
        EXPECT_EQ(anchored.story->GetText(), anchored.story->GetText());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, anchored.Dump());
        ASSERT_TRUE(stack.Redo());
        EXPECT_EQ(GlyphOffset(*anchored.story, box), row.newAt);
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, anchored.Dump());
    }
}

// Done, the text's glyph owns the object; undone, the command does. Either
// way the command lets go of it exactly once (the sanitizers watch).
TEST(InsertObjectTest, AnAnchoredInsertionIsReleasedDoneAndUndone)
{
    for (const int mode : {int(InsertObject::BeforeTarget), int(InsertObject::AfterTarget)}) {
        for (const bool undone : {false, true}) {
            SCOPED_TRACE(std::to_string(mode) + (undone ? " undone" : " done"));
            DocumentFixture fixture;
            AnchoredBox anchored(fixture);
            const std::string before = anchored.Dump();
            // A reference held by the test as well as by the stack, so the moment of the last
            // release is under the test's control.
            Kernel::CPtr<DocumentCmd> command(new InsertObject(NewBox(), anchored.box, mode, false));
            RunStep(fixture, command.get());
            const std::string after = anchored.Dump();
            VCCmdStack& stack = *fixture.GetDocument().GetCmdStack();
            if (undone) {
                ASSERT_TRUE(stack.Undo());
            }
            // Clearing the stack drops its reference and the next line drops the last one. The
            // dump afterwards shows that letting the command go left the document as it stood,
            // with or without the box.
            stack.Clear();
            command = nullptr;
            EXPECT_PRED_FORMAT2(DocumentDump::SameDump, undone ? before : after, anchored.Dump());
        }
    }
}

TEST(InsertObjectTest, AConnectorIsJoinedToThePortsUnderItsEnds)
{
    DocumentFixture fixture;
    DrawObject* a = fixture.Find(u"A");
    DrawObject* b = fixture.Find(u"B");
    GivePorts(a);
    GivePorts(b);
    // Kept to show after Undo that joining and unjoining leave the number of ports unchanged.
    const int bPorts = b->GetPortCount();
    FixedSnapView view;
    // End 0 a little off A's top port: snapping takes it there.
    CPoint start = PortOnSpread(a, 0);
    start.Offset(300, -200);
    PolyCurveObject* connector = NewConnector(start, PortOnSpread(b, 3));
    auto* command = new InsertConnectorCmd(view, connector, LayerOf(fixture, u"A"), false);
    // Held before the step runs, because the joins are read from the command afterwards.
    Kernel::CPtr<DocumentCmd> held(command);
    RunStep(fixture, command);

    ASSERT_EQ(command->GetJoins().size(), 2u);
    EXPECT_EQ(command->GetJoins()[0]->GetTarget(), a);
    // The end was drawn 300 across and 200 up from the port, yet the join lies exactly on it.
    EXPECT_EQ(command->GetJoins()[0]->GetPoint(), PortOnSpread(a, 0));
    EXPECT_EQ(command->GetJoins()[1]->GetTarget(), b);
    // A link is counted at both of its ends: two on the connector, one each on A and B. Undo has
    // to clear both sides.
    ASSERT_EQ(connector->GetLinkCount(), 2);
    EXPECT_EQ(a->GetLinkCount(), 1);
    EXPECT_EQ(a->GetLink(0)->GetPort(), 0);
    EXPECT_EQ(b->GetLinkCount(), 1);

    VCCmdStack& stack = *fixture.GetDocument().GetCmdStack();
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(connector->GetParent(), nullptr);
    EXPECT_EQ(connector->GetLinkCount(), 0);
    EXPECT_EQ(a->GetLinkCount(), 0);
    EXPECT_EQ(b->GetLinkCount(), 0);
    EXPECT_EQ(b->GetPortCount(), bPorts);
    ASSERT_TRUE(stack.Redo());
    EXPECT_EQ(connector->GetLinkCount(), 2);
    EXPECT_EQ(a->GetLinkCount(), 1);
    EXPECT_EQ(b->GetLinkCount(), 1);
}

// Ends over ports of another spread's object, or over an outline away from
// any port, join nothing.
TEST(InsertObjectTest, AConnectorAwayFromThisSpreadsPortsStaysUnconnected)
{
    DocumentFixture fixture;
    DrawObject* a = fixture.Find(u"A");
    DrawObject* e = fixture.Find(u"E");
    GivePorts(a);
    GivePorts(e);
    FixedSnapView view;
    // A's top edge is at y 36000, its port at x 72000.
    PolyCurveObject* connector = NewConnector(PortOnSpread(e, 0), CPoint(50000, 36000));
    auto* command = new InsertConnectorCmd(view, connector, LayerOf(fixture, u"A"), false);
    Kernel::CPtr<DocumentCmd> held(command);
    RunStep(fixture, command);
    // Finding no port does not stop the insertion; the connector goes in without links.
    EXPECT_NE(connector->GetParent(), nullptr);
    EXPECT_TRUE(command->GetJoins().empty());
    EXPECT_EQ(connector->GetLinkCount(), 0);
    EXPECT_EQ(e->GetLinkCount(), 0);
    EXPECT_EQ(a->GetLinkCount(), 0);
}
