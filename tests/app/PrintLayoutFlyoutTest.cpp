// The page-grid flyout: its status line, how it grows while dragged past
// its edge, a release past every cell, opening upward at the bottom of the
// screen, and the Multi-page button whose choice lays out the page view.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

#include <functional>

#include "app/DNXTPPrintLayoutFlyout.h"
#include "app/cmdtargets/ViewCmdTarget.h"
#include "app/tile/TileEngine.h"
#include "cmdtargets/RunningProgram.h"
#include "model/docmodel/DocModel.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "ui/DNPrintLayoutFlyout.h"

namespace {

void Mouse(DNPrintLayoutFlyout& flyout, QEvent::Type type, const QPoint& at, Qt::MouseButtons held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(flyout.mapToGlobal(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&flyout, &event);
}

// Shows the flyout for the id below the anchor; the action runs on the open
// flyout, which then closes as the answer says unless the action closed it.
bool ShowScripted(DNPrintLayoutFlyout& flyout, UINT id, const QRect& anchor, int answer,
                  const std::function<void(DNPrintLayoutFlyout&)>& action)
{
    ScriptedDialogs dialogs;
    dialogs.Answer(answer, [&](QWidget& window) { action(dynamic_cast<DNPrintLayoutFlyout&>(window)); });
    return flyout.Show(id, anchor, nullptr);
}

const QRect kTopAnchor(20, 20, 24, 22);

} // namespace

TEST(PrintLayoutFlyout, TheStatusLineNamesThePagesOrSheetsPicked)
{
    struct Row
    {
        int pageMode;
        UINT id;
        int row, column;
        const char* expected;
    };
    const Row rows[] = {
        {DNPrintLayoutFlyout::kSinglePages, DNXTPPrintLayoutFlyout::kChoiceId, -1, -1, "Normal View"},
        {DNPrintLayoutFlyout::kSinglePages, DNPrintLayoutFlyout::kSheetGridId, -1, -1, "Cancel"},
        {DNPrintLayoutFlyout::kSinglePages, DNPrintLayoutFlyout::kSheetGridId, 1, 2, "3 x 2 Sheets"},
        {DNPrintLayoutFlyout::kSinglePages, DNXTPPrintLayoutFlyout::kChoiceId, 1, 3, "4 x 2 Pages"},
        // A cell past the grid selects nothing.
        {DNPrintLayoutFlyout::kSinglePages, DNXTPPrintLayoutFlyout::kChoiceId, 2, 3, "Normal View"},
        // Facing pages count two to a cell, across or down.
        {DNPrintLayoutFlyout::kFacingSideBySide, DNXTPPrintLayoutFlyout::kChoiceId, 0, 1, "4 x 1 Pages"},
        {DNPrintLayoutFlyout::kFacingAbove, DNXTPPrintLayoutFlyout::kChoiceId, 1, 0, "1 x 4 Pages"},
        // The sheets ignore the page mode.
        {DNPrintLayoutFlyout::kFacingSideBySide, DNPrintLayoutFlyout::kSheetGridId, 0, 1, "2 x 1 Sheets"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        DNPrintLayoutFlyout flyout(DNXTPPrintLayoutFlyout::kPageIconBitmap, row.pageMode);
        flyout.SetGridLimits(6, 8);
        QString shown;
        ShowScripted(flyout, row.id, kTopAnchor, IDCANCEL, [&](DNPrintLayoutFlyout& open) {
            open.Select(row.row, row.column);
            shown = open.GetStatusLine()->text();
        });
        EXPECT_EQ(shown, QString::fromUtf8(row.expected));
        EXPECT_EQ(flyout.GetStatusLine()->objectName(), QString::number(row.id));
    }
}

TEST(PrintLayoutFlyout, DraggingPastTheEdgeGrowsTheGridUpToItsLimitsAndReleasingThereChoosesNone)
{
    DNPrintLayoutFlyout flyout(DNXTPPrintLayoutFlyout::kPageIconBitmap, DNPrintLayoutFlyout::kSinglePages);
    flyout.SetGridLimits(6, 8);
    int mostRows = 0, mostColumns = 0;
    const bool reported = ShowScripted(
        flyout, DNPrintLayoutFlyout::kSheetGridId, kTopAnchor, IDCANCEL, [&](DNPrintLayoutFlyout& open) {
            EXPECT_TRUE(open.OpensDownward());
            EXPECT_EQ(open.GetRows(), 2);
            EXPECT_EQ(open.GetColumns(), 4);
            const QPoint first = open.CellRect(0, 0).center();
            Mouse(open, QEvent::MouseButtonPress, first, Qt::LeftButton);
            Mouse(open, QEvent::MouseMove, first, Qt::LeftButton);
            EXPECT_EQ(open.GetSelectedRow(), 0);
            // Past the right edge, then past the bottom (the status line), again
            // and again: one more column or row each time, then no more.
            for (int i = 0; i < 10; ++i) {
                Mouse(open, QEvent::MouseMove, QPoint(open.GridSize().width() + 5, 10), Qt::LeftButton);
                mostColumns = std::max(mostColumns, open.GetColumns());
            }
            for (int i = 0; i < 10; ++i) {
                Mouse(open, QEvent::MouseMove, QPoint(10, open.GridSize().height() + 5), Qt::LeftButton);
                mostRows = std::max(mostRows, open.GetRows());
            }
            EXPECT_EQ(open.height(), open.GridSize().height() + DNPrintLayoutFlyout::kStatusHeight);
            EXPECT_EQ(open.GetStatusLine()->geometry().top(), open.GridSize().height())
                << "the status line follows";
            EXPECT_EQ(open.GetSelectedRow(), -1) << "past the edge nothing is selected";
            Mouse(open, QEvent::MouseButtonRelease, QPoint(10, open.height() + 40), Qt::NoButton);
        });
    EXPECT_EQ(mostColumns, 8);
    EXPECT_EQ(mostRows, 6);
    EXPECT_TRUE(reported) << "the release reports";
    EXPECT_EQ(flyout.GetSelectedRow(), -1);
    EXPECT_EQ(flyout.GetSelectedColumn(), -1);
}

TEST(PrintLayoutFlyout, AtTheBottomOfTheScreenItOpensUpwardWithItsStatusLineOnTop)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect anchor(screen.left() + 40, screen.bottom() - 21, 24, 22);
    DNPrintLayoutFlyout flyout(DNXTPPrintLayoutFlyout::kPageIconBitmap, DNPrintLayoutFlyout::kSinglePages);
    flyout.SetGridLimits(6, 8);
    ShowScripted(flyout, DNPrintLayoutFlyout::kSheetGridId, anchor, IDCANCEL, [&](DNPrintLayoutFlyout& open) {
        EXPECT_FALSE(open.OpensDownward());
        EXPECT_EQ(open.geometry().bottom(), anchor.top() - 1) << "just above the anchor";
        EXPECT_EQ(open.GetStatusLine()->geometry().top(), DNPrintLayoutFlyout::kStatusInset);
        EXPECT_GT(open.CellRect(0, 0).top(), open.CellRect(1, 0).top()) << "row 0 is the bottom row";
        // Moving over a cell selects up to it; growing upward keeps the
        // bottom edge next to the anchor.
        Mouse(open, QEvent::MouseMove, open.CellRect(1, 2).center(), Qt::NoButton);
        EXPECT_EQ(open.GetSelectedRow(), 1);
        EXPECT_EQ(open.GetSelectedColumn(), 2);
        Mouse(open, QEvent::MouseButtonPress, open.CellRect(1, 2).center(), Qt::LeftButton);
        // Into the status line on top: one more row.
        Mouse(open, QEvent::MouseMove, QPoint(10, 10), Qt::LeftButton);
        EXPECT_EQ(open.GetRows(), 3);
        EXPECT_EQ(open.geometry().bottom(), anchor.top() - 1);
    });
}

// The Multi-page button of the page view: its flyout counts facing pages,
// and the choice lays the view out in that grid; none goes back to single
// pages.
TEST(PrintLayoutFlyout, TheMultiPageButtonsChoiceLaysOutThePageView)
{
    // The grid a choice makes the default for new multi-page views goes
    // back as it was.
    struct KeepDefaultGrid
    {
        int rows = TileEngine::GetDefaultLayoutRows();
        int columns = TileEngine::GetDefaultLayoutColumns();
        ~KeepDefaultGrid() { TileEngine::SetDefaultLayoutGrid(rows, columns); }
    } keep;
    RunningProgram program;
    ASSERT_TRUE(program.IsStarted());
    DornelView* view = program.View();
    ASSERT_NE(view, nullptr);
    // The View bar carries the button; the idle update hands it the site.
    VUICommandBars* bars = program.Frame()->GetCommandBars();
    QToolBar* viewBar = bars->GetToolBar(CMainFrame::kViewBar);
    ASSERT_NE(viewBar, nullptr);
    auto* control =
        dynamic_cast<DNXTPPrintLayoutFlyout*>(bars->GetCommandBar(*viewBar)->FindControl(ViewCmdTarget::ID_MULTI_PAGE));
    ASSERT_NE(control, nullptr);
    // Without a document the button opens nothing.
    control->SetDocument(nullptr);
    control->OnSetPopup(true);
    control->OnSetPopup(false);
    EXPECT_EQ(control->GetFlyout(), nullptr);
    program.Frame()->OnIdleUpdateCmdUI();
    EXPECT_EQ(control->GetDocument(), program.Document());
    ASSERT_NE(control->GetButton(), nullptr);
    EXPECT_TRUE(control->GetButton()->isEnabled()) << "the button is enabled on the bar";

    ScriptedDialogs dialogs;
    dialogs.AnswerOK([](QWidget& window) { dynamic_cast<DNPrintLayoutFlyout&>(window).Select(0, 1); });
    control->OnSetPopup(true);
    // Once per opening.
    control->OnSetPopup(true);
    control->OnSetPopup(false);
    ASSERT_NE(control->GetFlyout(), nullptr);
    EXPECT_EQ(control->GetFlyout()->GetCommandId(), DNXTPPrintLayoutFlyout::kChoiceId);
    EXPECT_EQ(dialogs.GetRemaining(), 0);
    TileEngine* engine = view->GetTileEngine();
    EXPECT_EQ(engine->GetTileMode(), TileEngine::ModeLayout);
    EXPECT_EQ(TileEngine::GetDefaultLayoutRows(), 1);
    EXPECT_EQ(TileEngine::GetDefaultLayoutColumns(), 2);

    dialogs.AnswerOK([](QWidget&) {});
    control->OnSetPopup(true);
    control->OnSetPopup(false);
    EXPECT_EQ(engine->GetTileMode(), TileEngine::ModeSingle) << "nothing picked: the normal view";

    // A press on the button opens the flyout. The open flyout holds the
    // pointer, so the release never reaches the button: once the flyout
    // has closed, the button is no longer drawn pressed.
    QToolButton* button = control->GetButton();
    dialogs.AnswerOK([](QWidget& window) { dynamic_cast<DNPrintLayoutFlyout&>(window).Select(1, 1); });
    const QPoint at = button->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(button->mapToGlobal(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &press);
    EXPECT_EQ(dialogs.GetRemaining(), 0) << "the press opens the flyout";
    EXPECT_EQ(engine->GetTileMode(), TileEngine::ModeLayout);
    EXPECT_FALSE(button->isDown()) << "the button is left raised";
}

TEST(PrintLayoutFlyout, FacingPagesCountTwoToACellAcrossOrDown)
{
    EXPECT_EQ(DNXTPPrintLayoutFlyout::PageModeOf(nullptr), DNPrintLayoutFlyout::kSinglePages);
    DornelDoc doc;
    ASSERT_TRUE(doc.SetDocModel(2, -1, nullptr, false, true));
    DocModel* model = doc.GetDocModel();
    while (model->GetDocumentLastPageIndex(false) < 3)
        model->InsertPage(-1, nullptr, nullptr);
    EXPECT_EQ(DNXTPPrintLayoutFlyout::PageModeOf(&doc), DNPrintLayoutFlyout::kSinglePages);
    model->SetFacing(true);
    EXPECT_EQ(DNXTPPrintLayoutFlyout::PageModeOf(&doc), DNPrintLayoutFlyout::kFacingSideBySide);
    model->SetVertical(true);
    EXPECT_EQ(DNXTPPrintLayoutFlyout::PageModeOf(&doc), DNPrintLayoutFlyout::kFacingAbove);
}
