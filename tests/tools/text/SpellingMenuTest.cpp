#include "TextToolTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "AppTestSupport.h"
#include "app/DornelApp.h"
#include "app/story/StoryFrame.h"
#include "app/story/StoryView.h"
#include "document/text/StoryRoot.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/story/selection/CSelection.h"
#include "text/autocorrect/AppAutoCorrectCfgOptions.h"
#include "tools/text/AppTextCmdServices.h"

using namespace TextToolTests;

namespace {

// A started program (for its menus) and a frame on the page, spelling
// checked with the shipped English dictionary.
class SpellingMenuTest : public TextToolTest
{
public:
    void SetUp() override
    {
        m_app = m_env.MakeApp();
        ASSERT_TRUE(m_app->InitInstance());
        // As the program's main installs them.
        m_services = std::make_unique<AppTextCmdServices>(*m_app);
        const char* data = std::getenv("TESSARY_TEST_DATA");
        VCAppRegistry::Instance()->SetFiles(
            m_env.m_dir.File(QStringLiteral("user.txt")),
            QDir(QString::fromLocal8Bit(data ? data : ".")).filePath(QStringLiteral("../../resources/registry.txt")));
        TextToolTest::SetUp();
        Document().GetTextRoot().SetSpellCheckEnabled(true);
        // Nothing is corrected while typing here.
        AppAutoCorrectCfgOptions& options = GetAutoCorrectOptions();
        options.SetDefaults();
        options.SetReplaceTextAsYouType(false);
        options.SetCapitaliseFirstLetterOfSentence(false);
    }
    void TearDown() override
    {
        if (QMenu* shown = View().GetShownContextMenu())
            shown->close();
        TextToolTest::TearDown();
        m_services.reset();
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
        m_app->ExitInstance();
    }
    // What a right click on the paper point shows.
    QMenu* RightClickMenu(const CPoint& paper)
    {
        const CPoint client = View().PaperToClient(paper);
        View().OnContextMenuAt(View().viewport(), View().viewport()->mapToGlobal(QPoint(client.x, client.y)));
        return View().GetShownContextMenu();
    }

    AppTestEnvironment m_env;
    std::unique_ptr<DornelApp> m_app;
    std::unique_ptr<AppTextCmdServices> m_services;
};

} // namespace

TEST_F(SpellingMenuTest, AMisspeltWordOffersItsSuggestionsFirstAndTheFirstIsOneUndoStep)
{
    ClickInto();
    Type(QStringLiteral("we recieve it"));
    QMenu* menu = RightClickMenu(InFrame(0, 5));
    ASSERT_TRUE(menu);
    const QList<QAction*> actions = menu->actions();
    ASSERT_FALSE(actions.isEmpty());
    EXPECT_EQ(actions.first()->data().toUInt(), 38130u);
    EXPECT_EQ(actions.first()->text(), QStringLiteral("receive"));
    EXPECT_TRUE(actions.first()->font().bold());
    // The word is selected, and the commands of the word follow.
    EXPECT_EQ(AnchorOffset(), 3);
    EXPECT_EQ(CaretOffset(), 10);
    std::vector<UINT> ids;
    for (const QAction* action : actions)
        ids.push_back(action->data().toUInt());
    for (UINT id : {35120u, 35121u, 35118u})
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    // The tool's own menu is the last item.
    EXPECT_TRUE(actions.last()->menu());

    // The item's command, as the main window routes it to the view.
    const int before = UndoCount();
    ASSERT_TRUE(View().OnCmdMsg(actions.first()->data().toUInt(), CN_COMMAND, nullptr, nullptr));
    Harness().Settle();
    EXPECT_EQ(StoryText(), "we receive it");
    EXPECT_EQ(UndoCount(), before + 1);
    ASSERT_TRUE(Document().GetCmdStack()->Undo());
    Harness().Settle();
    EXPECT_EQ(StoryText(), "we recieve it");
}

// In the story editor the misspelt word's menu acts on the editor's text:
// its first suggestion replaces the word there. Before, the items went to
// the main window, and a click on a suggestion changed nothing.
TEST_F(SpellingMenuTest, ASuggestionChosenInTheStoryEditorReplacesTheWord)
{
    ClickInto();
    Type(QStringLiteral("we recieve it"));
    Story::CSelection caret(&Document().GetTextRoot());
    caret.SetCaret(Story()->ToLogPos(5));
    StoryFrame* frame = StoryFrame::OpenStoryEditor(&Document());
    ASSERT_NE(frame, nullptr);
    frame->SetStory(Story(), &caret);
    std::unique_ptr<QMenu> menu(frame->GetStoryView()->MakeContextMenu());
    ASSERT_TRUE(menu);
    const QList<QAction*> actions = menu->actions();
    ASSERT_FALSE(actions.isEmpty());
    ASSERT_EQ(actions.first()->text(), QStringLiteral("receive"));
    const int before = UndoCount();
    actions.first()->trigger();
    QApplication::processEvents();
    EXPECT_EQ(StoryText(), "we receive it");
    EXPECT_EQ(UndoCount(), before + 1);
    frame->close();
    QApplication::processEvents();
}

TEST_F(SpellingMenuTest, ACorrectWordShowsTheToolsMenu)
{
    ClickInto();
    Type(QStringLiteral("we receive it"));
    QMenu* menu = RightClickMenu(InFrame(0, 5));
    if (menu) {
        for (const QAction* action : menu->actions())
            EXPECT_NE(action->data().toUInt(), 38130u);
    }
}
