// "Do it for me" in the program: the main window's active site plays the
// script; a toolbar named in any letter case and a studio tab are shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QToolBar>

#include "../AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/doit/DoItForMe.h"
#include "app/doit/DoItScriptPlayer.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/shapes/QuickShape.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "ui/panels/DNDockPane.h"
#include "ui/panels/TZDockTabManager.h"

#include <utility>

namespace {

// The comparison yields a bool, so each visible top-level window with that object name adds one
// and any other adds zero.
int HighlightFrames()
{
    int frames = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        frames += window->objectName() == QStringLiteral("HighlightFrame") && window->isVisible();
    return frames;
}

} // namespace

TEST(DoItForMeTest, TheActiveSitePlaysTheScriptAndToolbarsAndTabsAreShown)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    CMainFrame* frame = app->GetMainFrame();
    DornelView* view = frame->GetActiveDornelView();
    ASSERT_NE(view, nullptr);
    VCCmdStack& stack = *view->GetDornelDoc()->GetCmdStack();
    // The undo count is taken as a baseline, because the checks below are about the steps the
    // scripts add.
    const int steps = stack.UndoSize();

    EXPECT_TRUE(DoItForMe(QStringLiteral("INSERT QUICKSHAPE HEART"), frame).isEmpty());
    EXPECT_EQ(stack.UndoSize(), steps + 1);
    ASSERT_EQ(view->GetSelection()->GetCount(), 1);
    auto* heart = dynamic_cast<QuickShape*>(view->GetSelection()->GetAt(0));
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(heart->GetShapeType(), 13);

    QString title;
    // A title with a blank in it is wanted, since the script splits its words at blanks and such a
    // name works just when it is quoted.
    for (const auto& [id, bar] : frame->GetCommandBars()->GetToolBars())
        if (bar && !bar->windowTitle().isEmpty() && bar->windowTitle().contains(u' ')) {
            title = bar->windowTitle();
            break;
        }
    ASSERT_FALSE(title.isEmpty());
    // The whole title is in capitals here, so finding the bar shows that names match in any letter
    // case.
    EXPECT_TRUE(DoItForMe(QStringLiteral("SHOW TOOLBAR \"%1\"").arg(title.toUpper()), frame).isEmpty());
    EXPECT_EQ(HighlightFrames(), 1);
    EXPECT_TRUE(env.m_boxes.GetShownIds().empty());
    // Three refusals follow: a keyword in small letters, even with a correct title, then an
    // unknown bar, then no name at all. Each shows one message.
    DoItForMe(QStringLiteral("show toolbar \"%1\"").arg(title), frame);
    DoItForMe(QStringLiteral("SHOW TOOLBAR \"No such bar\""), frame);
    DoItForMe(QStringLiteral("SHOW TOOLBAR"), frame);
    EXPECT_EQ(env.m_boxes.GetShownIds(),
              (std::vector<UINT>{DoItScriptPlayer::IdsCannotDoIt, DoItScriptPlayer::IdsCannotDoIt,
                                 DoItScriptPlayer::IdsCannotDoIt}));
    // Showing or refusing a toolbar is not a document change, so the heart's step is still the one
    // step added.
    EXPECT_EQ(stack.UndoSize(), steps + 1);

    // A studio tab comes to the front of its group, marked.
    TZDockTabManager* tabs = frame->GetDockTabManager();
    ASSERT_NE(tabs, nullptr);
    for (const auto& [word, command] : {std::pair{"ALIGN", 38000u}, {"FONTS", 38005u}}) {
        SCOPED_TRACE(word);
        DNDockPane* pane = tabs->FindPaneByCommand(command);
        ASSERT_NE(pane, nullptr);
        EXPECT_TRUE(DoItForMe(QStringLiteral("SHOW %1").arg(QString::fromLatin1(word)), frame).isEmpty());
        // The pane must itself be the front one of its group, not merely exist in it.
        EXPECT_EQ(tabs->GetFrontPane(pane), pane);
    }
    EXPECT_EQ(env.m_boxes.GetShownIds().size(), 3u) << "no further messages";
    // The heart is taken back and the modified flag cleared, so that the program exits with an
    // unmodified document.
    stack.Undo();
    view->GetDornelDoc()->SetModifiedFlag(false);
    app->ExitInstance();
}
