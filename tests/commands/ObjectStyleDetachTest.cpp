/*
 * Checks how styles are taken off objects and given back, first with ObjectStyleDetacher directly,
 * then through ObjectStyleDetachCmd and ObStyleCmd. The tests share one styled document, where the
 * ids a style defines decide whether a detach takes it. Results are compared by style pointer, by
 * a string of the labels still styled, and for the detach command also by document dumps.
 */
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands/CmdTransaction.h"
#include "commands/styles/ObStyleCmd.h"
#include "commands/styles/ObjectStyleDetachCmd.h"
#include "commands/styles/ObjectStyleDetacher.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/VCCmdStack.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

namespace {

// The style gets ids only and no attributes, which is enough here because the detacher is asked
// about kinds, not values.
ObStylePtr StyleDefining(std::initializer_list<int> ids)
{
    ObStylePtr style(new ObStyle);
    for (int id : ids)
        style->GetDefinedIds().Add(id);
    return style;
}

// Styles on the group "G" (holding "C" and the group "H" with "D") and on
// "A": C defines a shadow component, H a fill, G the shadow root, A a fill
// and a glow component; D has none.
class StyledFixture : public ::testing::Test
{
protected:
    StyledFixture()
    {
        styles = {{u"C", StyleDefining({402})},
                  {u"H", StyleDefining({1})},
                  {u"G", StyleDefining({401})},
                  {u"A", StyleDefining({1, 476})}};
        for (auto& [label, style] : styles)
            fixture.Find(label)->SetObjectStyle(style.get());
    }

    // Which labelled objects have a style now, in visiting order.
    std::string Styled()
    {
        // With styles left on C and G alone the result is "CG". The order C, D, H, G, A is also
        // that of the detacher's saved list.
        std::string out;
        for (const char16_t* label : {u"C", u"D", u"H", u"G", u"A"}) {
            if (fixture.Find(label)->GetObjectStyle())
                out += QString::fromUtf16(label).toStdString();
        }
        return out;
    }

    void ExpectOwnStyles()
    {
        // Compares addresses, so an equal copy of a style would not pass.
        for (auto& [label, style] : styles)
            EXPECT_EQ(fixture.Find(label)->GetObjectStyle(), style.get());
        EXPECT_EQ(fixture.Find(u"D")->GetObjectStyle(), nullptr);
    }

    DocumentFixture fixture;
    std::map<const char16_t*, ObStylePtr> styles;
};

using ObjectStyleDetacherTest = StyledFixture;
using ObjectStyleCommandTest = StyledFixture;

} // namespace

TEST_F(ObjectStyleDetacherTest, DetachesOnlyStylesDefiningTheKindsAndRestoresEveryObject)
{
    struct Case
    {
        const char* name;
        ObjectStyleDetacher detacher;
        std::string left;
    };
    // A detacher made with false counts every kind, as the second row shows, so the kinds are
    // cleared before the range is set. The range then takes in 402 (C), 401 (G) and 476 (A), but
    // not the 1 that H defines.
    ObjectStyleDetacher effectKinds(false);
    effectKinds.ClearKinds();
    effectKinds.SetKinds(401, 828);
    ObStyleAttBools fills;
    fills.Add(1);
    // The last column lists who keeps a style. One matching id is enough to lose it: for kind 1
    // both H {1} and A {1, 476} are detached, leaving "CG". An empty set matches nothing, so all
    // four styles stay.
    Case cases[] = {
        {"detach all", ObjectStyleDetacher(true), ""},
        {"every kind counts", ObjectStyleDetacher(false), ""},
        {"effects only", effectKinds, "H"},
        {"one kind", ObjectStyleDetacher(1), "CG"},
        {"kind set", ObjectStyleDetacher(fills), "CG"},
        {"no kinds", ObjectStyleDetacher(ObStyleAttBools()), "CHGA"},
    };
    // The rows share one fixture, so a row's Restore must bring back all styles before the next
    // row starts.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        Selection selection = fixture.Select({u"G", u"A"});
        c.detacher.Detach(&selection, true);
        EXPECT_EQ(Styled(), c.left);
        // Children first, selected objects in selection order, null for
        // an object without style.
        const std::vector<ObStylePtr>& saved = c.detacher.GetSavedStyles();
        // Two objects are selected but five are recorded, since G brings in C, D and H. The record
        // also holds styles that were not detached: in the "effects only" row saved[2] is H's
        // style although H still has it.
        ASSERT_EQ(saved.size(), 5u);
        EXPECT_EQ(saved[0], styles[u"C"]);
        EXPECT_EQ(saved[1], nullptr);
        EXPECT_EQ(saved[2], styles[u"H"]);
        EXPECT_EQ(saved[3], styles[u"G"]);
        EXPECT_EQ(saved[4], styles[u"A"]);
        c.detacher.Restore(&selection);
        ExpectOwnStyles();
    }
}

TEST_F(ObjectStyleDetacherTest, ADetachWithoutCaptureKeepsTheFirstRecord)
{
    ObjectStyleDetacher detacher(true);
    Selection selection = fixture.Select({u"G", u"A"});
    detacher.Detach(&selection, true);
    detacher.Restore(&selection);
    // With false nothing new is recorded, so the Restore below has to work from the record of the
    // first Detach. That is the situation of a command that is redone and then undone again.
    detacher.Detach(&selection, false);
    EXPECT_EQ(Styled(), "");
    detacher.Restore(&selection);
    ExpectOwnStyles();

    ObjectStyleDetacher none(true);
    // A null selection is accepted and leaves the record empty.
    none.Detach(nullptr, true);
    EXPECT_TRUE(none.GetSavedStyles().empty());
}

TEST_F(ObjectStyleCommandTest, DetachCommandUndoesAndRedoes)
{
    DornelDoc& doc = fixture.GetDocument();
    const std::string before = DocumentDump::DumpDocument(doc);
    Selection selection = fixture.Select({u"G", u"A"});
    {
        // The inner block closes the transaction before the results and the undo stack are read.
        CmdTransaction transaction(&doc, CString());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ObjectStyleDetachCmd(1)), &selection);
    }
    EXPECT_EQ(Styled(), "CG");
    const std::string after = DocumentDump::DumpDocument(doc);
    // Makes sure the two dumps differ, or the comparisons after Undo and Redo would prove nothing.
    EXPECT_NE(before, after);
    VCCmdStack* stack = doc.GetCmdStack();
    ASSERT_TRUE(stack->Undo());
    ExpectOwnStyles();
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc));
    ASSERT_TRUE(stack->Redo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, DocumentDump::DumpDocument(doc));
}

TEST_F(ObjectStyleCommandTest, StyleCommandSwapsTheOneObjectsStyle)
{
    ObStylePtr fresh = StyleDefining({2});
    DrawObject* a = fixture.Find(u"A");
    Selection one = fixture.Select({u"A"});
    // The command is driven directly, without a transaction, so that what it holds can be looked
    // at between the calls.
    Kernel::CPtr<ObStyleCmd> command(new ObStyleCmd(fresh.get()));
    command->Do(&one);
    EXPECT_EQ(a->GetObjectStyle(), fresh.get());
    // After Do the command holds the style the object had before, so Undo and Redo can be the same
    // exchange again.
    EXPECT_EQ(command->GetStyle(), styles[u"A"].get());
    command->Undo();
    EXPECT_EQ(a->GetObjectStyle(), styles[u"A"].get());
    command->Redo();
    EXPECT_EQ(a->GetObjectStyle(), fresh.get());

    // Null detaches; a not-attachable style counts as null.
    Kernel::CPtr<ObStyleCmd> clear(new ObStyleCmd(nullptr));
    clear->Do(&one);
    EXPECT_EQ(a->GetObjectStyle(), nullptr);
    // The object had the fresh style when this command ran, so Undo goes back to that one and not
    // to the fixture's.
    clear->Undo();
    EXPECT_EQ(a->GetObjectStyle(), fresh.get());
    ObStylePtr noStyle(new ObStyle);
    noStyle->SetNoStyle(true);
    Kernel::CPtr<ObStyleCmd> unattachable(new ObStyleCmd(noStyle.get()));
    unattachable->Do(&one);
    EXPECT_EQ(a->GetObjectStyle(), nullptr);
}

TEST_F(ObjectStyleCommandTest, StyleCommandLeavesZeroOrSeveralObjectsAlone)
{
    ObStylePtr fresh = StyleDefining({2});
    // Tries an empty selection and one of two objects; in this mode the command acts on exactly
    // one.
    for (const std::vector<const char16_t*>& labels :
         {std::vector<const char16_t*>{}, std::vector<const char16_t*>{u"A", u"H"}}) {
        Selection selection = fixture.Select(labels);
        Kernel::CPtr<ObStyleCmd> command(new ObStyleCmd(fresh.get()));
        command->Do(&selection);
        command->Undo();
        command->Redo();
        ExpectOwnStyles();
        // No exchange took place, so the command still holds the style it was made with.
        EXPECT_EQ(command->GetStyle(), fresh.get());
    }
}

// Made for every object, the command gives each selected object the style
// and each its own back on Undo, whatever it had (a style or none).
TEST_F(ObjectStyleCommandTest, StyleCommandForEveryObjectGivesEachTheStyleAndEachItsOwnBack)
{
    ObStylePtr fresh = StyleDefining({2});
    // D had no style, so Undo must return it to null while A and H get their different styles
    // back.
    const std::vector<const char16_t*> labels = {u"A", u"D", u"H"};
    Selection selection = fixture.Select(labels);
    Kernel::CPtr<ObStyleCmd> command(new ObStyleCmd(fresh.get(), ObStyleCmd::EveryObject));
    command->Do(&selection);
    for (const char16_t* label : labels)
        EXPECT_EQ(fixture.Find(label)->GetObjectStyle(), fresh.get());
    // Members of a selected group keep theirs.
    EXPECT_EQ(fixture.Find(u"C")->GetObjectStyle(), styles[u"C"].get());
    command->Undo();
    ExpectOwnStyles();
    command->Redo();
    for (const char16_t* label : labels)
        EXPECT_EQ(fixture.Find(label)->GetObjectStyle(), fresh.get());
    // The second Undo shows that Redo did not lose the objects' own styles.
    command->Undo();
    ExpectOwnStyles();
    EXPECT_EQ(command->GetStyle(), fresh.get());
}
