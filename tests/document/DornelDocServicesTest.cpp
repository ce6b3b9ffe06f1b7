/*
 * Checks the document's transaction lock across threads, the nesting of background-work
 * suspensions, how the modified state is worked out and passed to auto-save, the frame title, and
 * table numbering. The threaded tests run inside RunOrAbort, so a lock that is never released
 * stops the run instead of blocking it. Latches force the order in which threads meet the lock,
 * and a Journal records the order that resulted.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <latch>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "document/DocumentTestCommands.h"
#include "platform/common/VCCmd.h"
#include "platform/common/VCCmdStack.h"

namespace {

constexpr auto kDeadlockLimit = std::chrono::seconds(20);

// Runs the work on a thread of its own; a deadlock ends the test run with a
// message instead of hanging it.
void RunOrAbort(const char* what, std::function<void()> work)
{
    // The packaged task stores an exception thrown by the work, and done.get() rethrows it on the
    // calling thread.
    std::packaged_task<void()> task(std::move(work));
    std::future<void> done = task.get_future();
    std::thread thread(std::move(task));
    if (done.wait_for(kDeadlockLimit) != std::future_status::ready) {
        std::fprintf(stderr, "deadlock: %s\n", what);
        // A stuck thread can't be joined, and destroying a joinable std::thread would terminate
        // the process anyway, so the message is printed first.
        std::abort();
    }
    // Joined before get(), because an exception leaving this function with the thread still
    // joinable would end the process.
    thread.join();
    done.get();
}

// Events of several threads in the order they happened.
class Journal
{
public:
    void Add(const std::string& event)
    {
        const std::lock_guard<std::mutex> hold(m_mutex);
        m_events.push_back(event);
    }
    // Returns a copy made under the mutex, so the caller can compare it while other threads still
    // add events.
    std::vector<std::string> Get()
    {
        const std::lock_guard<std::mutex> hold(m_mutex);
        return m_events;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_events;
};

TEST(DornelDocTransactions, AnEditWaitsForAWorkerThatHoldsTheLock)
{
    DornelDoc doc;
    int value = 0;
    Journal journal;
    // The first two latches let the worker take the lock before the edit tries; the last two keep
    // the edit's transaction open while the outer thread looks at it.
    std::latch workerHolds(1);
    std::latch editWaiting(1);
    std::latch editHolds(1);
    std::latch editMayEnd(1);
    std::atomic<bool> lockedSeenByEdit{false};

    RunOrAbort("worker against edit", [&] {
        std::thread worker([&] {
            doc.LockForTransaction();
            journal.Add("worker holds");
            workerHolds.count_down();
            editWaiting.wait();
            // Give the edit every chance to slip in while we still hold it.
            for (int i = 0; i < 1000; ++i)
                std::this_thread::yield();
            // Recorded before the unlock; written after it, the entry could land behind "edit
            // holds" even when the lock worked.
            journal.Add("worker releases");
            doc.UnlockAfterTransaction();
        });
        std::thread edit([&] {
            workerHolds.wait();
            // Counted down just before BeginTransaction, since a blocked thread can't signal. The
            // worker may therefore wake before the edit has reached the lock, which is why it
            // yields many times.
            editWaiting.count_down();
            doc.BeginTransaction(CString(u"Edit"));
            journal.Add("edit holds");
            // Only the edit holds the lock now: a flag raised while merely
            // waiting would have been lowered by the worker's release.
            lockedSeenByEdit = doc.IsTransactionLocked();
            doc.GetCmdStack()->AddDo(nullptr, Kernel::CPtr<VCCmd>(new SetCmd(value, 5)));
            editHolds.count_down();
            editMayEnd.wait();
            doc.EndTransaction();
        });
        editHolds.wait();
        // Asked from a thread that doesn't hold the lock, so the answer covers a hold by any
        // thread.
        EXPECT_TRUE(doc.IsTransactionLocked());
        editMayEnd.count_down();
        worker.join();
        edit.join();
    });

    EXPECT_EQ(journal.Get(), (std::vector<std::string>{"worker holds", "worker releases", "edit holds"}));
    EXPECT_TRUE(lockedSeenByEdit.load());
    EXPECT_FALSE(doc.IsTransactionLocked());
    EXPECT_EQ(value, 5);
    // The worker took the lock without recording a command, so the single undo entry is the
    // edit's.
    EXPECT_EQ(doc.GetCmdStack()->UndoSize(), 1);
}

TEST(DornelDocTransactions, NestedTransactionsOnOneThreadKeepTheLockUntilTheOutermostEnds)
{
    DornelDoc doc;
    int value = 0;
    std::vector<bool> locked;
    RunOrAbort("nested transactions", [&] {
        // Holds on the lock go 1, 2, 3 with the helper, then back to 2 after its unlock and 1
        // after the inner end. Record adds and removes its own, and only AbandonTransaction brings
        // them to 0, giving true, true, true, false.
        doc.BeginTransaction(CString(u"Outer"));
        doc.BeginTransaction(CString(u"Inner"));
        doc.LockForTransaction(); // a helper taking the lock inside an edit
        doc.GetCmdStack()->AddDo(nullptr, Kernel::CPtr<VCCmd>(new SetCmd(value, 1)));
        doc.UnlockAfterTransaction();
        locked.push_back(doc.IsTransactionLocked());
        doc.EndTransaction();
        locked.push_back(doc.IsTransactionLocked());
        Record(doc, value, 2); // a whole inner edit
        locked.push_back(doc.IsTransactionLocked());
        doc.AbandonTransaction();
        locked.push_back(doc.IsTransactionLocked());
    });
    EXPECT_EQ(locked, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(value, 0) << "abandoning the outer block undoes the inner work";

    // Another thread gets the lock once the outermost block ended.
    std::atomic<bool> got{false};
    RunOrAbort("lock after nesting", [&] {
        // TryLock does not wait, so a hold left behind shows as a failed attempt; Unlock may
        // follow only a successful one.
        got = doc.GetLock().TryLock();
        if (got)
            doc.GetLock().Unlock();
    });
    EXPECT_TRUE(got.load());
    // Ending with nothing open gives back nothing it does not hold.
    doc.EndTransaction();
    doc.AbandonTransaction();
    EXPECT_FALSE(doc.IsTransactionLocked());
}

TEST(DornelDocTransactions, TheEndTellsAutoSaveWhetherTheDocumentIsModified)
{
    DornelDoc doc;
    int value = 0;
    Record(doc, value, 1);
    EXPECT_TRUE(doc.GetAutoSave().IsModified());
    // Undo is called on the command stack itself; UpdateModifiedFlag follows, and by then
    // auto-save sees an unmodified document.
    doc.GetCmdStack()->Undo();
    doc.UpdateModifiedFlag();
    EXPECT_FALSE(doc.GetAutoSave().IsModified());
}

TEST(DornelDocBackgroundWork, SuspensionsNestAndNeverGoBelowZero)
{
    struct Step
    {
        const char* name;
        std::function<void(DornelDoc&)> run;
        int autoSave;
        int exportCache;
        bool paused;
    };
    const auto suspend = [](bool autoSave, bool exportCache) {
        return [=](DornelDoc& doc) { doc.SuspendBackgroundWork(autoSave, exportCache, false); };
    };
    const auto resume = [](DornelDoc& doc) { doc.ResumeBackgroundWork(); };
    // The rows share one document, so each starts from the counts the previous one left. A resume
    // lowers both counts by one whatever was suspended: 2 and 2 become 1 and 1, then 0 and 0,
    // where they stay. Pausing depends on the auto-save count alone, as the last row shows with 0
    // and 1.
    const std::vector<Step> steps = {
        {"resume without a suspension", resume, 0, 0, false},
        {"auto-save only", suspend(true, false), 1, 0, true},
        {"both", suspend(true, true), 2, 1, true},
        {"export cache only", suspend(false, true), 2, 2, true},
        {"first resume", resume, 1, 1, true},
        {"second resume", resume, 0, 0, false},
        {"extra resume", resume, 0, 0, false},
        {"export cache does not pause auto-save", suspend(false, true), 0, 1, false},
    };
    DornelDoc doc;
    for (const Step& step : steps) {
        step.run(doc);
        EXPECT_EQ(doc.GetAutoSaveSuspendCount(), step.autoSave) << step.name;
        EXPECT_EQ(doc.GetExportCacheSuspendCount(), step.exportCache) << step.name;
        EXPECT_EQ(doc.GetAutoSave().IsPaused(), step.paused) << step.name;
    }
}

TEST(DornelDocModified, TheFlagCannotHideAMovedStack)
{
    DornelDoc doc;
    int value = 0;
    Record(doc, value, 1);
    // Clearing the flag does not move the saved undo position, so the recorded command still
    // counts as a change.
    doc.SetModifiedFlag(false);
    EXPECT_TRUE(doc.IsModified()) << "the undo position moved since the save";
    doc.RememberSavedCmdPosition();
    EXPECT_FALSE(doc.IsModified());

    // Suppressed changes are ignored, and the previous state comes back.
    EXPECT_FALSE(doc.SuppressModifiedChanges(true));
    doc.SetModifiedFlag(true);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(doc.SuppressModifiedChanges(false));
    doc.SetModifiedFlag(true);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.GetAutoSave().IsModified());
    doc.SetModifiedFlag(false);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.GetAutoSave().IsModified());

    // Sending mail makes the document report itself modified even with the flag clear and the undo
    // position saved.
    doc.SetSendMailInProgress(true);
    EXPECT_TRUE(doc.IsModified());
    doc.SetSendMailInProgress(false);
    EXPECT_FALSE(doc.IsModified());
}

TEST(DornelDocModified, FrameTitleMarksAModifiedDocumentOnce)
{
    struct Case
    {
        const char16_t* title;
        bool modified;
        const char16_t* expected;
    };
    // A modified "Site" gains " *", while a title already ending that way isn't marked twice.
    // One-character and empty titles stay unmarked even when modified.
    for (const Case& c : {Case{u"Site", false, u"Site"}, Case{u"Site", true, u"Site *"},
                          Case{u"Site *", true, u"Site *"}, Case{u"S", true, u"S"}, Case{u"", true, u""}}) {
        DornelDoc doc;
        doc.SetTitleText(c.title);
        doc.SetModifiedFlag(c.modified);
        EXPECT_TRUE(doc.GetFrameTitle() == c.expected) << doc.GetFrameTitle().ToQString().toStdString();
    }
}

TEST(DornelDocServices, TableNamesCountUpPerDocument)
{
    DornelDoc first;
    DornelDoc second;
    EXPECT_EQ(first.NextTableNameId(), 1);
    EXPECT_EQ(first.NextTableNameId(), 2);
    EXPECT_EQ(second.NextTableNameId(), 1);
}

} // namespace
