/*
 * Checks what selection and document commands answer when a subclass adds next to nothing: their
 * descriptions, run-time classes and refusal to be repeated or cloned. Further tests cover the
 * copy a command keeps of its selection, the hints it sends to the document's listeners, and the
 * conditions for merging two commands. They mostly call the commands directly; only the repeat
 * test runs one through the document's stack.
 */
#include <gtest/gtest.h>

#include "CommandTestSupport.h"
#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/VCCmdStack.h"

namespace {

// Has empty bodies only, so that everything else a test asks of it is answered by the base
// classes.
class PlainDocumentCmd : public DocumentCmd
{
public:
    void Do() override {}
    void Undo() override {}
    void Redo() override {}
};

// Takes over the base's constructors, so it can be made with or without a selection; Do just
// stores the one it is given.
class PlainSelectionCmd : public SelectionCmd
{
public:
    using SelectionCmd::SelectionCmd;
    void Do(Selection* selection) override { SetSelection(*selection); }
};

// Two classes without a run-time class of their own: both answer
// SelectionCmd's, yet are different commands.
template <int N> class MergesWithItsOwnKind : public SelectionCmd
{
public:
    void Do(Selection* selection) override { SetSelection(*selection); }

protected:
    // Agrees to everything, so a refused merge must come from the checks that CanMerge makes
    // itself.
    bool CanMergeWith(const SelectionCmd&) const override { return true; }
};

TEST(CommandBases, DefaultsOfSelectionAndDocumentCommands)
{
    Kernel::CPtr<SelectionCmd> selectionCmd(new PlainSelectionCmd);
    Kernel::CPtr<DocumentCmd> documentCmd(new PlainDocumentCmd);
    EXPECT_EQ(selectionCmd->GetDescription(25).ToQString(), QString("Selection"));
    EXPECT_EQ(documentCmd->GetDescription(25).ToQString(), QString("Insert Object"));
    for (VCCmd* command : {static_cast<VCCmd*>(selectionCmd.get()), static_cast<VCCmd*>(documentCmd.get())}) {
        EXPECT_TRUE(command->IsEdit());
        EXPECT_FALSE(command->IsSelectOnly());
        EXPECT_TRUE(command->CanUndo());
        EXPECT_FALSE(command->CanRepeat(nullptr));
        EXPECT_FALSE(command->CanClone());
        EXPECT_EQ(command->CloneForRepeat(), nullptr);
        // By default a command does not merge even with itself, where class and selection are
        // surely equal.
        EXPECT_FALSE(command->CanMerge(command));
    }
    EXPECT_TRUE(selectionCmd->IsKindOf(RUNTIME_CLASS(SelectionCmd)));
    EXPECT_FALSE(documentCmd->IsKindOf(RUNTIME_CLASS(SelectionCmd)));
    // The class declares no run-time class of its own, so the answer is that of the nearest base
    // that has one.
    EXPECT_EQ(documentCmd->GetRuntimeClass(), RUNTIME_CLASS(Story::CCmd));
    EXPECT_EQ(CRuntimeClass::FromName("SelectionCmd"), RUNTIME_CLASS(SelectionCmd));
    EXPECT_EQ(RUNTIME_CLASS(SelectionCmd)->m_wSchema, 0xFFFFu);
    EXPECT_EQ(RUNTIME_CLASS(SelectionCmd)->GetBaseClass(), RUNTIME_CLASS(Story::CCmd));
}

TEST(CommandBases, RepeatIsRefusedForOurCommands)
{
    DornelDoc doc;
    DrawObject object;
    Selection selection(&doc, &object);
    CmdCounter counter;
    Kernel::CPtr<MoveCmd>(new MoveCmd(counter, 1, 0, false))->Execute(&selection, true);
    // The stack does offer the last command for repeating, but it cannot be repeated, so Repeat
    // answers false and adds no step.
    EXPECT_NE(doc.GetCmdStack()->GetRepeat(), nullptr);
    EXPECT_FALSE(doc.GetCmdStack()->CanRepeat(nullptr));
    EXPECT_FALSE(doc.GetCmdStack()->Repeat(nullptr));
    EXPECT_EQ(doc.GetCmdStack()->UndoSize(), 1);
}

TEST(CommandBases, TheSelectionCopyBelongsToTheCommand)
{
    DornelDoc doc;
    DrawObject first;
    DrawObject second;
    Selection live(&doc, &first);
    PlainSelectionCmd command(live);
    // Not held through a CPtr: the command lives on the stack of the test.
    ASSERT_NE(command.GetSelection(), nullptr);
    EXPECT_NE(command.GetSelection(), &live);
    EXPECT_EQ(command.GetSingleObject(), &first);

    // Changing the live selection does not reach the command's copy, which still counts one object
    // until SetSelection is called again.
    live.AddObject(&second);
    EXPECT_EQ(command.GetSelection()->GetCount(), 1);
    command.SetSelection(live);
    EXPECT_EQ(command.GetSelection()->GetCount(), 2);
    // With two objects selected there is no single one, and the answer is null.
    EXPECT_EQ(command.GetSingleObject(), nullptr);
    // Storing the stored copy again keeps it whole.
    command.SetSelection(*command.GetSelection());
    EXPECT_EQ(*command.GetSelection(), live);
}

TEST(CommandBases, UpdateViewsNeedsASelectionAndTheFlag)
{
    DornelDoc doc;
    HintLog log;
    doc.AddListener(&log);
    DrawObject object;
    Selection given(&doc, &object);

    PlainSelectionCmd empty;
    empty.UpdateViews(6); // neither given nor stored: nothing
    // A selection passed in is enough, even when the command has none stored.
    empty.UpdateViews(39, &given);
    PlainSelectionCmd stored(given);
    stored.UpdateViews(7);
    // The flag silences both forms, with the stored selection and with a given one. Of the five
    // calls in this test only two send a hint.
    stored.SetUpdateViews(false);
    stored.UpdateViews(7);
    stored.UpdateViews(7, &given);
    ASSERT_EQ(log.Codes(), (std::vector<LONG>{39, 7}));
    EXPECT_EQ(log.hints[0].object, &given);
    EXPECT_EQ(log.hints[1].object, stored.GetSelection());
}

TEST(CommandBases, MergingNeedsTheSameClassAndAnEqualSelection)
{
    DornelDoc doc;
    DrawObject first;
    DrawObject second;
    Selection one(&doc, &first);
    Selection two(&doc, &first);
    two.AddObject(&second);
    // The same two objects as in the selection above, added in the other order.
    Selection reversed(&doc, &second);
    reversed.AddObject(&first);

    CmdCounter counter;
    // A null selection gives a command that has none stored. The results used below as temporaries
    // live to the end of their statement, so the plain pointers handed to CanMerge stay valid
    // during the call.
    auto move = [&](const Selection* selection, bool mergeable) {
        Kernel::CPtr<MoveCmd> command(new MoveCmd(counter, 1, 0, mergeable));
        if (selection)
            command->SetSelection(*selection);
        return command;
    };
    Kernel::CPtr<TouchCmd> touch(new TouchCmd);
    touch->SetSelection(two);
    Kernel::CPtr<TouchCmd> otherTouch(new TouchCmd);
    otherTouch->SetSelection(two);

    const auto base = move(&two, true);
    EXPECT_TRUE(base->CanMerge(move(&two, true).get()));
    EXPECT_FALSE(base->CanMerge(move(&reversed, true).get())) << "order matters";
    EXPECT_FALSE(base->CanMerge(move(&one, true).get()));
    EXPECT_FALSE(base->CanMerge(move(nullptr, true).get()));
    EXPECT_FALSE(base->CanMerge(move(&two, false).get()));
    // A missing selection prevents merging from either side, for the command that stays as well as
    // for the one that would be merged in.
    EXPECT_FALSE(move(nullptr, true)->CanMerge(base.get()));
    EXPECT_FALSE(base->CanMerge(touch.get()));
    EXPECT_TRUE(touch->CanMerge(otherTouch.get()));
    Kernel::CPtr<SelectionCmd> kind1(new MergesWithItsOwnKind<1>);
    Kernel::CPtr<SelectionCmd> kind1b(new MergesWithItsOwnKind<1>);
    Kernel::CPtr<SelectionCmd> kind2(new MergesWithItsOwnKind<2>);
    for (SelectionCmd* command : {kind1.get(), kind1b.get(), kind2.get()})
        command->SetSelection(two);
    EXPECT_TRUE(kind1->CanMerge(kind1b.get()));
    // Both answer the same run-time class and hold equal selections, so only the C++ type can tell
    // them apart.
    EXPECT_FALSE(kind1->CanMerge(kind2.get()));

    // Holds the same objects in the same order; the object level flag alone makes the selections
    // unequal and stops the merge.
    Selection flagged(two);
    flagged.SetObjectLevel(true);
    otherTouch->SetSelection(flagged);
    EXPECT_FALSE(touch->CanMerge(otherTouch.get()));
}

} // namespace
