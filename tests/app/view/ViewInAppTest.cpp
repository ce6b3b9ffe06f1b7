/*
 * Exercises the view inside a running application and on its own: status text, context bar, tool
 * tips, a failed open, drawing without spreads and render flags. The tests that need a main frame
 * start the application and reach the view through the active child window, while the others use a
 * fixture or build the view directly. Tool activity is read from the shared ViewLog, which is
 * cleared before a step whose entries are to be counted.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QStatusBar>

#include "../AppTestSupport.h"
#include "ViewTestSupport.h"
#include "app/CMainFrame.h"
#include "app/CTessaryStatusBar.h"
#include "document/DornelDoc.h"
#include "document/MultiDocTemplate.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/CMDIChildWnd.h"

namespace {

// Gives null both when no child window is active and when the active view is of another class, so
// callers assert on the result.
DornelView* ActiveView(CMainFrame& frame)
{
    CMDIChildWnd* child = frame.MDIGetActive();
    return child ? dynamic_cast<DornelView*>(child->GetActiveView()) : nullptr;
}

} // namespace

TEST(ViewInAppTest, ANewSiteWindowHoldsAPageViewThatStatusTextAndTheContextBarFollow)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    CMainFrame* frame = app->GetMainFrame();
    ASSERT_NE(frame, nullptr);
    QCoreApplication::processEvents();
    DornelView* view = ActiveView(*frame);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsInitialUpdateDone());
    EXPECT_NE(view->GetTileEngine(), nullptr);

    // The status bar shows a status text up to its last line feed.
    view->SetCurrentToolByClass(RUNTIME_CLASS(RecordingTool), true, true);
    struct Case
    {
        const char16_t* status;
        QString shown;
    } cases[] = {{u"first line\nsecond line", QStringLiteral("first line")},
                 {u"one\ntwo\nthree", QStringLiteral("one\ntwo")},
                 {u"whole text", QStringLiteral("whole text")}};
    for (const Case& c : cases) {
        // The status is static, so it outlives the tool that reports it; it is set before each
        // refresh and emptied after the loop.
        RecordingTool::s_status = CString(c.status);
        view->RefreshStatusText();
        EXPECT_EQ(frame->GetMessageBar()->currentMessage(), c.shown);
    }
    RecordingTool::s_status = CString();

    // Choosing a tool inside a bracket only marks the bar; it is built when
    // the bracket closes, and not again for the same tool unless forced.
    while (view->GetToolUpdateCount() > 0)
        view->EndToolUpdate();
    // RecordingTool is still current from the status check, so another class is chosen first to
    // make the next choice a real change.
    view->SetCurrentToolByClass(RUNTIME_CLASS(Tool), false, false);
    view->BeginToolUpdate();
    ViewLog().clear();
    view->SetCurrentToolByClass(RUNTIME_CLASS(RecordingTool), false, false);
    EXPECT_EQ(std::count(ViewLog().begin(), ViewLog().end(), "BuildContextToolbar"), 0);
    // The count was brought to zero above and raised to one by the bracket, so this call closes it
    // and the delayed build happens once.
    view->EndToolUpdate();
    EXPECT_EQ(std::count(ViewLog().begin(), ViewLog().end(), "BuildContextToolbar"), 1);
    ViewLog().clear();
    view->UpdateContextToolbar(nullptr, false);
    EXPECT_EQ(std::count(ViewLog().begin(), ViewLog().end(), "BuildContextToolbar"), 0);
    // Hint 58 forces the rebuild that the unforced call just before did not do, though the tool is
    // still the same.
    view->OnUpdate(nullptr, 58, nullptr);
    EXPECT_EQ(std::count(ViewLog().begin(), ViewLog().end(), "BuildContextToolbar"), 1);
}

TEST(ViewInAppTest, ToolTipsShowTheTipLineOfTheirText)
{
    ViewFixture fixture;
    DornelView& view = fixture.View();
    view.RemoveToolTip(3); // none yet: nothing happens
    // The tip is what follows the line feed, with the bars taken out: "Tip|with|bars" shows as
    // "Tipwithbars". A text without a line feed, such as "Plain", shows whole.
    view.AddToolTip(3, CString(u"Prompt of the command\nTip|with|bars"), CRect(10, 10, 50, 30), true);
    view.AddToolTip(4, CString(u"Plain"), CRect(60, 10, 90, 30), false);
    EXPECT_EQ(view.GetToolTipAt(CPoint(20, 20)), QStringLiteral("Tipwithbars"));
    EXPECT_EQ(view.GetToolTipAt(CPoint(70, 20)), QStringLiteral("Plain"));
    // Moving the rectangle keeps the text: (70, 20) lay in the old area and now finds nothing,
    // while (110, 110) finds "Plain".
    view.SetToolTipRect(4, CRect(100, 100, 120, 120));
    EXPECT_TRUE(view.GetToolTipAt(CPoint(70, 20)).isEmpty());
    EXPECT_EQ(view.GetToolTipAt(CPoint(110, 110)), QStringLiteral("Plain"));
    view.RemoveToolTip(3);
    EXPECT_TRUE(view.GetToolTipAt(CPoint(20, 20)).isEmpty());
}

TEST(ViewInAppTest, AFailedOpenMakesNoViewAndTheSiteWindowsStayAsTheyWere)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    CMainFrame* frame = app->GetMainFrame();
    // Counted after start-up, since the application may already have opened windows of its own;
    // only a change caused by the open matters.
    const std::size_t windows = frame->GetChildFrames().size();
    const QString path = env.m_dir.File(QStringLiteral("garbage.tsy"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a site at all");
    file.close();
    const CString name(path);
    EXPECT_EQ(app->GetDocTemplate()->OpenDocumentFile(&name, true), nullptr);
    EXPECT_EQ(frame->GetChildFrames().size(), windows);
}

// Takes the view by hand through the steps from attaching a document to OnDestroy, with no
// application or fixture. The document is declared first, so it outlives the view that points to
// it.
TEST(ViewDrawingTest, ASiteWithoutSpreadsPaintsTheDefaultPaper)
{
    DornelDoc document;
    document.OnDocumentOpened(CString(u"empty.tsy"));
    DornelView view;
    view.SetDocument(&document);
    view.resize(200, 150);
    view.show();
    view.OnInitialUpdate();
    view.OnActivateView(true, &view, nullptr);
    EXPECT_EQ(view.GetCurrentSpread(), nullptr);
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    view.OnDraw(painter, QRegion(view.viewport()->rect()));
    EXPECT_TRUE(view.HasPainted());
    // With no current spread, a hint and a zoom to fit must still run through; no expectation
    // follows them.
    view.OnUpdate(nullptr, 1, nullptr);
    view.ZoomToFit(true);
    view.OnDestroy();
}

// The settings are written before the fixture exists, so each view is built with them in place.
// The last row is the point of the test: both character settings are 1, yet with crop preview on
// both flags are off and the draw mode is 2 instead of 0.
TEST(ViewInAppTest, CropPreviewHidesSpecialCharactersWhateverTheirSettings)
{
    AppTestEnvironment env;
    struct Case
    {
        int special, spaces, crop;
        bool specialShown, spacesShown;
        int drawMode;
    } cases[] = {
        {0, 0, 0, false, false, 0}, {1, 0, 0, true, false, 0}, {0, 1, 0, false, true, 0},
        {1, 1, 0, true, true, 0},   {1, 1, 1, false, false, 2},
    };
    for (const Case& c : cases) {
        env.User().Set(CString(u"Settings"), CString(u"Show Chars Special"), c.special);
        env.User().Set(CString(u"Settings"), CString(u"Show Chars Spaces"), c.spaces);
        env.User().Set(CString(u"Settings"), CString(u"Crop Preview"), c.crop);
        ViewFixture fixture;
        VorelGDI::CScreenRC context(10, 10);
        fixture.View().ConfigureRenderContext(context);
        EXPECT_EQ(context.GetRCFlag(0x400), c.specialShown);
        EXPECT_EQ(context.GetRCFlag(0x800), c.spacesShown);
        EXPECT_EQ(context.GetDrawMode(), c.drawMode);
        EXPECT_TRUE(context.GetMapMode());
        EXPECT_TRUE(context.GetIsForCurrentScreen());
    }
}
