/*
 * Drives the document's command stack, mostly through transactions, with commands that move two
 * objects sideways and count how many of them are alive. Each test gets a new document; most then
 * run a few moves and compare the objects' offsets, the number of undo steps and the stack's edit
 * version. Together they pin down when moves merge, what is rolled back after an exception or an
 * abandoned transaction, how nested transactions join, and when commands are freed. A recording
 * transaction holds the document's lock while it is open, which a second thread is used to check.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "CommandTestSupport.h"
#include "commands/CmdTransaction.h"
#include "commands/DocumentCmd.h"
#include "commands/DornelCmdStack.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/mfc/CException.h"

namespace {

// A document command that counts on a value of the test's.
class CountCmd : public DocumentCmd
{
public:
    // Keeps a reference, so the value must live as long as the command can still be done, undone
    // or redone.
    explicit CountCmd(int& value) : m_value(value) {}
    void Do() override { ++m_value; }
    void Undo() override { --m_value; }
    void Redo() override { ++m_value; }

private:
    int& m_value;
};

class CmdTransactionTest : public ::testing::Test
{
protected:
    // The selections are made after the document because they refer to it. The two objects are
    // only selected, not inserted into the document.
    void SetUp() override
    {
        doc = std::make_unique<DornelDoc>();
        both = Selection(doc.get());
        both.AddObject(&a);
        both.AddObject(&b);
        onlyA = Selection(doc.get(), &a);
        doc->AddListener(&log);
    }
    void TearDown() override
    {
        // The document goes first, since its stack still owns commands; only then can the count
        // reach zero.
        doc.reset();
        EXPECT_EQ(counter.alive, 0) << "every command is freed with the document";
    }

    // Only makes the command; nothing moves until a transaction or Execute runs it.
    Kernel::CPtr<MoveCmd> Move(int dx, bool mergeable = true)
    {
        return Kernel::CPtr<MoveCmd>(new MoveCmd(counter, dx, 0, mergeable));
    }
    // Each call is a transaction of its own, so two calls give two steps unless the second move
    // merges into the first.
    void Nudge(Selection& selection, int dx, bool mergeable = true)
    {
        CmdTransaction transaction(doc.get(), CString());
        transaction.DoSelectionCmd(Move(dx, mergeable), &selection);
    }
    VCCmdStack& Stack() { return *doc->GetCmdStack(); }
    bool OtherThreadCanLock()
    {
        std::atomic<bool> got{false};
        // A second thread has to try, because the thread that holds a lock may get it again if the
        // lock is recursive and must not ask if it is not. The join makes the answer final before
        // it is read.
        std::thread other([&] {
            if (doc->GetLock().try_lock()) {
                got = true;
                doc->GetLock().unlock();
            }
        });
        other.join();
        return got;
    }

    CmdCounter counter;
    DrawObject a;
    DrawObject b;
    HintLog log;
    std::unique_ptr<DornelDoc> doc;
    Selection both;
    Selection onlyA;
};

TEST_F(CmdTransactionTest, TheDocumentsStackRunsSelectionAndDocumentCommands)
{
    auto* stack = dynamic_cast<DornelCmdStack*>(doc->GetCmdStack());
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->GetStackSize(), 99u);

    // Each kind is done as it is added, and the step undoes and redoes both.
    int value = 0;
    // Open and Close are called directly here, so that the grouping is seen to be the stack's own
    // work and not the transaction's.
    stack->Open(CString(u"Both"));
    stack->AddAndDoSelectionCmd(&both, Move(10, false));
    stack->AddAndDoDocumentCmd(Kernel::CPtr<DocumentCmd>(new CountCmd(value)));
    // Checked before Close: the commands take effect when they are added, not when the step is
    // closed.
    EXPECT_EQ(a.GetTransform().GetDx(), 10);
    EXPECT_EQ(value, 1);
    stack->Close();
    ASSERT_EQ(stack->UndoSize(), 1);
    EXPECT_EQ(stack->GetUndoStepSize(0), 2);

    ASSERT_TRUE(stack->Undo());
    EXPECT_TRUE(a.GetTransform().IsIdentity());
    EXPECT_TRUE(b.GetTransform().IsIdentity());
    EXPECT_EQ(value, 0);
    ASSERT_TRUE(stack->Redo());
    EXPECT_EQ(b.GetTransform().GetDx(), 10);
    EXPECT_EQ(value, 1);
}

TEST_F(CmdTransactionTest, TenNudgesOfOneSelectionAreOneStep)
{
    for (int i = 0; i < 10; ++i)
        Nudge(both, 750);
    EXPECT_EQ(Stack().UndoSize(), 1);
    // The nine later commands were freed after their offsets went into the first: 10 times 750 is
    // 7500, which a single undo takes back.
    EXPECT_EQ(counter.alive, 1);
    EXPECT_EQ(a.GetTransform().GetDx(), 7500);
    EXPECT_EQ(b.GetTransform().GetDx(), 7500);
    EXPECT_EQ(static_cast<MoveCmd*>(Stack().GetUndo(0))->m_nDx, 7500);

    ASSERT_TRUE(Stack().Undo());
    EXPECT_TRUE(a.GetTransform().IsIdentity());
    EXPECT_TRUE(b.GetTransform().IsIdentity());
    ASSERT_TRUE(Stack().Redo());
    EXPECT_EQ(a.GetTransform().GetDx(), 7500);
}

TEST_F(CmdTransactionTest, WhatMayNotMergeStartsANewStep)
{
    struct Case
    {
        const char* what;
        bool secondMergeable;
        bool otherSelection;
        bool otherClass;
    };
    for (const Case& c :
         {Case{"another selection", true, true, false}, Case{"not mergeable", false, false, false},
          Case{"another class", true, false, true}}) {
        // Starts each case with an empty stack, so 2 means the first nudge and a second command
        // that did not merge. The objects' offsets carry over between cases and are not checked.
        Stack().Clear();
        Nudge(both, 10);
        {
            CmdTransaction transaction(doc.get(), CString());
            if (c.otherClass)
                transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new TouchCmd), &both);
            else
                transaction.DoSelectionCmd(Move(10, c.secondMergeable), c.otherSelection ? &onlyA : &both);
        }
        EXPECT_EQ(Stack().UndoSize(), 2) << c.what;
    }
}

TEST_F(CmdTransactionTest, EveryMergeLeavesASavedDocumentModified)
{
    Nudge(both, 10);
    Nudge(both, 10);
    doc->RememberSavedCmdPosition();
    EXPECT_FALSE(doc->IsModified());
    // Merges into the step that was saved, so the number of steps stays 1 and cannot show the
    // change. The saved state had an offset of 20; undo leads to 0 and redo to 30, so neither is
    // the saved state again.
    Nudge(both, 10);
    EXPECT_EQ(Stack().UndoSize(), 1);
    EXPECT_TRUE(doc->IsModified());
    // Undo goes back before the first nudge, not to the saved state.
    Stack().Undo();
    EXPECT_TRUE(doc->IsModified());
    Stack().Redo();
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(CmdTransactionTest, ADoThatThrowsLeavesEverythingAsBefore)
{
    // Gives the stack a step that the failing move could merge into, so that damage to it would
    // show below.
    Nudge(both, 10);
    const long version = Stack().GetEditVersion();
    doc->RememberSavedCmdPosition();
    log.hints.clear();

    auto failing = Move(99);
    failing->m_bThrowInDo = true;
    // The exception leaves through the transaction's destructor, which has to close the step and
    // release the lock on the way.
    EXPECT_THROW(
        {
            CmdTransaction transaction(doc.get(), CString());
            transaction.DoSelectionCmd(failing, &both);
        },
        CInvalidArgException);
    failing = nullptr;

    EXPECT_EQ(a.GetTransform().GetDx(), 10);
    EXPECT_EQ(b.GetTransform().GetDx(), 10);
    EXPECT_EQ(Stack().UndoSize(), 1);
    EXPECT_EQ(Stack().RedoSize(), 0);
    EXPECT_EQ(Stack().GetEditVersion(), version);
    EXPECT_FALSE(Stack().IsOpen());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(OtherThreadCanLock());
    // Still 10 and not 109: the failed move was not merged into the step before it.
    EXPECT_EQ(static_cast<MoveCmd*>(Stack().GetUndo(0))->m_nDx, 10);
    Stack().Undo();
    EXPECT_TRUE(a.GetTransform().IsIdentity());
}

TEST_F(CmdTransactionTest, AbandonLeavesTheStackAsBefore)
{
    Nudge(both, 10);
    const long version = Stack().GetEditVersion();
    {
        CmdTransaction transaction(doc.get(), CString());
        // This move could merge with the nudge before it, and the next one could not, so both
        // kinds are abandoned. The first object reaches 30 and must come back to 10, with the
        // stored command still at 10.
        transaction.DoSelectionCmd(Move(10), &both);
        transaction.DoSelectionCmd(Move(10, false), &onlyA);
        transaction.Abandon();
    }
    EXPECT_EQ(a.GetTransform().GetDx(), 10);
    EXPECT_EQ(Stack().UndoSize(), 1);
    EXPECT_EQ(Stack().GetEditVersion(), version);
    EXPECT_EQ(static_cast<MoveCmd*>(Stack().GetUndo(0))->m_nDx, 10);
    EXPECT_EQ(counter.alive, 1);
}

TEST_F(CmdTransactionTest, CommandsOfOneTransactionUndoTogether)
{
    {
        CmdTransaction transaction(doc.get(), CString(u"Both"));
        // The selections overlap: the first object moves by 10 and then by 20, the second only by
        // 20. One undo must take back both commands to leave the two objects at zero.
        transaction.DoSelectionCmd(Move(10, false), &onlyA);
        transaction.DoSelectionCmd(Move(20, false), &both);
        EXPECT_FALSE(OtherThreadCanLock());
    }
    EXPECT_TRUE(OtherThreadCanLock());
    EXPECT_EQ(Stack().UndoSize(), 1);
    EXPECT_EQ(Stack().GetUndoDescription(0, 25).ToQString(), QString("Both"));
    Stack().Undo();
    EXPECT_TRUE(a.GetTransform().IsIdentity());
    EXPECT_TRUE(b.GetTransform().IsIdentity());
}

TEST_F(CmdTransactionTest, NestedTransactionsJoinTheOuterStep)
{
    struct Case
    {
        bool abandonInner;
        int movedBy;
    };
    // If the inner transaction is kept, its move joins the outer step, which then holds two
    // commands. If it is abandoned, only the move is taken back; the outer command stays done,
    // with the value at 1.
    for (const Case& c : {Case{false, 5}, Case{true, 0}}) {
        Stack().Clear();
        // The object is shared by both cases, so its offset has to start from zero each time.
        a.SetTransform(V2DLtGeneral());
        int value = 0;
        {
            CmdTransaction transaction(doc.get(), CString());
            transaction.DoDocumentCmd(
                Kernel::CPtr<DocumentCmd>(new NestingCmd(counter, *doc, onlyA, value, c.abandonInner)));
        }
        EXPECT_EQ(value, 1);
        EXPECT_EQ(a.GetTransform().GetDx(), c.movedBy);
        ASSERT_EQ(Stack().UndoSize(), 1);
        EXPECT_EQ(Stack().GetUndoStepSize(0), c.abandonInner ? 1 : 2);
        EXPECT_TRUE(OtherThreadCanLock());
        Stack().Undo();
        EXPECT_EQ(value, 0);
        EXPECT_TRUE(a.GetTransform().IsIdentity());
    }
}

TEST_F(CmdTransactionTest, WithoutRecordingTheCommandRunsAndDiesAtOnce)
{
    Nudge(both, 10);
    const long version = Stack().GetEditVersion();
    {
        CmdTransaction transaction(doc.get(), false, CString());
        std::thread([this] {
            // The lock is free: a transaction that does not record takes none.
            ASSERT_TRUE(doc->GetLock().try_lock());
            doc->GetLock().unlock();
        }).join();
        transaction.DoSelectionCmd(Move(10), &both);
        // The transaction is still open, yet only the recorded nudge is alive: the unrecorded
        // command was freed as soon as it had run.
        EXPECT_EQ(counter.alive, 1);
    }
    // The object has moved by 10 twice, but the recorded command still holds 10, so undoing it
    // would take back only the first move.
    EXPECT_EQ(a.GetTransform().GetDx(), 20);
    EXPECT_EQ(Stack().UndoSize(), 1);
    EXPECT_EQ(Stack().GetEditVersion(), version);
    EXPECT_EQ(static_cast<MoveCmd*>(Stack().GetUndo(0))->m_nDx, 10);
}

TEST_F(CmdTransactionTest, ExecuteRunsOneStepOnTheSelectionsDocument)
{
    Kernel::CPtr<MoveCmd> recorded = Move(10, false);
    // The second argument decides about recording. Both moves take effect, 10 + 5 = 15, but only
    // the first becomes a step, and the stack holds that very command, not a copy.
    recorded->Execute(&both, true);
    Kernel::CPtr<MoveCmd> live = Move(5, false);
    live->Execute(&both, false);
    EXPECT_EQ(a.GetTransform().GetDx(), 15);
    EXPECT_EQ(Stack().UndoSize(), 1);
    EXPECT_EQ(Stack().GetUndo(0), recorded.get());

    // A selection made without a document gives Execute no stack to run on, so it throws, as it
    // does for a null selection.
    Selection nowhere;
    nowhere.AddObject(&a);
    EXPECT_THROW(Move(1)->Execute(&nowhere, true), CInvalidArgException);
    EXPECT_THROW(Move(1)->Execute(nullptr, true), CInvalidArgException);
}

TEST_F(CmdTransactionTest, TheStackKeepsTheUndoLevelsAndFreesTheOldest)
{
    doc->SetUndoLevels(3);
    for (int i = 0; i < 5; ++i)
        Nudge(both, 1, false);
    EXPECT_EQ(Stack().UndoSize(), 3);
    EXPECT_EQ(counter.alive, 3);
    EXPECT_EQ(counter.made, 5);
    // Undoes until Undo answers false. Three of the five moves can be taken back; the two whose
    // steps were dropped stay in the offset, which ends at 2.
    while (Stack().Undo()) {
    }
    EXPECT_EQ(a.GetTransform().GetDx(), 2);
}

TEST_F(CmdTransactionTest, CommandsDieInTheDoneAndTheUndoneState)
{
    for (int i = 0; i < 4; ++i)
        Nudge(i % 2 ? both : onlyA, 1, false);
    Stack().Undo();
    Stack().Undo();
    // Undone commands stay alive because they can be redone. The new step below frees those two: 4
    // - 2 + 1 = 3.
    EXPECT_EQ(counter.alive, 4);
    // A new step drops the undone ones.
    Nudge(both, 1, false);
    EXPECT_EQ(counter.alive, 3);
    // Leaves two steps done and one undone, so the document is destroyed with commands in both
    // states.
    Stack().Undo();
    // TearDown checks that the rest go with the document.
}

TEST_F(CmdTransactionTest, MovesSendTheirHintsWithTheCommandsCopy)
{
    Nudge(both, 10);
    ASSERT_EQ(log.Codes(), (std::vector<LONG>{6, 7, 18}));
    auto* stored = static_cast<MoveCmd*>(Stack().GetUndo(0))->GetSelection();
    // Listeners get the selection stored in the command, not the caller's, which may change or go
    // away after the call.
    EXPECT_EQ(log.hints.front().object, stored);
    EXPECT_NE(stored, &both);

    log.hints.clear();
    Kernel::CPtr<MoveCmd> quiet = Move(10, false);
    // Turns off only the hints; the move itself still happens and brings the offset to 20.
    quiet->SetUpdateViews(false);
    quiet->Execute(&both, true);
    EXPECT_TRUE(log.hints.empty());
    EXPECT_EQ(a.GetTransform().GetDx(), 20);
}

TEST_F(CmdTransactionTest, SetDescriptionRenamesTheOpenStep)
{
    {
        CmdTransaction transaction(doc.get(), CString());
        transaction.DoSelectionCmd(Move(1, false), &both);
        transaction.SetDescription(CString(u"Renamed"), true);
    }
    EXPECT_EQ(Stack().GetUndoDescription(0, 25).ToQString(), QString("Renamed"));
}

} // namespace
