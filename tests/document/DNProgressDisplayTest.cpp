#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "document/DNProgress.h"
#include "document/IProgressDisplay.h"

namespace {

// What the status bar was told, one line a call.
class RecordedDisplay : public IProgressDisplay
{
public:
    RecordedDisplay() { DNProgress::SetDisplay(this); }
    ~RecordedDisplay() override { DNProgress::SetDisplay(nullptr); }

    void ShowProgress(const CString& caption, int range, int position) override
    {
        calls.push_back("show " + caption.ToQString().toStdString() + " " + std::to_string(range) + " " +
                        std::to_string(position));
    }
    void MoveProgress(int position) override { calls.push_back("move " + std::to_string(position)); }
    void SetProgressRange(int range, int position) override
    {
        calls.push_back("range " + std::to_string(range) + " " + std::to_string(position));
    }
    void HideProgress() override { calls.push_back("hide"); }

    std::vector<std::string> calls;
};

} // namespace

// A progress that asked for the status bar shows there from its start to
// its end; only the outermost of two shows, and one left unfinished (an
// exception) goes with its owner.
TEST(DNProgressDisplayTest, AStatusBarProgressShowsWhileItRuns)
{
    RecordedDisplay display;
    {
        DNProgress quiet;
        quiet.SetRange(0, 4, 1);
        quiet.Start();
        quiet.Step();
        quiet.Finish();
    }
    EXPECT_TRUE(display.calls.empty()) << "a progress without the status bar shows nothing";

    DNProgress outer;
    outer.SetRange(0, 6, 1);
    outer.SetStatusBar(CString(u"Exporting Web site..."));
    outer.Start();
    outer.Step();
    {
        DNProgress inner;
        inner.SetStatusBar(CString(u"inner"));
        inner.SetRange(0, 2, 1);
        inner.Start();
        inner.Step();
        inner.Finish();
    }
    outer.BeginNested(3);
    outer.Step();
    outer.Step();
    outer.EndNested();
    outer.Finish();
    // The nested part's steps show inside its share of 3.
    EXPECT_EQ(display.calls, (std::vector<std::string>{"show Exporting Web site... 6 0", "move 1", "move 2",
                                                      "move 3", "move 4", "move 6", "hide"}));

    display.calls.clear();
    {
        DNProgress abandoned;
        abandoned.SetStatusBar(CString(u"left"));
        abandoned.SetRange(0, 3, 1);
        abandoned.Start();
    }
    EXPECT_EQ(display.calls, (std::vector<std::string>{"show left 3 0", "move 3", "hide"}));

    // Work counted on another thread never reaches the window.
    display.calls.clear();
    std::thread([] {
        DNProgress elsewhere;
        elsewhere.SetStatusBar(CString(u"elsewhere"));
        elsewhere.SetRange(0, 3, 1);
        elsewhere.Start();
        elsewhere.Finish();
    }).join();
    EXPECT_TRUE(display.calls.empty());
}

// Two nested Starts show the pane once; it goes only at the second Finish.
// A range changed while it shows reaches the pane.
TEST(DNProgressDisplayTest, NestedStartsShowOnceAndHideAtTheLastFinish)
{
    RecordedDisplay display;
    DNProgress progress(0, 4, 1);
    progress.SetStatusBar(CString(u"Loading"));
    progress.Start();
    progress.Step();
    progress.Start();
    EXPECT_EQ(progress.GetDepth(), 2);
    progress.Step();
    progress.ExtendRange(4);
    progress.Finish();
    EXPECT_TRUE(progress.IsRunning());
    progress.Start();
    progress.Finish();
    progress.Finish();
    EXPECT_FALSE(progress.IsRunning());
    progress.Finish(); // an unmatched Finish changes nothing
    EXPECT_EQ(display.calls, (std::vector<std::string>{"show Loading 4 0", "move 1", "move 0", "move 1",
                                                      "range 8 1", "move 8", "move 0", "move 8", "hide"}));
}

// The old-document importer steps through its own face; a child attached
// with share 10 at half its range adds 5.
TEST(DNProgressDisplayTest, ImporterFaceAndNestedShare)
{
    DNProgress progress(0, 100, 1);
    CDN6Progress& importer = progress;
    importer.ExtendRange(20);
    importer.Step();
    EXPECT_EQ(progress.GetMax(), 120);
    EXPECT_EQ(progress.GetPos(), 1);

    VCProgress child(0, 4, 1);
    progress.AttachChild(&child, 10);
    importer.Step();
    importer.Step();
    EXPECT_EQ(progress.GetPos(), 6);
    progress.DetachChild(true);
    EXPECT_EQ(progress.GetPos(), 11);

    progress.BeginNested(4);
    progress.BeginNested(2);
    EXPECT_EQ(progress.GetNestingDepth(), 2);
    progress.Step();
    progress.EndNested();
    EXPECT_EQ(progress.GetPos(), 13);
    progress.EndNested();
    EXPECT_EQ(progress.GetPos(), 15);
    EXPECT_EQ(progress.GetNestingDepth(), 0);
}
