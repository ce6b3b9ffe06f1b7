/*
 * Sends the File menu's commands and keys into a running DornelApp and checks which sites, files,
 * child windows and message boxes result. Commands enter through VUICommandBars::DispatchCommand
 * on the main frame or as key clicks on the view. Answers for file dialogs and message boxes are
 * queued first on ScriptedFileDialogs and env.m_boxes, since the dispatch has already used them up
 * when it returns. Sites that may still hold changes have their modified flag cleared before
 * ExitInstance, so leaving the program raises no question that has no answer queued.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "AppTestSupport.h"
#include <QTest>

#include "app/CMainFrame.h"
#include "commands/CmdTransaction.h"
#include "web/export/commands/WebPageTransitionCmd.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/shapes/ArcObject.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtTranslate.h"
#include "document/DornelDoc.h"
#include "document/MultiDocTemplate.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/commandbars/VUICommandBars.h"

namespace {

constexpr UINT kClose = 57602;
constexpr UINT kSave = 57603;
constexpr UINT kSaveAs = 57604;
constexpr UINT kNew = 57600;
// Unlike the ids above this is no command: it is compared with the message box ids that
// env.m_boxes has recorded.
constexpr UINT kAskToSave = 61699;

// Asks the frame for the command's state as a menu does before it shows an item. As in MFC, the
// second argument true disables an item that has no handler, so false means either that a handler
// refused or that none was found.
bool IsEnabled(CMainFrame& frame, UINT id)
{
    CCmdUI ui(id);
    ui.DoUpdate(&frame, true);
    return ui.IsEnabled();
}

// Gives null for no site, for two or more, and for a document of another type, so one ASSERT_TRUE
// on the result checks count and type together. Comparing a later result with the earlier pointer
// shows that the same site is still the only one open.
DornelDoc* OnlySite(DornelApp& app)
{
    const std::vector<CDocument*> documents = app.GetDocTemplate()->GetDocuments();
    return documents.size() == 1 ? dynamic_cast<DornelDoc*>(documents.front()) : nullptr;
}

} // namespace

TEST(FileCommands, SaveSaveAsAndCloseAreEnabledWhileASiteIsOpen)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    CMainFrame& frame = *app->GetMainFrame();
    DornelDoc* site = OnlySite(*app);
    ASSERT_TRUE(site);

    struct Case
    {
        const char* state;
        bool modified;
        bool titled;
    };
    // The rows run on one and the same site and nothing takes its path away again, so the titled
    // row has to come last.
    const Case cases[] = {{"untitled, unchanged", false, false},
                          {"untitled, modified", true, false},
                          {"saved, modified", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // This only names the site; no file is written. In MFC the false keeps the path off the
        // recent files list.
        if (c.titled)
            site->SetPathName(CString(env.m_dir.File(QStringLiteral("site.tsy"))), false);
        site->SetModifiedFlag(c.modified);
        // The trace names just the state, so the id is added to the message to tell which of the
        // three commands failed.
        for (UINT id : {kSave, kSaveAs, kClose})
            EXPECT_TRUE(IsEnabled(frame, id)) << id;
    }
    // With no site open there is nothing to save or close.
    site->SetModifiedFlag(false);
    VUICommandBars::DispatchCommand(frame, kClose);
    ASSERT_TRUE(app->GetDocTemplate()->GetDocuments().empty());
    for (UINT id : {kSave, kSaveAs, kClose})
        EXPECT_FALSE(IsEnabled(frame, id)) << id;
    app->ExitInstance();
}

TEST(FileCommands, SaveOnAnUntitledSiteAsksForANameAndSavesThere)
{
    AppTestEnvironment env;
    // Declared before app, so it is in place when the program starts and is destroyed after it.
    ScriptedFileDialogs files;
    auto app = env.StartProgram();
    ASSERT_TRUE(app);
    DornelDoc* site = OnlySite(*app);
    ASSERT_TRUE(site);
    site->SetModifiedFlag(true);
    const QString target = env.m_dir.File(QStringLiteral("chosen.tsy"));
    files.AnswerPath(CString(target));
    VUICommandBars::DispatchCommand(*app->GetMainFrame(), kSave);
    ASSERT_EQ(files.GetAsked().size(), 1u) << "Save on an untitled site is Save As";
    EXPECT_FALSE(files.GetAsked().front().IsOpenDialog());
    // QFileInfo gives size 0 for a missing file, so this proves both that the file exists and that
    // something was written.
    EXPECT_TRUE(QFileInfo(target).size() > 0);
    // Only the last part of the path is compared, so a different spelling of the folder does not
    // matter.
    EXPECT_EQ(QFileInfo(site->GetPathName().ToQString()).fileName(), QStringLiteral("chosen.tsy"));
    EXPECT_FALSE(site->IsModified());
    // Save As asks again even though the site has its file now.
    const QString other = env.m_dir.File(QStringLiteral("other.tsy"));
    files.AnswerPath(CString(other));
    // GetAsked keeps the earlier request too: one from Save and one from Save As make 2.
    VUICommandBars::DispatchCommand(*app->GetMainFrame(), kSaveAs);
    EXPECT_EQ(files.GetAsked().size(), 2u);
    EXPECT_TRUE(QFile::exists(other));
    app->ExitInstance();
}

// Closing (Close, or the main window at Exit) with changes: Yes saves and
// closes, Cancel in the file dialog keeps the site, No lets the changes go.
TEST(FileCommands, ClosingAModifiedSiteSavesKeepsOrDiscardsAsAnswered)
{
    // exit selects closing the main window instead of the Close command, and pickFile counts only
    // when answer is IDYES. closed and saved are the expected outcome. For "close, no, after a
    // command" a command changes the site, IDNO is queued without a file answer, and the site must
    // be gone with no kept.tsy written.
    struct Case
    {
        const char* name;
        bool exit;
        int answer;
        bool pickFile;
        bool closed;
        bool saved;
        // Changed by a recorded command rather than marked modified.
        bool byCommand = false;
    };
    const Case cases[] = {
        {"close, yes", false, IDYES, true, true, true},
        {"close, yes, then cancel the file dialog", false, IDYES, false, false, false},
        {"close, no", false, IDNO, false, true, false},
        {"close, no, after a command", false, IDNO, false, true, false, true},
        {"close, cancel", false, IDCANCEL, false, false, false},
        {"exit, yes", true, IDYES, true, true, true},
        {"exit, yes, then cancel the file dialog", true, IDYES, false, false, false},
        {"exit, no", true, IDNO, false, true, false},
        {"exit, no, after a command", true, IDNO, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own environment and program, as a kept.tsy left by a "yes" row would
        // spoil the check in a "no" row.
        AppTestEnvironment env;
        ScriptedFileDialogs files;
        auto app = env.StartProgram();
        ASSERT_TRUE(app);
        DornelDoc* site = OnlySite(*app);
        ASSERT_TRUE(site);
        if (c.byCommand) {
            Kernel::CPtr<DocumentCmd> command(
                new WebPageTransitionCmd(site->GetSpreadOfPage(0), true, 3, 500, false, 0, 0));
            // The transaction ends with this block, so it is finished before the site is asked to
            // close.
            CmdTransaction transaction(site, CString());
            transaction.DoDocumentCmd(command);
        } else {
            site->SetModifiedFlag(true);
        }
        // For the rows with a command this is a check in itself: running the command must mark the
        // site modified, or closing would have nothing to ask about.
        ASSERT_TRUE(site->IsModified());
        const QString target = env.m_dir.File(QStringLiteral("kept.tsy"));
        env.m_boxes.Answer(c.answer);
        // Only Yes leads on to a file dialog, because the site has no name yet; after No or Cancel
        // a queued path would be left unused.
        if (c.answer == IDYES) {
            if (c.pickFile)
                files.AnswerPath(CString(target));
            else
                files.AnswerCancel();
        }
        bool closed = false;
        if (c.exit) {
            // QWidget::close returns false when the window refuses to close, which is how a
            // cancelled exit shows. The Close command returns no such result, so the other branch
            // looks at the document list.
            closed = app->GetMainFrame()->close();
        } else {
            VUICommandBars::DispatchCommand(*app->GetMainFrame(), kClose);
            closed = app->GetDocTemplate()->GetDocuments().empty();
        }
        // Comparing whole lists checks the id and the count at once: a second question or another
        // box would fail.
        EXPECT_EQ(env.m_boxes.GetShownIds(), std::vector<UINT>{kAskToSave}) << "asked once";
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(QFile::exists(target), c.saved);
        if (!c.closed) {
            ASSERT_EQ(OnlySite(*app), site) << "the site stays open";
            EXPECT_TRUE(site->IsModified()) << "and keeps its changes";
            // The question was already answered once in this row; clearing the flag keeps
            // ExitInstance from raising it again.
            site->SetModifiedFlag(false);
        }
        app->ExitInstance();
    }
}

TEST(FileCommands, AFailedSaveKeepsTheSiteOpenAndModified)
{
    AppTestEnvironment env;
    ScriptedFileDialogs files;
    auto app = env.StartProgram();
    ASSERT_TRUE(app);
    DornelDoc* site = OnlySite(*app);
    ASSERT_TRUE(site);
    site->SetModifiedFlag(true);
    // A folder that cannot exist: its parent is a file.
    const QString blocker = env.m_dir.File(QStringLiteral("blocker"));
    {
        // The inner block closes the file again, leaving a plain file where the save path needs a
        // folder.
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    files.AnswerPath(CString(blocker + QStringLiteral("/site.tsy")));
    // This answers the failure message, not a question about saving; exactly one box may appear.
    env.m_boxes.Answer(IDOK);
    VUICommandBars::DispatchCommand(*app->GetMainFrame(), kSave);
    EXPECT_EQ(env.m_boxes.GetShown().size(), 1u) << "the failure is told";
    EXPECT_EQ(OnlySite(*app), site);
    EXPECT_TRUE(site->IsModified());
    // The name picked for the failed save must not stick: the site stays untitled.
    EXPECT_TRUE(site->GetPathName().IsEmpty());
    site->SetModifiedFlag(false);
    app->ExitInstance();
}

TEST(FileCommands, NewGivesASecondSiteWindowWithAPage)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    // Fixes the starting count, so the second document below can only come from New.
    ASSERT_EQ(app->GetDocTemplate()->GetDocuments().size(), 1u);
    VUICommandBars::DispatchCommand(*app->GetMainFrame(), kNew);
    const std::vector<CDocument*> documents = app->GetDocTemplate()->GetDocuments();
    ASSERT_EQ(documents.size(), 2u);
    EXPECT_EQ(app->GetMainFrame()->GetChildFrames().size(), 2u);
    for (CDocument* document : documents) {
        auto* site = dynamic_cast<DornelDoc*>(document);
        ASSERT_TRUE(site);
        EXPECT_EQ(site->GetSpreadCount(), 1) << "a new site has its first page";
        EXPECT_GE(site->GetMasterSpreadCount(), 1);
        EXPECT_FALSE(site->IsModified());
    }
    app->ExitInstance();
}

TEST(FileCommands, TheProgramsOwnServicesLeaveNoSeamHeadless)
{
    AppTestEnvironment env;
    auto app = env.StartProgram();
    ASSERT_TRUE(app);
    EXPECT_EQ(app->GetHeadlessSeams(), std::vector<CString>{});
    // A seam a test already holds stays the test's.
    app->ExitInstance();
    // The first program is destroyed before the scripted dialogs are set up, so its own clean-up
    // cannot touch them.
    app.reset();
    ScriptedFileDialogs files;
    auto second = env.MakeApp();
    second->InstallProgramServices();
    EXPECT_EQ(VCFileDialog::GetRunner(), &files);
    // Destroying a program must leave alone a runner that it did not install, hence the same check
    // once more afterwards.
    second.reset();
    EXPECT_EQ(VCFileDialog::GetRunner(), &files);
}

TEST(FileCommands, PageDownAndPageUpMoveBetweenPagesAndTheViewDrawsThem)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    DornelDoc* site = OnlySite(*app);
    ASSERT_TRUE(site);
    while (site->GetNumPages() < 3)
        site->GetDocModel()->InsertPage(-1, nullptr, nullptr);
    // Page 2 alone carries a black square, so the view tells it apart.
    Spread* second = site->GetSpread(1);
    auto* square = new ArcObject;
    square->SetArc(CPoint(0, 0), 150000, 150000, 0, 6.2831853, 0, true);
    const VorelGDI::CFillSolid black(0x000000u);
    square->SetBrushFill(&black);
    const CRect page = second->GetPageRect(0);
    // The offset is taken from the page's own corner, so the shape lands on the page wherever its
    // rectangle starts.
    square->SetTransform(V2DLtTranslate(page.left + 200000, page.top + 200000));
    second->GetNextLayer()->AddObject(square, true);

    DornelView* view = app->GetMainFrame()->GetActiveDornelView();
    ASSERT_TRUE(view);
    view->resize(500, 400);
    view->OnCmdMsg(TileEngine::ID_PAGE_FIRST, CN_COMMAND);
    // Counts nearly black pixels: black has grey value 0 and counts, a grey of exactly 40 does
    // not. grab() renders the view at once, so no paint event has to be awaited.
    const auto dark = [&] {
        const QImage image = view->viewport()->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += qGray(image.pixel(x, y)) < 40 ? 1 : 0;
        return count;
    };
    // The first page gives the baseline for whatever else is drawn dark. With 120 dark pixels
    // here, page 2 would need at least 621.
    const int onFirst = dark();

    struct Step
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
    };
    // Each step starts where the last one ended, so the order matters: index 0 to 1, 2, 1 and back
    // to 0. The indexes count from zero, so 1 is page 2.
    const Step steps[] = {{Qt::Key_PageDown, Qt::NoModifier, 1},
                          {Qt::Key_PageDown, Qt::ControlModifier, 2},
                          {Qt::Key_PageUp, Qt::NoModifier, 1},
                          {Qt::Key_PageUp, Qt::ControlModifier, 0}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.page);
        QTest::keyClick(view, step.key, step.modifiers);
        EXPECT_EQ(view->GetCurrentSpread(), site->GetSpread(step.page));
        // What is drawn follows: the square shows on page 2 only.
        if (step.page == 1)
            EXPECT_GT(dark(), onFirst + 500);
        else
            EXPECT_LT(dark(), onFirst + 500);
    }
    site->SetModifiedFlag(false);
    app->ExitInstance();
}

// Ctrl+N is New Site in the keyboard tables: it opens a new empty site at
// once, even while File > New asks the start-up wizard first; the File
// menu shows no key on New... that would send something else.
TEST(FileCommands, CtrlNOpensANewEmptySiteWithoutTheWizard)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    ASSERT_TRUE(OnlySite(*app));
    // The setting is static and outlives this app, so its old value is kept and put back at the
    // end.
    const int wizard = DornelApp::UseStartupWizard();
    DornelApp::SetUseStartupWizard(1);
    DornelView* view = app->GetMainFrame()->GetActiveDornelView();
    ASSERT_TRUE(view);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_N, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(app->GetDocTemplate()->GetDocuments().size(), 2u);
    QAction* fileNew = app->GetMainFrame()->GetCommandBars()->GetAction(kNew);
    ASSERT_TRUE(fileNew);
    // Only this one key combination is ruled out; the action may have others.
    EXPECT_FALSE(fileNew->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_N)));
    for (CDocument* document : app->GetDocTemplate()->GetDocuments())
        document->SetModifiedFlag(false);
    DornelApp::SetUseStartupWizard(wizard);
    app->ExitInstance();
}
