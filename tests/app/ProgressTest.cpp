#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTimer>

#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/CTessaryStatusBar.h"
#include "app/DornelApp.h"
#include "app/ProgressHint.h"
#include "model/settings/AdjustImageThreadManager.h"

namespace {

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
    ~ProgressApp() { app->ExitInstance(); }
    QProgressBar* Control() { return frame->GetMessageBar()->GetProgress(); }
};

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
    program.frame->StepProgress();
    EXPECT_EQ(control->value(), 7) << "by the hint's step";
    program.frame->BeginProgress(ProgressHint(CString(u"Inner"), 0, 0, 0, 0, 9, 0, 1, 0));
    EXPECT_EQ(program.Control(), control) << "the inner operation shows in the same control";
    EXPECT_EQ(program.frame->GetProgressNesting(), 2);
    program.frame->EndProgress();
    EXPECT_EQ(program.Control(), control) << "still running: the outer operation";
    program.frame->EndProgress();
    EXPECT_EQ(program.Control(), nullptr);
    program.frame->EndProgress();
    EXPECT_EQ(program.frame->GetProgressNesting(), 0) << "an extra end changes nothing";
}

TEST(ProgressTest, ThePositionOnlyMovesForwardExceptForAReset)
{
    ProgressApp program;
    ASSERT_NE(program.frame, nullptr);
    ProgressHint range;
    range.m_nUpper = 100;
    program.frame->BeginProgress(range);
    program.frame->SetProgressRange(range);
    struct Row
    {
        int set;
        int shown;
    };
    for (const Row& row : {Row{30, 30}, Row{20, 30}, Row{30, 30}, Row{50, 50}, Row{0, 0}, Row{10, 10}}) {
        program.frame->SetProgress(At(row.set));
        EXPECT_EQ(program.Control()->value(), row.shown) << row.set;
    }
    program.frame->EndProgress();
    // A new operation starts from nothing.
    program.frame->BeginProgress(range);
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
    program.frame->BeginImageAdjustProgress();
    EXPECT_EQ(program.frame->GetImageAdjustCount(), 2);
    EXPECT_EQ(program.frame->GetProgressNesting(), 1);
    ASSERT_NE(program.Control(), nullptr);
    EXPECT_EQ(program.Control()->format(), QStringLiteral("Adjusting Image"));
    EXPECT_EQ(program.Control()->maximum(), 100);
    const auto timers = program.frame->findChildren<QTimer*>(QStringLiteral("timer-102"));
    ASSERT_EQ(timers.size(), 1);
    EXPECT_TRUE(timers.front()->isActive());
    EXPECT_EQ(timers.front()->interval(), 1);
    // No worker runs here, so the next ticks find both done.
    ASSERT_EQ(GetAdjustImageThreadManager().GetJobCount(), 0);
    QElapsedTimer waited;
    waited.start();
    while (program.frame->GetImageAdjustCount() > 0 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(program.frame->GetImageAdjustCount(), 0);
    EXPECT_EQ(program.Control(), nullptr);
    EXPECT_FALSE(timers.front()->isActive());
}
