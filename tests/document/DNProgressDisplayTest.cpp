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
    EXPECT_EQ(display.calls, (std::vector<std::string>{"show Exporting Web site... 6 0", "move 1",
                                                      "move 4", "move 6", "hide"}));

    display.calls.clear();
    {
        DNProgress abandoned;
        abandoned.SetStatusBar(CString(u"left"));
        abandoned.SetRange(0, 3, 1);
        abandoned.Start();
    }
    EXPECT_EQ(display.calls, (std::vector<std::string>{"show left 3 0", "hide"}));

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
