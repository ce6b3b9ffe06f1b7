// "Do it for me" in the program: the main window's active site plays the
// script, and a toolbar named in any letter case is marked on screen.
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

namespace {

int HighlightFrames()
{
    int frames = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        frames += window->objectName() == QStringLiteral("HighlightFrame") && window->isVisible();
    return frames;
}

} // namespace

TEST(DoItForMeTest, TheActiveSitePlaysTheScriptAndToolbarsAreFoundInAnyCase)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    CMainFrame* frame = app->GetMainFrame();
    DornelView* view = frame->GetActiveDornelView();
    ASSERT_NE(view, nullptr);
    VCCmdStack& stack = *view->GetDornelDoc()->GetCmdStack();
    const int steps = stack.UndoSize();

    EXPECT_TRUE(DoItForMe(QStringLiteral("INSERT QUICKSHAPE HEART"), frame).isEmpty());
    EXPECT_EQ(stack.UndoSize(), steps + 1);
    ASSERT_EQ(view->GetSelection()->GetCount(), 1);
    auto* heart = dynamic_cast<QuickShape*>(view->GetSelection()->GetAt(0));
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(heart->GetShapeType(), 13);

    QString title;
    for (const auto& [id, bar] : frame->GetCommandBars()->GetToolBars())
        if (bar && !bar->windowTitle().isEmpty() && bar->windowTitle().contains(u' ')) {
            title = bar->windowTitle();
            break;
        }
    ASSERT_FALSE(title.isEmpty());
    EXPECT_TRUE(DoItForMe(QStringLiteral("SHOW TOOLBAR \"%1\"").arg(title.toUpper()), frame).isEmpty());
    EXPECT_EQ(HighlightFrames(), 1);
    EXPECT_TRUE(env.m_boxes.GetShownIds().empty());
    DoItForMe(QStringLiteral("show toolbar \"%1\"").arg(title), frame);
    DoItForMe(QStringLiteral("SHOW TOOLBAR \"No such bar\""), frame);
    DoItForMe(QStringLiteral("SHOW TOOLBAR"), frame);
    EXPECT_EQ(env.m_boxes.GetShownIds(),
              (std::vector<UINT>{DoItScriptPlayer::IdsCannotDoIt, DoItScriptPlayer::IdsCannotDoIt,
                                 DoItScriptPlayer::IdsCannotDoIt}));
    EXPECT_EQ(stack.UndoSize(), steps + 1);
    stack.Undo();
    view->GetDornelDoc()->SetModifiedFlag(false);
    app->ExitInstance();
}
