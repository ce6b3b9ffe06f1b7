/*
 * Starts the whole program in a test environment and checks what its status bar shows while work
 * is running. Progress enters by three routes: calls on the main frame, a DNProgress object, and a
 * site export that reports through the installed display. The frame counts nested operations, and
 * the same progress bar serves them until the count is back at zero, when the bar is taken away
 * and its pointer becomes null. Two further tests check the panes around it: their order and
 * widths, the site combo and the prompt text.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTimer>

#include <utility>
#include <vector>
#include <QComboBox>
#include <QImage>
#include <QToolButton>

#include "AppTestSupport.h"
#include "document/DNProgress.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "support/TempDir.h"
#include "support/TestShape.h"
#include "web/export/HTMLExport.h"
#include "app/CMainFrame.h"
#include "app/CTessaryStatusBar.h"
#include "app/DornelApp.h"
#include "app/ProgressHint.h"
#include "app/view/DornelView.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "model/settings/AdjustImageThreadManager.h"

namespace {

// A running program for one test. Members are built in the order declared and destroyed in
// reverse, so the environment exists before the program made from it and outlives it. The frame
// stays null when InitInstance fails, so a test must assert on it before calling Control().
struct ProgressApp
{
    AppTestEnvironment env;
    std::unique_ptr<DornelApp> app = env.MakeApp();
    CMainFrame* frame = nullptr;
    ProgressApp()
    {
        if (app->InitInstance())
            frame = app->GetMainFrame();
    }
    // Being in the destructor, the exit also runs when an ASSERT returns early from the test body.
    // The members are still alive at this point.
    ~ProgressApp() { app->ExitInstance(); }
    // Asks the bar again on each call, because the control comes and goes with the running
    // operation. The result is null when none is running.
    QProgressBar* Control() { return frame->GetMessageBar()->GetProgress(); }
};

// Sets the position alone and leaves the rest of the hint at its defaults, which is enough for
// SetProgress.
ProgressHint At(int position)
{
    ProgressHint hint;
    hint.m_nPosition = position;
    return hint;
}

} // namespace

TEST(ProgressTest, NestedOperationsShareOneControlThatEndsWithTheOuterOne)
{
    ProgressApp program;
    ASSERT_NE(program.frame, nullptr);
    // The last numbers come back in the checks below: a range of 0 to 40, a start at 5 and a step
    // of 2.
    const ProgressHint outer(CString(u"Publishing"), 0x0000FF, 0x00FF00, 0x112233, 0, 40, 5, 2,
                             ProgressHint::kDefaultStyle);
    program.frame->BeginProgress(outer);
    QProgressBar* control = program.Control();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->objectName(), QStringLiteral("31300"));
    EXPECT_EQ(control->format(), QStringLiteral("Publishing"));
    EXPECT_EQ(control->minimum(), 0);
    EXPECT_EQ(control->maximum(), 40);
    EXPECT_EQ(control->value(), 5);
    EXPECT_FALSE(control->isHidden());
    // Takes no amount: the step of 2 stored from the outer hint moves the bar from 5 to 7.
    program.frame->StepProgress();
    EXPECT_EQ(control->value(), 7) << "by the hint's step";
    program.frame->BeginProgress(ProgressHint(CString(u"Inner"), 0, 0, 0, 0, 9, 0, 1, 0));
    EXPECT_EQ(program.Control(), control) << "the inner operation shows in the same control";
    EXPECT_EQ(program.frame->GetProgressNesting(), 2);
    // The nesting drops from 2 to 1 here, so the control must survive. The next end brings it to 0
    // and removes the control.
    program.frame->EndProgress();
    EXPECT_EQ(program.Control(), control) << "still running: the outer operation";
    program.frame->EndProgress();
    EXPECT_EQ(program.Control(), nullptr);
    // This end has no matching begin. If the count went to -1, the next operation's begin would
    // only bring it back to 0.
    program.frame->EndProgress();
    EXPECT_EQ(program.frame->GetProgressNesting(), 0) << "an extra end changes nothing";
}

TEST(ProgressTest, ThePositionOnlyMovesForwardExceptForAReset)
{
    ProgressApp program;
    ASSERT_NE(program.frame, nullptr);
    ProgressHint range;
    // QProgressBar ignores a value outside its range, so the upper end must be 100 before
    // positions such as 30 or 50 can show.
    range.m_nUpper = 100;
    program.frame->BeginProgress(range);
    program.frame->SetProgressRange(range);
    // The position sent, and the value the bar must show afterwards.
    struct Row
    {
        int set;
        int shown;
    };
    // The rows share one running operation, so their order matters. After 30, a 20 is dropped and
    // 30 stays; 50 moves on; 0 is taken as a reset, and so 10 shows although it is below the
    // earlier 50.
    for (const Row& row : {Row{30, 30}, Row{20, 30}, Row{30, 30}, Row{50, 50}, Row{0, 0}, Row{10, 10}}) {
        program.frame->SetProgress(At(row.set));
        EXPECT_EQ(program.Control()->value(), row.shown) << row.set;
    }
    program.frame->EndProgress();
    // A new operation starts from nothing.
    program.frame->BeginProgress(range);
    // The first operation stopped at 10. Had that position outlived its end, 5 would be refused as
    // a step back.
    program.frame->SetProgress(At(5));
    EXPECT_EQ(program.Control()->value(), 5);
    program.frame->EndProgress();
}

// Two adjustments share one progress and one timer; the progress ends when
// the workers are done.
TEST(ProgressTest, ImageAdjustmentsShareOneProgressAndTimer)
{
    ProgressApp program;
    ASSERT_NE(program.frame, nullptr);
    program.frame->BeginImageAdjustProgress();
    // The second begin raises the count of adjustments to 2 but not the progress nesting, which
    // stays at 1. The nesting therefore cannot tell how many adjustments are running.
    program.frame->BeginImageAdjustProgress();
    EXPECT_EQ(program.frame->GetImageAdjustCount(), 2);
    EXPECT_EQ(program.frame->GetProgressNesting(), 1);
    ASSERT_NE(program.Control(), nullptr);
    EXPECT_EQ(program.Control()->format(), QStringLiteral("Adjusting Image"));
    EXPECT_EQ(program.Control()->maximum(), 100);
    // Looked up by object name among the frame's children; finding exactly one shows that the
    // second begin made no timer of its own.
    const auto timers = program.frame->findChildren<QTimer*>(QStringLiteral("timer-102"));
    ASSERT_EQ(timers.size(), 1);
    EXPECT_TRUE(timers.front()->isActive());
    EXPECT_EQ(timers.front()->interval(), 1);
    // No worker runs here, so the next ticks find both done.
    ASSERT_EQ(GetAdjustImageThreadManager().GetJobCount(), 0);
    QElapsedTimer waited;
    waited.start();
    // The timer can fire only while events are processed, so the loop has to pump them. The limit
    // of 5000 ms turns an adjustment that never ends into a failed check instead of a hang.
    while (program.frame->GetImageAdjustCount() > 0 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(program.frame->GetImageAdjustCount(), 0);
    EXPECT_EQ(program.Control(), nullptr);
    // Reads the pointer found earlier, so the frame has to stop its timer at the end and keep the
    // object.
    EXPECT_FALSE(timers.front()->isActive());
}

// The normal bar's panes in order, the buttons sharing their commands, the
// site combo following the active page view.
TEST(StatusBarPanesTest, PanesInOrderAndTheSiteComboFollowsTheView)
{
    ProgressApp program;
    ASSERT_NE(program.frame, nullptr);
    CTessaryStatusBar* bar = program.frame->GetMessageBar();
    // Positions and widths are read below, so the window gets a fixed size and its layout has to
    // run first.
    program.frame->resize(1000, 700);
    program.frame->show();
    QCoreApplication::processEvents();
    const std::vector<UINT> order = {34560, 35304, 34612, 35308, 35306, 35266, 34372, 0, 34864, 35037, 34171};
    // Starts at -1 so that a first pane at x = 0 passes the comparison.
    int lastRight = -1;
    for (UINT id : order) {
        QWidget* pane = bar->GetPane(id);
        ASSERT_NE(pane, nullptr) << id;
        EXPECT_GT(pane->x(), lastRight) << id << " comes after the pane before it";
        // The last pixel column the pane covers: a pane at 0 with a width of 24 ends at 23, and
        // the next may start at 24 but not overlap.
        lastRight = pane->x() + pane->width() - 1;
    }
    EXPECT_EQ(bar->GetPane(34612)->width(), 140);
    EXPECT_EQ(bar->GetPane(34864)->width(), 100);
    EXPECT_GE(bar->GetMessagePane()->width(), 200);
    EXPECT_GT(bar->GetMessagePane()->width(), bar->GetPane(34612)->width()) << "the message pane stretches";
    EXPECT_EQ(bar->GetPane(34611), nullptr) << "its place is the message pane's";
    auto* home = qobject_cast<QToolButton*>(bar->GetPane(34560));
    ASSERT_NE(home, nullptr);
    // The button carries the very QAction the command bars hold for this id, so its icon and
    // enabled state follow the command without being set twice.
    EXPECT_EQ(home->defaultAction(), program.frame->GetCommandBars()->GetAction(34560));
    EXPECT_FALSE(home->icon().isNull());
    EXPECT_EQ(qobject_cast<QToolButton*>(bar->GetPane(35037))->text(), QStringLiteral("Snapping"));

    // The active view's site: its pages, its page selected.
    program.frame->GetHintManager().BroadcastViewActivate(program.frame->GetActiveDornelView());
    QComboBox* combo = bar->GetSiteCombo();
    ASSERT_NE(combo, nullptr);
    EXPECT_GE(combo->count(), 1);
    EXPECT_EQ(combo->currentIndex(), 0);
    program.frame->GetHintManager().BroadcastViewDeactivate(program.frame->GetActiveDornelView());
    EXPECT_EQ(combo->count(), 0) << "the combo forgets a view that went";
}

// A prompt paints inside the message pane, between the panes.
TEST(StatusBarPanesTest, APromptPaintsInTheMessagePane)
{
    ProgressApp program;
    ASSERT_NE(program.frame, nullptr);
    CTessaryStatusBar* bar = program.frame->GetMessageBar();
    program.frame->resize(1000, 700);
    program.frame->show();
    QCoreApplication::processEvents();
    // The geometry is relative to the pane's parent, and grab() below reads it as a rectangle of
    // the bar.
    const QRect pane = bar->GetMessagePane()->geometry();
    const QImage before = bar->grab(pane).toImage();
    bar->showMessage(QStringLiteral("Open an existing site"));
    QCoreApplication::processEvents();
    const QImage after = bar->grab(pane).toImage();
    // Shows only that pixels inside the pane changed, not which text was drawn.
    EXPECT_NE(before, after) << "the prompt shows in its pane";
    // A plain QStatusBar hides its normal widgets while a temporary message shows, so the panes
    // staying visible is something this bar has to ensure.
    EXPECT_EQ(bar->GetPane(34560)->isVisible(), true) << "the panes stay while a prompt shows";
}

namespace {

// What the status bar's progress control showed each time it was painted.
class PaintedProgress : public QObject
{
public:
    // Installed on the application, the filter sees events of its objects in general. The watcher
    // can thus be set up before the progress control exists.
    PaintedProgress() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintedProgress() override { QCoreApplication::instance()->removeEventFilter(this); }
    // Text and value for each paint, in the order the paints came.
    std::vector<std::pair<QString, int>> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter runs before the control handles the event, so it records what is about to be
        // drawn. The object name is the one the first test checks.
        if (event->type() == QEvent::Paint && watched->objectName() == QStringLiteral("31300"))
            if (auto* bar = qobject_cast<QProgressBar*>(watched))
                painted.emplace_back(bar->format(), bar->value());
        // False passes the event on; returning true would stop the widget from painting.
        return false;
    }
};

} // namespace

// A site export runs without returning to the event loop: its progress is
// painted in the status bar as it moves, and goes when the export ends.
TEST(ProgressTest, ASiteExportShowsItsProgressInTheStatusBarWhileItRuns)
{
    ProgressApp program;
    ASSERT_NE(program.frame, nullptr);
    // A hidden widget gets no paint events, so the window and its bar must be on screen before the
    // export starts.
    program.frame->show();
    program.frame->ShowStatusBar(true);
    QCoreApplication::processEvents();
    constexpr int kPx = 750;
    DornelDoc document;
    Kernel::CPtr<LayerInfo> info(new LayerInfo);
    // Three spreads of one page, each with four boxes 40 to 43 pixels wide, give the export 12
    // shapes to work through. The page measures 816 * 750 = 612000 by 1056 * 750 = 792000 units.
    // The objects made with new are handed over and not deleted here.
    for (int page = 0; page < 3; ++page) {
        auto* spread = new Spread(&document, page);
        spread->GetNextLayer()->SetInfo(info.get());
        spread->InsertPage(new Page(0, 0, 816 * kPx, 1056 * kPx), nullptr, -1);
        document.GetSpreads().Add(spread);
        for (int box = 0; box < 4; ++box)
            spread->GetNextLayer()->AddObject(new TestShape(VCRect(0, 0, (40 + box) * kPx, 30 * kPx)), true);
    }
    // The exporter below is given no frame; the installed display is how its progress reaches the
    // status bar.
    ASSERT_NE(DNProgress::GetDisplay(), nullptr) << "the window installs its display";
    TempDir out;
    PaintedProgress watcher;
    {
        // The inner block destroys the exporter before the checks, so a progress tied to its
        // lifetime has ended too. No events are pumped by the test itself from here on, so the
        // recorded paints come from the export.
        HTMLExport exporter(&document, std::vector<int>{0, 1, 2}, {});
        exporter.SetMode(HTMLExport::ModePublishFolder);
        HTMLExportRequest request;
        request.OutputFolder = CString(out.Path());
        ASSERT_TRUE(exporter.ExportSite(request));
    }
    ASSERT_FALSE(watcher.painted.empty()) << "the progress was painted during the export";
    EXPECT_EQ(watcher.painted.front().first, QStringLiteral("Exporting Web site..."));
    // The first paint already has its text and stands at the lower end of the range.
    EXPECT_EQ(watcher.painted.front().second, 0);
    EXPECT_EQ(program.Control(), nullptr) << "the export's end takes its progress away";
    EXPECT_EQ(program.frame->GetProgressNesting(), 0);
}

// The status bar of the window: two nested Starts show the pane once, a
// range extended while it runs reaches its control, and the pane goes at
// the second Finish.
TEST(ProgressTest, TheStatusPaneShowsOnceForTwoStartsAndFollowsTheRange)
{
    ProgressApp program;
    ASSERT_NE(program.frame, nullptr);
    program.frame->ShowStatusBar(true);
    DNProgress progress(0, 4, 1);
    progress.SetStatusBar(CString(u"Opening"));
    progress.Start();
    QProgressBar* control = program.Control();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->maximum(), 4);
    // The object counts its own Starts, and this one does not reach the frame: the nesting stays
    // at 1.
    progress.Start();
    EXPECT_EQ(program.Control(), control) << "the second Start shows no second pane";
    EXPECT_EQ(program.frame->GetProgressNesting(), 1);
    // Adds to the upper end, 4 + 4 = 8, and changes the control already on show, as the pointer
    // was taken before.
    progress.ExtendRange(4);
    EXPECT_EQ(control->maximum(), 8);
    // Moves by the amount given, 0 + 3 = 3, not by the step of 1 passed to the constructor.
    progress.Advance(3);
    EXPECT_EQ(control->value(), 3);
    progress.Finish();
    EXPECT_EQ(program.Control(), control) << "still shown after the first Finish";
    progress.Finish();
    EXPECT_EQ(program.Control(), nullptr) << "gone at the second";
}
