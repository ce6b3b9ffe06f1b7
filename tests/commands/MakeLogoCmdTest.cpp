/*
 * Converts drawing objects into logos and checks the structure, position and rotation that result.
 * Each test builds a fixture with group objects turned on, runs MakeLogoCmd through a transaction
 * and reads the new logos from the command itself. Two of the tests also compare text dumps of the
 * whole document, taken before and after the step, with its state after Undo and Redo, so that a
 * change anywhere in the dump is noticed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "commands/CmdTransaction.h"
#include "commands/shapes/MakeLogoCmd.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/logo/LogoObject.h"
#include "model/shapes/GroupObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Fixture : DocumentFixture
{
    Fixture() { UseGroupObjects(); }
};

// Returns the command after its step is done, because the tests ask it for the logos it made and
// whether it owns them.
Kernel::CPtr<MakeLogoCmd> Convert(Fixture& fixture, const std::vector<const char16_t*>& labels)
{
    Kernel::CPtr<MakeLogoCmd> command(new MakeLogoCmd);
    Selection selection = fixture.Select(labels);
    CmdTransaction transaction(&fixture.GetDocument(), CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command.get()), &selection);
    return command;
}

std::string Dump(Fixture& fixture)
{
    return DocumentDump::DumpDocument(fixture.GetDocument());
}

// Lists the direct children in sibling order. Nodes that are not draw objects are skipped, and
// nothing deeper is visited.
std::vector<std::string> LabelsUnder(const Tree* parent)
{
    std::vector<std::string> labels;
    for (const Tree* child = parent->GetFirstChild(); child; child = child->GetNextSibling())
        if (const auto* object = dynamic_cast<const DrawObject*>(child))
            labels.push_back(object->GetLabel().ToUtf8().toStdString());
    return labels;
}

// Turns radians into whole degrees. Rounding is needed because a rotation read back from a
// transform may come out slightly below or above the angle that was set.
int Degrees(const DrawObject& object)
{
    return static_cast<int>(std::lround(object.GetTransform().GetRotation() * 180.0 / kPi));
}

} // namespace

TEST(MakeLogoCmd, ObjectsOnTwoSpreadsMakeOneLogoEachWhereTheFirstStood)
{
    Fixture fixture;
    DrawObject* a = fixture.Find(u"A");
    Tree* layer = a->GetParent();
    const std::string before = Dump(fixture);
    // The labels are deliberately out of order: the first logo must still hold A before B, and E
    // on the other spread gets a logo of its own.
    Kernel::CPtr<MakeLogoCmd> command = Convert(fixture, {u"B", u"E", u"A"});
    ASSERT_EQ(command->GetLogos().size(), 2u);
    LogoObject* first = command->GetLogos()[0];
    LogoObject* second = command->GetLogos()[1];
    EXPECT_EQ(LabelsUnder(first), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(LabelsUnder(second), std::vector<std::string>{"E"});
    EXPECT_EQ(layer->GetFirstChild(), first);
    EXPECT_NE(first->GetSpread(), second->GetSpread());
    EXPECT_EQ(command->GetDescription(0), CString(u"Convert To Logo"));
    EXPECT_FALSE(command->CanClone());

    VCCmdStack* stack = fixture.GetDocument().GetCmdStack();
    const std::string after = Dump(fixture);
    ASSERT_TRUE(stack->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
    // After Undo the logos are out of the document, so the command has to keep them for Redo.
    EXPECT_TRUE(command->OwnsLogos());
    ASSERT_TRUE(stack->Redo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, Dump(fixture));
    EXPECT_EQ(a->GetParent(), first) << "redo gives back the same logo";
}

TEST(MakeLogoCmd, EquallyRotatedObjectsMakeATurnedLogoAroundUprightOnes)
{
    struct Row
    {
        int angles[3];
        int logoAngle;
    };
    // With three equal angles the logo takes the 30 degrees and its members are left with 30 - 30
    // = 0. One different angle keeps the logo at 0, and the members retain 30, 45 and 30.
    for (const Row& row : {Row{{30, 30, 30}, 30}, Row{{30, 45, 30}, 0}}) {
        SCOPED_TRACE(row.logoAngle);
        Fixture fixture;
        const char16_t* labels[3] = {u"A", u"B", u"N"};
        std::vector<CRect> boxes;
        for (int i = 0; i < 3; ++i) {
            DrawObject* object = fixture.Find(labels[i]);
            // The rotation is given in hundredths of a degree, so 30 becomes 3000. The offsets
            // 100000, 200000 and 300000 set the objects apart.
            object->SetTransform(V2DLtRotate(row.angles[i] * 100) + V2DLtTranslate(100000 * (i + 1), 50000));
            boxes.push_back(object->GetWorldBBox());
        }
        Kernel::CPtr<MakeLogoCmd> command = Convert(fixture, {u"A", u"B", u"N"});
        ASSERT_EQ(command->GetLogos().size(), 1u);
        LogoObject* logo = command->GetLogos()[0];
        EXPECT_EQ(Degrees(*logo), row.logoAngle);
        for (int i = 0; i < 3; ++i) {
            DrawObject* member = fixture.Find(labels[i]);
            EXPECT_EQ(member->GetParent(), logo) << i;
            EXPECT_EQ(Degrees(*member), row.angles[i] - row.logoAngle) << i;
            // Members must stay where they were on the page although their transform is now
            // relative to the logo; 2 units are allowed for rounding.
            EXPECT_NEAR(member->GetWorldBBox().left, boxes[i].left, 2) << i;
            EXPECT_NEAR(member->GetWorldBBox().top, boxes[i].top, 2) << i;
        }
    }
}

// A single group becomes a logo with its look and children; the emptied
// group leaves the page, and Undo gives it back whole.
TEST(MakeLogoCmd, AGroupBecomesALogoAndUndoGivesTheGroupBack)
{
    Fixture fixture;
    auto* group = dynamic_cast<GroupObject*>(fixture.Find(u"G"));
    ASSERT_NE(group, nullptr);
    // Gives the group an offset, so that a logo that failed to take over its transform would show
    // in the box comparison.
    group->SetTransform(V2DLtGeneral(V2DLtTranslate(3000, 4000)));
    // The place in the tree is noted beforehand, since the group has no parent once it is
    // converted.
    Tree* previous = group->GetPreviousSibling();
    Tree* parent = group->GetParent();
    const std::vector<std::string> children = LabelsUnder(group);
    const CRect box = group->GetWorldBBox();
    const std::string before = Dump(fixture);

    Kernel::CPtr<MakeLogoCmd> command = Convert(fixture, {u"G"});
    ASSERT_EQ(command->GetLogos().size(), 1u);
    LogoObject* logo = command->GetLogos()[0];
    EXPECT_EQ(logo->GetParent(), parent);
    EXPECT_EQ(logo->GetPreviousSibling(), previous);
    EXPECT_EQ(logo->GetLabel(), CString(u"G"));
    EXPECT_EQ(LabelsUnder(logo), children);
    EXPECT_EQ(logo->GetWorldBBox(), box);
    EXPECT_EQ(group->GetParent(), nullptr) << "the emptied group is out of the tree";
    // The logo took over the label, so a lookup of "G" now finds it and no longer the group.
    EXPECT_EQ(fixture.Find(u"G"), logo);

    VCCmdStack* stack = fixture.GetDocument().GetCmdStack();
    const std::string after = Dump(fixture);
    ASSERT_TRUE(stack->Undo());
    // The same group object is expected back, so it has to stay alive while it is out of the tree.
    EXPECT_EQ(group->GetParent(), parent);
    EXPECT_EQ(LabelsUnder(group), children);
    EXPECT_EQ(logo->GetParent(), nullptr);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
    ASSERT_TRUE(stack->Redo());
    EXPECT_EQ(logo->GetParent(), parent) << "the same logo comes back";
    EXPECT_EQ(group->GetParent(), nullptr);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, Dump(fixture));
}
