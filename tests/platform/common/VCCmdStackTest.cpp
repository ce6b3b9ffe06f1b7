/*
 * Exercises an undo stack by running small commands that add a number to a Board and log each
 * call. Open and Close bracket a block, AddDo runs a command inside it, and the closed block
 * becomes one step that Undo and Redo move between two lists. The board's value shows whether the
 * right changes were applied, the log shows their order, and the count of live commands shows when
 * the stack lets go of them. Amounts often differ in magnitude, so a wrong sum points to the
 * command that caused it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/common/VCCmd.h"
#include "platform/common/VCCmdStack.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CException.h"

namespace {

// What the test commands act on: a value and a log of what ran.
struct Board
{
    int value = 0;
    std::vector<std::string> log;
    // Raised by the AddCmd constructor and lowered by its destructor, so it tells how many
    // commands something still holds; made only grows.
    int alive = 0;
    int made = 0;
};

// Adds its amount to the board. Mergeable commands fold into one another;
// a nested command is executed through the stack from inside BaseDo.
class AddCmd : public VCCmd
{
public:
    // The command keeps a reference to the board, and its destructor writes to it, so the board
    // has to outlive every command made for it.
    AddCmd(Board& board, int amount, std::string name)
        : m_board(board), m_amount(amount), m_name(std::move(name))
    {
        ++m_board.alive;
        ++m_board.made;
    }
    ~AddCmd() override { --m_board.alive; }

    CString GetDescription(int) const override { return CString(QString::fromStdString(m_name)); }
    bool CanUndo() const override { return m_undoable; }
    bool IsEdit() const override { return m_edit; }
    bool CanMerge(const VCCmd* other) const override
    {
        const auto* add = dynamic_cast<const AddCmd*>(other);
        // Both sides must be mergeable, and a command of another type gives a null cast and is
        // refused.
        return m_mergeable && add && add->m_mergeable;
    }
    bool CanRepeat(CObject*) const override { return m_repeatable; }
    bool CanClone() const override { return m_repeatable; }
    // The copy takes the amount and name only; its flags return to their defaults, so a copy is
    // itself not repeatable. The added quote mark tells it from its model in descriptions.
    VCCmd* CloneForRepeat() const override { return new AddCmd(m_board, m_amount, m_name + "'"); }

    void BaseDo(CObject*) override
    {
        m_board.log.push_back("do " + m_name);
        m_board.value += m_amount;
        if (m_nested) {
            // Runs while the stack is still inside AddDo for this command, so the inner Open and
            // Close nest in the outer block and the sub-command lands behind its parent.
            m_nested->Open(CString());
            m_nested->AddDo(nullptr, Kernel::CPtr<VCCmd>(new AddCmd(m_board, 100, m_name + ".sub")));
            m_nested->Close();
        }
        // Thrown after the value has changed, so the change stays on the board until someone calls
        // Undo.
        if (m_throwAfterChange)
            throw std::runtime_error("failed");
    }
    void Undo() override
    {
        m_board.log.push_back("undo " + m_name);
        m_board.value -= m_amount;
    }
    void Redo() override
    {
        m_board.log.push_back("redo " + m_name);
        m_board.value += m_amount;
    }
    void Merge(VCCmd* other) override
    {
        // Only the amount is taken over, as the other command has already changed the board. With
        // 1 folded into 1, a later Undo takes back 2 at once. The unchecked cast relies on
        // CanMerge having tested the type.
        m_amount += static_cast<AddCmd*>(other)->m_amount;
        m_board.log.push_back("merge into " + m_name);
    }

    bool m_mergeable = false;
    bool m_undoable = true;
    bool m_edit = true;
    bool m_repeatable = false;
    bool m_throwAfterChange = false;
    // Not owned; when set, BaseDo records a sub-command worth 100 through this stack.
    VCCmdStack* m_nested = nullptr;

private:
    Board& m_board;
    int m_amount;
    std::string m_name;
};

class Recorder : public VCCmdNotifyTarget
{
public:
    void OnCmdStackNotify(VCCmdStack*, Event event) override { events.push_back(event); }
    std::vector<Event> events;
};

class CmdStackTest : public ::testing::Test
{
protected:
    Kernel::CPtr<AddCmd> Make(int amount, const std::string& name, bool mergeable = false)
    {
        Kernel::CPtr<AddCmd> command(new AddCmd(board, amount, name));
        command->m_mergeable = mergeable;
        return command;
    }
    // One step of one command.
    void Step(const Kernel::CPtr<AddCmd>& command, const CString& text = CString())
    {
        stack.Open(text);
        stack.AddDo(nullptr, command);
        stack.Close();
    }

    // Declared before the stack and so destroyed after it: commands freed by the stack's
    // destructor still find the board to count themselves out.
    Board board;
    VCCmdStack stack{99};
};

TEST_F(CmdStackTest, StepUndoesNewestFirstAndRedoesInOrder)
{
    stack.Open(CString(u"Two"));
    stack.AddDo(nullptr, Make(1, "a"));
    stack.AddDo(nullptr, Make(2, "b"));
    stack.Close();
    ASSERT_EQ(stack.UndoSize(), 1);
    EXPECT_EQ(stack.GetUndoStepSize(0), 2);
    EXPECT_EQ(stack.GetUndoDescription(0, 25).ToQString(), QString("Two"));

    board.log.clear();
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(board.value, 0);
    EXPECT_EQ(board.log, (std::vector<std::string>{"undo b", "undo a"}));
    EXPECT_EQ(stack.GetRedoDescription(0, 25).ToQString(), QString("Two"));

    board.log.clear();
    ASSERT_TRUE(stack.Redo());
    EXPECT_EQ(board.value, 3);
    EXPECT_EQ(board.log, (std::vector<std::string>{"redo a", "redo b"}));
    EXPECT_FALSE(stack.Redo());
}

TEST_F(CmdStackTest, IndexZeroIsNewestAndANewStepClearsRedo)
{
    Step(Make(1, "a"));
    Step(Make(2, "b"));
    Step(Make(4, "c"));
    // Without a text of its own a step is described by its first command.
    EXPECT_EQ(stack.GetUndoDescription(0, 25).ToQString(), QString("c"));
    EXPECT_EQ(stack.GetUndoDescription(2, 25).ToQString(), QString("a"));
    EXPECT_EQ(stack.GetUndo(3), nullptr);
    EXPECT_FALSE(stack.CanUndo(3));

    // Two undos leave a as the only step done. In the redo list index 0 is b, the step undone last
    // and the next to be redone, with c behind it.
    stack.Undo();
    stack.Undo();
    EXPECT_EQ(stack.GetRedoDescription(0, 25).ToQString(), QString("b"));
    EXPECT_EQ(stack.GetRedoDescription(1, 25).ToQString(), QString("c"));
    EXPECT_TRUE(stack.CanRedo(1));

    Step(Make(8, "d"));
    EXPECT_EQ(stack.RedoSize(), 0);
    // 1 from a plus 8 from d; b and c were taken back before.
    EXPECT_EQ(board.value, 9);
    // The undone commands are gone with the redo list.
    EXPECT_EQ(board.alive, 2);
}

TEST_F(CmdStackTest, SizeLimitFreesTheOldestSteps)
{
    struct Case
    {
        unsigned size;
        int steps;
        int kept;
    };
    // Size, steps run, steps kept. Size 0 keeps nothing, so even the newest command is freed once
    // its block closes.
    for (const Case& c : {Case{3, 5, 3}, Case{1, 2, 1}, Case{0, 2, 0}, Case{99, 120, 99}}) {
        // Outside the inner block, so it outlives the stack and can be checked after the stack is
        // gone.
        Board local;
        {
            VCCmdStack limited(c.size);
            for (int i = 0; i < c.steps; ++i) {
                limited.Open(CString());
                limited.AddDo(nullptr, Kernel::CPtr<VCCmd>(new AddCmd(local, 1, std::to_string(i))));
                limited.Close();
            }
            EXPECT_EQ(limited.UndoSize(), c.kept) << c.size;
            EXPECT_EQ(local.alive, c.kept) << c.size;
            // Commands are named by their number, so the oldest one left tells what was dropped:
            // with size 3 and 5 steps, 0 and 1 go and index 2 is step 2.
            if (c.kept > 0)
                EXPECT_EQ(limited.GetUndoDescription(c.kept - 1, 25).ToQString(),
                          QString::number(c.steps - c.kept));
        }
        EXPECT_EQ(local.alive, 0);
    }
}

TEST_F(CmdStackTest, SetStackSizeTrimsBothListsAtOnce)
{
    for (int i = 0; i < 6; ++i)
        Step(Make(1, std::to_string(i)));
    stack.Undo();
    stack.Undo();
    // Before the call the undo list holds 0 to 3 and the redo list 4 and 5. The limit counts for
    // each list by itself, so 2 and 3 stay beside 4 and 5, and four commands live.
    stack.SetStackSize(2);
    EXPECT_EQ(stack.UndoSize(), 2);
    EXPECT_EQ(stack.RedoSize(), 2);
    EXPECT_EQ(stack.GetUndoDescription(1, 25).ToQString(), QString("2"));
    EXPECT_EQ(board.alive, 4);
}

TEST_F(CmdStackTest, MergesAfterDoWithinABlockAndIntoTheNewestStep)
{
    Step(Make(1, "first", true));
    // Each nudge closes its own block and still folds into first, whose amount grows to 10 while
    // one command stays alive.
    for (int i = 0; i < 9; ++i)
        Step(Make(1, "nudge", true));
    EXPECT_EQ(stack.UndoSize(), 1);
    EXPECT_EQ(board.value, 10);
    EXPECT_EQ(board.alive, 1);

    stack.Open(CString());
    stack.AddDo(nullptr, Make(1, "x", true));
    stack.AddDo(nullptr, Make(1, "y", true));
    EXPECT_EQ(stack.BlockSize(), 1); // y folded into x right after its Do
    stack.Close();
    // x, now alone in its block, folds into the newest step.
    EXPECT_EQ(stack.UndoSize(), 1);

    // One Undo takes back all 12: the ten single steps plus x and y now sit in one command.
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(board.value, 0);
    ASSERT_TRUE(stack.Redo());
    EXPECT_EQ(board.value, 12);
}

TEST_F(CmdStackTest, NoMergeWhenTheCommandIsNoLongerLastOfItsBlock)
{
    Step(Make(1, "first", true));
    auto parent = Make(1, "parent", true);
    // The stack is handed to the command so that it can record a sub-command during its own Do.
    parent->m_nested = &stack;
    Step(parent);
    // The sub-command recorded during the parent's Do follows it.
    EXPECT_EQ(stack.UndoSize(), 2);
    EXPECT_EQ(stack.GetUndoStepSize(0), 2);

    board.log.clear();
    stack.Undo();
    EXPECT_EQ(board.log, (std::vector<std::string>{"undo parent.sub", "undo parent"}));
    // The step had added 1 for the parent and 100 for the sub-command, so undoing it brings 102
    // back to 1.
    EXPECT_EQ(board.value, 1);
}

TEST_F(CmdStackTest, EveryStepMergeUndoAndRedoMovesTheEditVersion)
{
    const long clean = stack.GetEditVersion();
    Step(Make(1, "a", true));
    const long afterFirst = stack.GetEditVersion();
    EXPECT_NE(afterFirst, clean);
    // The merge adds no step but still has to move the version, because the newest step now holds
    // a different amount.
    Step(Make(1, "b", true)); // merged
    const long afterMerge = stack.GetEditVersion();
    EXPECT_NE(afterMerge, afterFirst);
    stack.Undo();
    // Versions belong to states and do not just count up: undoing the only step brings back the
    // value from before it, and redoing brings back the one after the merge.
    EXPECT_EQ(stack.GetEditVersion(), clean);
    stack.Redo();
    EXPECT_EQ(stack.GetEditVersion(), afterMerge);

    // A block that leaves nothing (no edit commands) changes no version.
    auto view = Make(0, "view");
    view->m_edit = false;
    Step(view);
    EXPECT_EQ(stack.GetEditVersion(), afterMerge);
    EXPECT_EQ(stack.UndoSize(), 1);

    // Moves the version although no command ran.
    stack.OnExternalEdit();
    EXPECT_NE(stack.GetEditVersion(), afterMerge);
}

TEST_F(CmdStackTest, AbandonTakesBackOnlyTheInnermostPart)
{
    Step(Make(1, "before"));
    const long version = stack.GetEditVersion();

    stack.Open(CString(u"outer"));
    stack.AddDo(nullptr, Make(10, "outer1"));
    stack.Open(CString(u"inner"));
    stack.AddDo(nullptr, Make(100, "inner1"));
    stack.AddDo(nullptr, Make(1000, "inner2"));
    board.log.clear();
    // Inner commands are undone newest first: 1111 less 1000 less 100 leaves 11, and the outer
    // block with outer1 stays open.
    stack.Abandon();
    EXPECT_EQ(board.log, (std::vector<std::string>{"undo inner2", "undo inner1"}));
    EXPECT_EQ(board.value, 11);
    EXPECT_TRUE(stack.IsOpen());
    stack.Open(CString());
    stack.AddDo(nullptr, Make(20, "inner3"));
    stack.Close(); // joins the outer step
    stack.Close();
    EXPECT_EQ(stack.UndoSize(), 2);
    EXPECT_EQ(stack.GetUndoStepSize(0), 2);
    EXPECT_EQ(stack.GetUndoDescription(0, 25).ToQString(), QString("outer"));
    // Held now: before, outer1 and inner3. The two abandoned commands have been freed.
    EXPECT_EQ(board.alive, 3);

    stack.Open(CString());
    stack.AddDo(nullptr, Make(5, "gone"));
    // With no outer block left, this closes the stack again; 36 returns to 31 and no step is
    // added.
    stack.Abandon();
    EXPECT_FALSE(stack.IsOpen());
    EXPECT_EQ(board.value, 31);
    EXPECT_EQ(stack.UndoSize(), 2);
    EXPECT_NE(stack.GetEditVersion(), version);
    EXPECT_EQ(board.alive, 3);
}

TEST_F(CmdStackTest, InnerMergeStaysInsideItsPart)
{
    stack.Open(CString());
    stack.AddDo(nullptr, Make(1, "outer", true));
    stack.Open(CString());
    stack.AddDo(nullptr, Make(1, "inner", true));
    // Both commands could merge, but the inner Open is a border. Had inner folded into outer,
    // Abandon could not take back the inner part alone.
    EXPECT_EQ(stack.BlockSize(), 2);
    stack.Abandon();
    stack.Close();
    EXPECT_EQ(board.value, 1);
    stack.Undo();
    EXPECT_EQ(board.value, 0);
}

TEST_F(CmdStackTest, ADoThatThrowsStaysInTheBlockForAbandon)
{
    Step(Make(1, "kept", true));
    const long version = stack.GetEditVersion();
    auto failing = Make(5, "failing", true);
    failing->m_throwAfterChange = true;
    stack.Open(CString());
    // The board already stands at 6 when the exception leaves AddDo. The command has to be in the
    // block by then, or Abandon could not undo its 5.
    EXPECT_THROW(stack.AddDo(nullptr, failing), std::runtime_error);
    EXPECT_EQ(stack.BlockSize(), 1);
    stack.Abandon();
    EXPECT_EQ(board.value, 1);
    EXPECT_EQ(stack.GetEditVersion(), version);
    EXPECT_EQ(stack.UndoSize(), 1);
    // Takes the value to 0, which shows that kept still has amount 1 and absorbed nothing from the
    // failed command.
    stack.Undo();
    EXPECT_EQ(board.value, 0);
}

TEST_F(CmdStackTest, AStepThatCannotBeUndoneEndsTheHistory)
{
    Step(Make(1, "a"));
    Step(Make(1, "b"));
    stack.Undo();
    auto lastWord = Make(1, "final");
    lastWord->m_undoable = false;
    stack.Open(CString());
    stack.AddDo(nullptr, Make(1, "c"));
    stack.AddDo(nullptr, lastWord);
    // Drops the test's own handle; otherwise the command would stay alive and the count at the end
    // could not reach 0.
    lastWord = nullptr;
    stack.Close();
    // One command that cannot be undone empties both lists: c from the same block goes too, as do
    // the older a and the undone b.
    EXPECT_EQ(stack.UndoSize(), 0);
    EXPECT_EQ(stack.RedoSize(), 0);
    EXPECT_FALSE(stack.Undo());
    EXPECT_EQ(board.alive, 0);
}

TEST_F(CmdStackTest, RepeatRunsACopyAsAStepOfItsOwn)
{
    auto repeatable = Make(3, "r");
    repeatable->m_repeatable = true;
    Step(repeatable);
    ASSERT_TRUE(stack.CanRepeat(nullptr));
    // Adds a second 3 through the copy made by CloneForRepeat; the original command is not run
    // again.
    ASSERT_TRUE(stack.Repeat(nullptr));
    EXPECT_EQ(board.value, 6);
    EXPECT_EQ(stack.UndoSize(), 2);
    EXPECT_EQ(stack.GetUndoDescription(0, 25).ToQString(), QString("r'"));

    // A newer command that cannot repeat becomes the candidate and refuses.
    Step(Make(1, "plain"));
    EXPECT_FALSE(stack.CanRepeat(nullptr));
    EXPECT_FALSE(stack.Repeat(nullptr));
    EXPECT_EQ(stack.UndoSize(), 3);
}

TEST_F(CmdStackTest, UndoTemporaryTakesBackOnlyATemporaryStep)
{
    Step(Make(1, "a"));
    EXPECT_FALSE(stack.UndoTemporary());
    auto preview = Make(5, "preview");
    preview->SetTemporary(true);
    Step(preview);
    ASSERT_TRUE(stack.UndoTemporary());
    EXPECT_EQ(board.value, 1);
    EXPECT_EQ(stack.UndoSize(), 1);
    // The preview is thrown away, not moved to the redo list, so it cannot be brought back by
    // Redo.
    EXPECT_EQ(stack.RedoSize(), 0);
}

// Many commands leave their text to the step they run in; a step opened
// without a text takes the first text one of its commands has.
TEST_F(CmdStackTest, AStepWithoutTextTakesTheFirstTextAnyOfItsCommandsHas)
{
    stack.Open(CString());
    stack.AddDo(nullptr, Make(1, ""));
    stack.AddDo(nullptr, Make(2, "Set Web Page Properties"));
    stack.AddDo(nullptr, Make(4, "later"));
    stack.Close();
    EXPECT_EQ(stack.GetUndoDescription(0, 25).ToQString(), QString("Set Web Page Properties"));
    ASSERT_TRUE(stack.Undo());
    // The text found for the step goes with it into the redo list.
    EXPECT_EQ(stack.GetRedoDescription(0, 25).ToQString(), QString("Set Web Page Properties"));
    // None with a text: the step has none.
    stack.Open(CString());
    stack.AddDo(nullptr, Make(1, ""));
    stack.Close();
    EXPECT_TRUE(stack.GetUndoDescription(0, 25).IsEmpty());
}

TEST_F(CmdStackTest, MisuseIsRefusedWithoutChange)
{
    // Add needs an open block, and inside one it still refuses a null command; both cases throw.
    EXPECT_THROW(stack.Add(Make(1, "loose")), CInvalidArgException);
    stack.Open(CString());
    EXPECT_THROW(stack.Add(Kernel::CPtr<VCCmd>()), CInvalidArgException);
    stack.AddDo(nullptr, Make(1, "a"));
    EXPECT_FALSE(stack.Undo()); // never while a block is open
    EXPECT_FALSE(stack.CanUndo(0));
    stack.SetDescription(CString(u"named"), false);
    // With false as second argument a text already set stays, so the step ends up as named.
    stack.SetDescription(CString(u"kept?"), false);
    stack.Close();
    stack.Close(); // nothing open: no effect
    EXPECT_EQ(stack.GetUndoDescription(0, 25).ToQString(), QString("named"));
    EXPECT_EQ(stack.UndoSize(), 1);
}

TEST_F(CmdStackTest, CommandsDieInEveryStateWithTheStack)
{
    {
        VCCmdStack local(99);
        for (int i = 0; i < 4; ++i) {
            local.Open(CString());
            local.AddDo(nullptr, Kernel::CPtr<VCCmd>(new AddCmd(board, 1, "x")));
            local.Close();
        }
        local.Undo();
        local.Undo();
        local.Open(CString());
        local.AddDo(nullptr, Kernel::CPtr<VCCmd>(new AddCmd(board, 1, "open")));
        // Two commands in the undo list, two in the redo list and one in a block that is never
        // closed; the destructor has to free all five.
        EXPECT_EQ(board.alive, 5);
    }
    EXPECT_EQ(board.alive, 0);
    EXPECT_EQ(board.made, 5);

    Step(Make(1, "a"));
    stack.Undo();
    // The only command sits in the redo list here, so this shows that Clear empties that list as
    // well.
    stack.Clear();
    EXPECT_EQ(board.alive, 0);
}

TEST_F(CmdStackTest, NotifyTargetsHearEveryChange)
{
    Recorder recorder;
    stack.AddNotifyTarget(&recorder);
    // Registering the same target twice has no further effect: each event below arrives once.
    stack.AddNotifyTarget(&recorder);
    Step(Make(1, "a"));
    stack.Undo();
    stack.Redo();
    stack.Open(CString());
    // An empty block is announced as abandoned too, though opening it is not announced.
    stack.Abandon();
    stack.Clear();
    // The recorder dies at the end of the test while the fixture's stack lives on, so it must be
    // taken off first. The step added afterwards is not heard.
    stack.RemoveNotifyTarget(&recorder);
    Step(Make(1, "b"));
    using E = VCCmdNotifyTarget;
    EXPECT_EQ(recorder.events,
              (std::vector<E::Event>{E::kStepAdded, E::kUndone, E::kRedone, E::kAbandoned, E::kCleared}));
}

} // namespace

namespace {

// Notes whether the stack says it is replaying while the command is undone
// or redone.
class ReplayWatchCmd : public AddCmd
{
public:
    ReplayWatchCmd(Board& board, VCCmdStack& stack) : AddCmd(board, 1, "watch"), m_stack(stack) {}
    void Undo() override
    {
        AddCmd::Undo();
        // Asked while the stack's own Undo call is still running, the only time the answer can be
        // observed as true.
        seen.push_back(m_stack.IsReplaying());
    }
    void Redo() override
    {
        AddCmd::Redo();
        seen.push_back(m_stack.IsReplaying());
    }
    std::vector<bool> seen;

private:
    VCCmdStack& m_stack;
};

} // namespace

TEST_F(CmdStackTest, TheStackSaysItIsReplayingOnlyDuringUndoAndRedo)
{
    Kernel::CPtr<ReplayWatchCmd> command(new ReplayWatchCmd(board, stack));
    stack.Open(CString());
    stack.AddDo(nullptr, command);
    EXPECT_FALSE(stack.IsReplaying());
    stack.Close();
    ASSERT_TRUE(stack.Undo());
    EXPECT_FALSE(stack.IsReplaying());
    ASSERT_TRUE(stack.Redo());
    EXPECT_FALSE(stack.IsReplaying());
    // One entry from Undo and one from Redo; running the command the first time adds none.
    EXPECT_EQ(command->seen, (std::vector<bool>{true, true}));
}

// A command done after its step closed joins the newest step as its first
// command: Undo takes it back last, Redo does it first. It is refused with
// a block open, with no step, and while steps wait to be redone.
TEST_F(CmdStackTest, ACommandDoneLaterJoinsTheNewestStepFirst)
{
    EXPECT_FALSE(stack.AddToNewestStep(Make(5, "early"))) << "no step yet";
    Step(Make(1, "typing"));
    const long version = stack.GetEditVersion();
    // The command is recorded but not run: its log line would be missing, so the test sets the
    // board to 11 itself, 1 from typing and 10 from room.
    ASSERT_TRUE(stack.AddToNewestStep(Make(10, "room")));
    EXPECT_NE(stack.GetEditVersion(), version);
    EXPECT_EQ(stack.UndoSize(), 1);
    EXPECT_EQ(stack.GetUndoStepSize(0), 2);
    board.value = 11;
    board.log.clear();
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(board.log, (std::vector<std::string>{"undo typing", "undo room"}));
    EXPECT_EQ(board.value, 0);
    EXPECT_FALSE(stack.AddToNewestStep(Make(5, "waiting"))) << "a step waits to be redone";
    board.log.clear();
    ASSERT_TRUE(stack.Redo());
    EXPECT_EQ(board.log, (std::vector<std::string>{"redo room", "redo typing"}));
    stack.Open(CString());
    EXPECT_FALSE(stack.AddToNewestStep(Make(5, "open"))) << "a block is open";
    stack.Close();
    // The refused command left the step as it was, and closing the empty block put no new step on
    // top.
    EXPECT_EQ(stack.GetUndoStepSize(0), 2);
}
