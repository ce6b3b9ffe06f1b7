/*
 * Covers the document's core state: the undo limit, the modified state, the lock behind undo
 * blocks, listener notification, and access to its spreads. Most edits go through the Record
 * helper, which leaves commands on the document's stack for the tests to count, undo or redo. The
 * lock is probed from a second thread, because the thread that owns it may enter again.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "document/DocumentTestCommands.h"
#include "document/IDornelDocListener.h"
#include "model/LogoSpread.h"
#include "model/PasteboardSpread.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCCmd.h"
#include "platform/common/VCCmdStack.h"

namespace {

TEST(DornelDoc, UndoLevelsComeFromTheSettingsAndApplyAtOnce)
{
    struct Case
    {
        bool given;
        int stored;
        unsigned expected;
    };
    // Without a stored value the limit is 99; a stored 5 is used as it is, and both 0 and -3 give
    // 0.
    for (const Case& c : {Case{false, 0, 99}, Case{true, 5, 5}, Case{true, 0, 0}, Case{true, -3, 0}}) {
        VCAttributesMgr settings;
        if (c.given)
            settings.Set(CString(u"Undo/Redo Levels"), c.stored);
        DornelDoc doc(&settings);
        EXPECT_EQ(doc.GetCmdStack()->GetStackSize(), c.expected) << c.stored;
        EXPECT_EQ(doc.GetUndoLevels(), static_cast<int>(c.expected));
    }

    DornelDoc doc;
    int value = 0;
    for (int i = 1; i <= 4; ++i)
        Record(doc, value, i);
    // Lowering the limit trims the existing history from four commands to two at once, and also
    // writes the value to the document's own attributes.
    doc.SetUndoLevels(2);
    EXPECT_EQ(doc.GetCmdStack()->UndoSize(), 2);
    int stored = 0;
    ASSERT_TRUE(doc.GetAttributes().Get(CString(u"Undo/Redo Levels"), stored));
    EXPECT_EQ(stored, 2);
}

TEST(DornelDoc, ModifiedFollowsTheEditVersion)
{
    DornelDoc doc;
    int value = 0;
    EXPECT_FALSE(doc.IsModified());
    Record(doc, value, 1);
    EXPECT_TRUE(doc.IsModified());
    doc.RememberSavedCmdPosition(); // saved
    EXPECT_FALSE(doc.IsModified());
    // The saved position lies after the command, so undoing it leaves that position and redoing it
    // returns there, which makes the document unmodified again.
    doc.GetCmdStack()->Undo();
    EXPECT_TRUE(doc.IsModified());
    doc.GetCmdStack()->Redo();
    EXPECT_FALSE(doc.IsModified());
    doc.SetModifiedFlag(true);
    EXPECT_TRUE(doc.IsModified());
    doc.SetModifiedFlag(false);
    EXPECT_FALSE(doc.IsModified());
}

TEST(DornelDoc, AnOpenBlockHoldsTheLockAgainstOtherThreads)
{
    DornelDoc doc;
    auto otherThreadGetsLock = [&doc] {
        std::atomic<bool> got{false};
        std::thread other([&] {
            // TryLock fails at once instead of waiting. A blocking call would hang the test, since
            // the thread that holds the lock is itself waiting in join.
            if (doc.GetLock().TryLock()) {
                got = true;
                doc.GetLock().Unlock();
            }
        });
        other.join();
        return got.load();
    };

    doc.OpenUndoBlock(CString());
    // Two opens need two ends: closing the inner block still leaves one hold, and abandoning the
    // outer one releases it just as closing would.
    doc.OpenUndoBlock(CString()); // re-entrant on this thread
    EXPECT_FALSE(otherThreadGetsLock());
    doc.CloseUndoBlock();
    EXPECT_FALSE(otherThreadGetsLock());
    doc.AbandonUndoBlock();
    EXPECT_TRUE(otherThreadGetsLock());
    // Closing with nothing open releases nothing it does not hold.
    doc.CloseUndoBlock();
    EXPECT_TRUE(otherThreadGetsLock());
}

TEST(DornelDoc, HintsReachListenersExceptTextWrap)
{
    DornelDoc doc;
    HintRecorder first;
    HintRecorder second;
    doc.AddListener(&first);
    // Adding the same listener twice has no further effect; the expected list holds each hint
    // once.
    doc.AddListener(&first);
    doc.AddListener(&second);
    Spread object;
    doc.UpdateAllViews(nullptr, 6, &object);
    // Hint 17 is missing from both expected lists, and 18 reaches only the first recorder because
    // the second was removed before it.
    doc.UpdateAllViews(nullptr, 17, &object);
    doc.UpdateAllViews(nullptr, 7, nullptr);
    doc.RemoveListener(&second);
    doc.UpdateAllViews(nullptr, 18, nullptr);
    EXPECT_EQ(first.hints,
              (std::vector<Hint>{{nullptr, 6, &object}, {nullptr, 7, nullptr}, {nullptr, 18, nullptr}}));
    EXPECT_EQ(second.hints, (std::vector<Hint>{{nullptr, 6, &object}, {nullptr, 7, nullptr}}));
}

TEST(DornelDoc, SpecialSpreadsAreMadeOnceByKind)
{
    DornelDoc doc;
    EXPECT_EQ(doc.GetSpecialSpread(-1), nullptr);
    EXPECT_EQ(doc.GetSpecialSpread(5), nullptr);
    // Valid kinds run from 0 to 4, with null on either side. Asking again returns the same object,
    // and its number of -1 keeps it apart from numbered pages.
    for (int kind = 0; kind < 5; ++kind) {
        Spread* spread = doc.GetSpecialSpread(kind);
        ASSERT_NE(spread, nullptr);
        EXPECT_EQ(doc.GetSpecialSpread(kind), spread);
        EXPECT_EQ(spread->GetDocument(), &doc);
        EXPECT_EQ(spread->GetSpreadNumber(), -1);
        EXPECT_EQ(spread->IsKindOf(RUNTIME_CLASS(PasteboardSpread)), kind == 0);
        EXPECT_EQ(spread->IsKindOf(RUNTIME_CLASS(LogoSpread)), kind == 3);
    }
}

TEST(DornelDoc, PageAndMasterSpreadsAreKeptApart)
{
    DornelDoc doc;
    auto* page0 = new Spread;
    auto* page1 = new Spread;
    auto* master = new Spread;
    doc.GetSpreads().Add(page0);
    doc.GetSpreads().Add(page1);
    doc.GetMasterSpreads().Add(master);
    EXPECT_EQ(doc.GetSpreadCount(), 2);
    EXPECT_EQ(doc.GetMasterSpreadCount(), 1);
    EXPECT_EQ(doc.GetSpread(1), page1);
    // With two pages the last index is 1, so 2 yields null instead of reading past the end.
    EXPECT_EQ(doc.GetSpread(2), nullptr);
    EXPECT_EQ(doc.GetMasterSpread(0), master);
    EXPECT_EQ(doc.GetSpreadIndex(page1, false), 1);
    // The same page that is found at 1 with false gives -1 with true, so the flag must suit the
    // kind of spread.
    EXPECT_EQ(doc.GetSpreadIndex(page1, true), -1);
    EXPECT_EQ(doc.GetMasterIndex(master), 0);
    EXPECT_EQ(page1->GetDocument(), &doc);
    EXPECT_EQ(page1->GetSpreadNumber(), 1);
}

} // namespace
