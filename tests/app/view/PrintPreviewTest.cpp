// Print preview in the started program: opened and closed by File > Print
// Preview, its status bar, sheet stepping, the sheet grid, zooming, no
// context menu, and printing from it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFile>
#include <QToolBar>

#include "../AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/CPrintPreviewStatusBar.h"
#include "app/CTessaryStatusBar.h"
#include "app/DornelApp.h"
#include "app/DNXTPZoomComboBox.h"
#include "app/tile/TileEngine.h"
#include "app/tile/TilePrinter.h"
#include "app/view/DornelPrintPreviewView.h"
#include "app/view/DornelView.h"
#include "document/DocSummary.h"
#include "document/DornelDoc.h"
#include "model/docmodel/DocModel.h"
#include "platform/common/VorelACC.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/DialogResults.h"
#include "platform/pdfimport/PdfDocument.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/services/VCSystemPrinters.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "support/PrintSheetAnswer.h"
#include "support/TempDir.h"
#include "ui/DNPrintLayoutFlyout.h"

namespace {

// The program with one site of that many pages, printing to a Letter
// printer.
struct PreviewProgram
{
    // Declared before the app because the app is made from it; members are destroyed in reverse
    // order, so it also outlives the app.
    AppTestEnvironment env;
    std::unique_ptr<DornelApp> app = env.MakeApp();
    // Stays null when InitInstance fails. A constructor cannot return that failure, so each test
    // asserts on this pointer before it uses anything else.
    CMainFrame* frame = nullptr;

    explicit PreviewProgram(int pages = 3)
    {
        // The paper is in points, 72 to the inch: 612 by 792 is 8.5 by 11 inches. Giving the tests
        // their own printer keeps the sheet layout independent of the printers of the machine they
        // run on. It has to be set before InitInstance runs.
        VCSystemPrinters::Printer letter;
        letter.name = CString(u"Letter");
        letter.paperWidth = 612;
        letter.paperHeight = 792;
        // The printer is captured by value, as the source is still called after this constructor
        // has returned.
        VCSystemPrinters::SetSource([letter] { return std::optional<VCSystemPrinters::Printer>(letter); });
        if (!app->InitInstance())
            return;
        frame = app->GetMainFrame();
        frame->resize(900, 700);
        frame->show();
        Settle();
        // The last page index counts from zero, so one is added to compare it with the count. A
        // document of one page asked for three goes 1, 2, 3 and stops. Pages are only added: a
        // document that already has more keeps them.
        if (DornelView* view = frame->GetActiveDornelView())
            if (DocModel* model = view->GetDornelDoc()->GetDocModel())
                while (model->GetDocumentLastPageIndex(false) + 1 < pages)
                    model->InsertPage(-1, nullptr, nullptr);
    }
    // The app exits while the test printer is still in place. The source is static and would
    // otherwise carry over into the next test, so it is emptied last.
    ~PreviewProgram()
    {
        if (app)
            app->ExitInstance();
        VCSystemPrinters::SetSource({});
    }
    static void Settle()
    {
        // The second pass picks up events that were posted while the first was being delivered.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // Null when no child window is active. The view is asked for afresh on each call, because
    // opening and closing the preview changes which one is active.
    CView* Shown() const
    {
        CMDIChildWnd* child = frame->MDIGetActive();
        return child ? child->GetActiveView() : nullptr;
    }
    // Null while the page view is the active one, which is how the tests tell whether the preview
    // is open.
    DornelPrintPreviewView* Preview() const { return dynamic_cast<DornelPrintPreviewView*>(Shown()); }
    bool Run(UINT id) const
    {
        // Sends the command through the frame's own routing, as a menu choice would be, then lets
        // the window events run before the caller looks at the result. The result says only that
        // some handler took the command, not that it changed anything.
        const bool handled = frame->OnCmdMsg(id, CN_COMMAND);
        Settle();
        return handled;
    }
    TilePrinter* Sheets() const
    {
        // Null without a preview, without an engine, or when the engine's model is not a printer
        // one. The pointer belongs to the preview open now, so fetch it again after the preview
        // has been closed and reopened.
        DornelPrintPreviewView* preview = Preview();
        TileEngine* engine = preview ? preview->GetTileEngine() : nullptr;
        return engine ? dynamic_cast<TilePrinter*>(engine->GetModel()) : nullptr;
    }
};

} // namespace

TEST(PrintPreview, ASecondPrintPreviewClosesItAndTheNormalBarComesBack)
{
    PreviewProgram program;
    ASSERT_NE(program.frame, nullptr);
    // Kept for the whole test: closing the preview must bring back this same view object, not a
    // new one for the same document.
    DornelView* page = program.frame->GetActiveDornelView();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(program.frame->GetMessageBar()->GetSiteCombo(), nullptr);

    ASSERT_TRUE(program.Run(DornelView::kPrintPreview));
    DornelPrintPreviewView* preview = program.Preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetPageView(), page);
    EXPECT_EQ(preview->GetRulerManager(), nullptr) << "no rulers";
    EXPECT_EQ(VorelACC::GetContext(), DornelPrintPreviewView::kShortcutContext);
    EXPECT_TRUE(program.frame->IsInPreviewMode());
    // The frame swaps its status bar with the mode, so GetMessageBar is called again after each
    // switch, and the cast tells which kind is in place.
    auto* bar = dynamic_cast<CPrintPreviewStatusBar*>(program.frame->GetMessageBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetSiteCombo(), nullptr);
    for (UINT id : CPrintPreviewStatusBar::kCommands)
        EXPECT_NE(bar->GetPane(id), nullptr) << id;
    EXPECT_EQ(program.Sheets()->GetSheetCount(), 3);
    // Print Publication prints from the page view.
    QAction* print = program.frame->GetCommandBars()->GetAction(DornelPrintPreviewView::ID_PREVIEW_PRINT);
    // The action's enabled state is refreshed by the idle update, which the test has to call
    // itself before reading it.
    program.frame->OnIdleUpdateCmdUI();
    EXPECT_TRUE(print->isEnabled());

    ASSERT_TRUE(program.Run(DornelView::kPrintPreview));
    EXPECT_EQ(program.Shown(), page);
    EXPECT_FALSE(program.frame->IsInPreviewMode());
    CTessaryStatusBar* normal = program.frame->GetMessageBar();
    // A null cast here means the preview's bar is gone; the combo, missing from that bar, must be
    // there again and filled.
    EXPECT_EQ(dynamic_cast<CPrintPreviewStatusBar*>(normal), nullptr);
    ASSERT_NE(normal->GetSiteCombo(), nullptr);
    EXPECT_GT(normal->GetSiteCombo()->count(), 0) << "the combo follows the page view again";
    EXPECT_TRUE(normal->isVisible());

    // And once more through Close Preview.
    ASSERT_TRUE(program.Run(DornelView::kPrintPreview));
    ASSERT_NE(program.Preview(), nullptr);
    ASSERT_TRUE(program.Run(DornelPrintPreviewView::ID_PREVIEW_CLOSE));
    EXPECT_EQ(program.Shown(), page);
}

// Steps past both ends of a three-sheet site. A step that cannot move still has to be handled,
// since Run is asserted for each one; it just leaves the current sheet where it is.
TEST(PrintPreview, SheetSteppingStopsAtBothEnds)
{
    PreviewProgram program(3);
    ASSERT_NE(program.frame, nullptr);
    ASSERT_TRUE(program.Run(DornelView::kPrintPreview));
    TilePrinter* sheets = program.Sheets();
    ASSERT_NE(sheets, nullptr);
    ASSERT_EQ(sheets->GetSheetCount(), 3);
    struct Step
    {
        UINT command;
        int sheet;
    };
    // From sheet 0, Previous stays at 0; three times Next gives 1, 2 and again 2; two times
    // Previous gives 1 and 0. The repeated 2 also shows that extra steps are not saved up: the
    // first Previous after it goes straight to 1.
    const Step steps[] = {
        {DornelPrintPreviewView::ID_PREVIEW_PREVIOUS, 0}, {DornelPrintPreviewView::ID_PREVIEW_NEXT, 1},
        {DornelPrintPreviewView::ID_PREVIEW_NEXT, 2},     {DornelPrintPreviewView::ID_PREVIEW_NEXT, 2},
        {DornelPrintPreviewView::ID_PREVIEW_PREVIOUS, 1}, {DornelPrintPreviewView::ID_PREVIEW_PREVIOUS, 0},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(program.Run(step.command));
        EXPECT_EQ(sheets->GetCurrentSheet(), step.sheet) << step.command;
        // The sheet is in view.
        CRect shown;
        // IntersectRect returns false when the two rectangles share no area, so this asks that the
        // current sheet be at least partly visible, not that it fit.
        EXPECT_TRUE(shown.IntersectRect(program.Preview()->GetVisiblePaperRect(),
                                        program.Preview()->GetTileEngine()->GetSpreadViewRect()));
    }
    program.Run(DornelPrintPreviewView::ID_PREVIEW_CLOSE);
}

TEST(PrintPreview, AGridChoiceWithoutAnIndexOnlyLaysTheViewOutAgain)
{
    PreviewProgram program(4);
    ASSERT_NE(program.frame, nullptr);
    ASSERT_TRUE(program.Run(DornelView::kPrintPreview));
    DornelPrintPreviewView* preview = program.Preview();
    TilePrinter* sheets = program.Sheets();
    ASSERT_NE(sheets, nullptr);
    // A copy, so that later layouts are compared with the paper as it was before a grid choice.
    const CRect paper = preview->GetTileEngine()->GetPaperRect();
    // With -1 for the first index the choice names no grid: the tile mode stays and the paper
    // keeps its size.
    preview->OnSheetGridChosen(-1, 1);
    EXPECT_EQ(preview->GetTileEngine()->GetTileMode(), TileEngine::ModePrinter);
    EXPECT_EQ(preview->GetTileEngine()->GetPaperRect(), paper);
    // The indexes count from zero with the column first, so (1, 0) means two columns and one row.
    // The wider grid must also change the paper rectangle, which shows that the choice reached the
    // layout and not just the stored counts.
    preview->OnSheetGridChosen(1, 0);
    EXPECT_EQ(sheets->GetColumns(), 2);
    EXPECT_EQ(sheets->GetRows(), 1);
    EXPECT_NE(preview->GetTileEngine()->GetPaperRect(), paper);
    program.Run(DornelPrintPreviewView::ID_PREVIEW_CLOSE);
}

// Zooming in and out are not exact inverses, because each takes its eighth from the width shown at
// that moment.
TEST(PrintPreview, ZoomInThenOutComesBackToNearlyTheSameRectangle)
{
    PreviewProgram program;
    ASSERT_NE(program.frame, nullptr);
    ASSERT_TRUE(program.Run(DornelView::kPrintPreview));
    DornelPrintPreviewView* preview = program.Preview();
    const CRect before = preview->GetVisiblePaperRect();
    ASSERT_TRUE(program.Run(DornelPrintPreviewView::ID_PREVIEW_ZOOM_IN));
    const CRect in = preview->GetVisiblePaperRect();
    // With an eighth off each side three quarters of the width is left, comfortably under the nine
    // tenths asked for.
    EXPECT_LT(in.Width(), before.Width() * 9 / 10);
    ASSERT_TRUE(program.Run(DornelPrintPreviewView::ID_PREVIEW_ZOOM_OUT));
    const CRect out = preview->GetVisiblePaperRect();
    // An eighth off each side, then an eighth of the smaller width back on.
    EXPECT_NEAR(double(out.Width()) / before.Width(), 0.9375, 0.05);
    ASSERT_TRUE(program.Run(DornelPrintPreviewView::ID_PREVIEW_ACTUAL_SIZE));
    EXPECT_EQ(preview->GetZoom(), 100);
    program.Run(DornelPrintPreviewView::ID_PREVIEW_CLOSE);
}

TEST(PrintPreview, ARightClickShowsNoContextMenu)
{
    PreviewProgram program;
    ASSERT_NE(program.frame, nullptr);
    ASSERT_TRUE(program.Run(DornelView::kPrintPreview));
    DornelPrintPreviewView* preview = program.Preview();
    ASSERT_NE(preview, nullptr);
    QWidget* viewport = preview->viewport();
    // The event carries the point twice, in the viewport's coordinates and on the screen, and the
    // second is mapped from the first so that they agree.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20), viewport->mapToGlobal(QPoint(20, 20)));
    // sendEvent delivers before it returns and leaves ownership with the caller, so the event can
    // live on the stack and the menu can be checked at once.
    QCoreApplication::sendEvent(preview, &event);
    EXPECT_EQ(preview->GetShownContextMenu(), nullptr);
    program.Run(DornelPrintPreviewView::ID_PREVIEW_CLOSE);
}

// Print Publication asks the print dialog for the page view's site; the
// choices made there print its three sheets into the PDF file, and the
// preview stays. A cancelled dialog prints nothing.
TEST(PrintPreview, PrintPublicationPrintsTheSiteToThePdfFileChosen)
{
    PreviewProgram program;
    ASSERT_NE(program.frame, nullptr);
    ASSERT_TRUE(program.Run(DornelView::kPrintPreview));
    ASSERT_NE(program.Preview(), nullptr);
    TempDir folder;
    const QString file = folder.File(QStringLiteral("site.pdf"));
    const VCFFSummaryInfo& summary = program.Preview()->GetPageView()->GetDornelDoc()->GetSummary().GetSummaryInfo();
    // The print time as it stands before any print; the summary itself is held by reference, so
    // later reads see what printing wrote into it.
    const double never = summary.GetPrintTime().GetDate();
    // The cancelled round comes first: after an accepted one the file would already exist, and its
    // absence could no longer be checked.
    for (const bool accept : {false, true}) {
        int asked = 0;
        {
            // The PDF printer, on Letter paper.
            VCPrintChoices choices;
            choices.printTo = VCPrintChoices::ToFile;
            choices.outputFile = CString(file);
            choices.paperWidth = 612;
            choices.paperHeight = 792;
            // The answer must be in place before the command runs, as the dialog is asked for
            // during it. It lasts for this block only, so each round has its own record of what
            // was asked.
            PrintSheetAnswer answer(choices, accept ? int(IDOK) : int(IDCANCEL));
            ASSERT_TRUE(program.Run(DornelPrintPreviewView::ID_PREVIEW_PRINT));
            PreviewProgram::Settle();
            // Copied out because the answer is gone after the block. The count is checked there,
            // while the guard below keeps asked[0] from being read from an empty list.
            asked = int(answer.asked.size());
            if (asked == 1)
                EXPECT_EQ(answer.asked[0].numPages, 3);
        }
        EXPECT_EQ(asked, 1);
        EXPECT_NE(program.Preview(), nullptr) << "the preview stays";
        QFile pdf(file);
        if (!accept) {
            EXPECT_FALSE(pdf.exists()) << "a cancelled dialog prints nothing";
            EXPECT_EQ(summary.GetPrintTime().GetDate(), never) << "nor records a print";
            continue;
        }
        // The summary keeps when it was printed (to the minute; dates count
        // in days).
        EXPECT_NEAR(summary.GetPrintTime().GetDate(), COleDateTime::GetCurrentTime().GetDate(), 1.0 / (24 * 60));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        QString error;
        const std::unique_ptr<PdfDocument> document = PdfDocument::Open(pdf.readAll(), error);
        ASSERT_NE(document, nullptr) << error.toStdString();
        EXPECT_EQ(document->GetPageCount(), 3);
        // On the Letter paper chosen.
        EXPECT_NEAR(document->GetPageBox(1).width(), 612, 1);
        EXPECT_NEAR(document->GetPageBox(1).height(), 792, 1);
    }
    program.Run(DornelPrintPreviewView::ID_PREVIEW_CLOSE);
}

// The window is closed with the preview still showing, without Close Preview. The frame outlives
// the child, so it must have left preview mode by itself; the child pointer is not used again
// after close.
TEST(PrintPreview, ClosingTheWindowEndsThePreviewFirst)
{
    PreviewProgram program;
    ASSERT_NE(program.frame, nullptr);
    ASSERT_TRUE(program.Run(DornelView::kPrintPreview));
    CMDIChildWnd* child = program.frame->MDIGetActive();
    ASSERT_NE(child, nullptr);
    child->close();
    PreviewProgram::Settle();
    EXPECT_FALSE(program.frame->IsInPreviewMode());
}

// Multisheet opens the sheet-grid flyout over its status-bar pane; the grid
// picked there is the sheets shown, and a flyout closed without a pick
// changes nothing.
TEST(PrintPreview, MultisheetShowsTheSheetsPickedInItsFlyout)
{
    // Six pages, so that grids of several sheets have pages to fill them.
    PreviewProgram program(6);
    ASSERT_NE(program.frame, nullptr);
    ASSERT_TRUE(program.Run(DornelView::kPrintPreview));
    DornelPrintPreviewView* preview = program.Preview();
    ASSERT_NE(preview, nullptr);
    QAction* multisheet = program.frame->GetCommandBars()->GetAction(DornelPrintPreviewView::ID_PREVIEW_MULTISHEET);
    program.frame->OnIdleUpdateCmdUI();
    EXPECT_TRUE(multisheet->isEnabled());

    // The answers are queued before the command that opens the flyout, since the flyout is met and
    // answered inside Run.
    ScriptedDialogs dialogs;
    QString status;
    dialogs.AnswerCancel([&](QWidget& window) {
        auto& flyout = dynamic_cast<DNPrintLayoutFlyout&>(window);
        // The indexes count from zero, and the status text puts the second one first: (1, 2) reads
        // "3 x 2 Sheets".
        flyout.Select(1, 2);
        // Copied out while the flyout is at hand in the callback, then compared after the command
        // has returned.
        status = flyout.GetStatusText();
    });
    ASSERT_TRUE(program.Run(DornelPrintPreviewView::ID_PREVIEW_MULTISHEET));
    EXPECT_EQ(status, QStringLiteral("3 x 2 Sheets"));
    // A cell was selected in the flyout, yet the grid is still one by one: selecting alone does
    // not apply it, only closing with a pick does.
    EXPECT_EQ(program.Sheets()->GetColumns(), 1) << "closed without a pick";
    EXPECT_EQ(program.Sheets()->GetRows(), 1);

    dialogs.AnswerOK([&](QWidget& window) {
        auto& flyout = dynamic_cast<DNPrintLayoutFlyout&>(window);
        EXPECT_EQ(flyout.GetCommandId(), DornelPrintPreviewView::ID_SHEET_GRID);
        EXPECT_EQ(flyout.GetStatusText(), QStringLiteral("Cancel")) << "nothing picked yet";
        flyout.Select(1, 1);
    });
    ASSERT_TRUE(program.Run(DornelPrintPreviewView::ID_PREVIEW_MULTISHEET));
    // Shows that both queued answers were used. A flyout that never opened would otherwise skip
    // the checks written inside its callback unnoticed.
    EXPECT_EQ(dialogs.GetRemaining(), 0);
    EXPECT_EQ(program.Sheets()->GetColumns(), 2);
    EXPECT_EQ(program.Sheets()->GetRows(), 2);
    EXPECT_EQ(preview->GetTileEngine()->GetTileMode(), TileEngine::ModePrinter);
    program.Run(DornelPrintPreviewView::ID_PREVIEW_CLOSE);
}

// The View bar's zoom box shows the preview's zoom while it shows (it was
// left empty), and the page view's again after it.
TEST(PrintPreview, TheZoomBoxShowsThePreviewsZoom)
{
    PreviewProgram program;
    ASSERT_NE(program.frame, nullptr);
    VUICommandBars* bars = program.frame->GetCommandBars();
    QToolBar* bar = bars->GetToolBar(CMainFrame::kViewBar);
    ASSERT_NE(bar, nullptr);
    // Looked up once and kept through the whole test: the same box has to follow the page view,
    // then the preview, then the page view again.
    auto* combo = dynamic_cast<DNXTPZoomComboBox*>(bars->GetCommandBar(*bar)->FindControl(34614));
    ASSERT_NE(combo, nullptr);
    DornelView* page = program.frame->GetActiveDornelView();
    // A zoom other than 100%, so that text left over from one view cannot pass for the other's.
    // The box is refreshed by the idle update, hence the call before each reading.
    page->SetZoom(75, 100);
    program.frame->OnIdleUpdateCmdUI();
    EXPECT_EQ(combo->GetEditText(), QStringLiteral("75%"));

    ASSERT_TRUE(program.Run(DornelView::kPrintPreview));
    DornelPrintPreviewView* preview = program.Preview();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(program.Run(DornelPrintPreviewView::ID_PREVIEW_ACTUAL_SIZE));
    program.frame->OnIdleUpdateCmdUI();
    EXPECT_EQ(combo->GetEditText(), QStringLiteral("100%"));
    ASSERT_TRUE(program.Run(DornelPrintPreviewView::ID_PREVIEW_ZOOM_IN));
    program.frame->OnIdleUpdateCmdUI();
    // The expected text is made from the preview's own zoom, as no fixed percentage is assumed
    // after zooming in. The second check shows that the zoom really left 100%, or the first could
    // pass with a box that never changed.
    EXPECT_EQ(combo->GetEditText(), DNXTPZoomComboBox::FormatPercent(preview->GetZoom()));
    EXPECT_NE(combo->GetEditText(), QStringLiteral("100%"));

    ASSERT_TRUE(program.Run(DornelPrintPreviewView::ID_PREVIEW_CLOSE));
    program.frame->OnIdleUpdateCmdUI();
    // The page view still has its own 75%: zooming in the preview must not have touched it.
    EXPECT_EQ(combo->GetEditText(), QStringLiteral("75%"));
}
