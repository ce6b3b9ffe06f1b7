#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>

#include "dialogs/options/OptionsManager.h"
#include "dialogs/options/OptionsManagerCustomizeToolBars.h"
#include "platform/ui/CMDIFrameWnd.h"
#include "platform/ui/VUINewNameDlg.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"

#include "dialogs/options/OptionsFixture.h"

namespace {

using Page = OptionsManagerCustomizeToolBars;

// A window with one built-in bar, "Standard", whose bars the dialog's
// Toolbars page works on.
class ToolbarsPageTest : public OptionsDialogFixture
{
protected:
    ToolbarsPageTest()
    {
        m_pStandard = m_bars.Add(CString(u"Standard"), VUICommandBars::Top, 59392);
        const UINT save = 57603;
        m_bars.SetButtons(*m_pStandard, &save, 1);
        m_pView = m_bars.Add(CString(u"View"), VUICommandBars::Top, 59393);
        const UINT view[] = {57600, 0, 57601, 57602};
        m_bars.SetButtons(*m_pView, view, 4);
        m_frame.show();
    }

    // Opens the dialog at the Toolbars page, queues the later windows'
    // answers and plays the action.
    void RunToolbars(const std::function<void(OptionsManager&)>& action,
                     const std::function<void(ScriptedDialogs&)>& queue = {})
    {
        ScriptedDialogs script;
        script.AnswerCancel([&](QWidget& window) { action(static_cast<OptionsManager&>(window)); });
        if (queue)
            queue(script);
        OptionsManager dialog(&m_fixture.GetDocument(), nullptr, OptionsManager::IDD_TOOLBARS);
        dialog.SetCommandBars(&m_bars);
        dialog.DoModal();
        EXPECT_EQ(script.GetRemaining(), 0);
    }

    CMDIFrameWnd m_frame;
    VUICommandBars m_bars{m_frame, m_frame};
    QToolBar* m_pStandard = nullptr;
    QToolBar* m_pView = nullptr;
};

} // namespace

// A bar made with New is the user's: it shows at once, can be renamed and
// deleted; the program's own bar can be neither. Cancel keeps it all.
TEST_F(ToolbarsPageTest, NewBarsAreTheUsersToRenameAndDeleteAndTheProgramsAreNot)
{
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDCANCEL);
    boxes.Answer(IDOK);
    QToolBar* made = nullptr;
    RunToolbars(
        [&](OptionsManager& dialog) {
            auto* list = Find<QListWidget>(dialog, Page::IDC_TOOLBARS);
            auto* name = Find<QLineEdit>(dialog, Page::IDC_NAME);
            auto* remove = Find<QPushButton>(dialog, Page::IDC_DELETE);
            ASSERT_EQ(ListTexts(list), (QStringList{"Standard", "View"}));
            EXPECT_FALSE(name->isEnabled());
            EXPECT_FALSE(remove->isEnabled());

            Find<QPushButton>(dialog, Page::IDC_NEW)->click();
            ASSERT_EQ(ListTexts(list), (QStringList{"Standard", "View", "My Bar"}));
            EXPECT_EQ(list->currentRow(), 2);
            EXPECT_EQ(list->item(2)->checkState(), Qt::Checked);
            made = m_bars.GetToolBar(CommandBarsLayout::kFirstUserBar);
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->windowTitle(), QStringLiteral("My Bar"));
            EXPECT_FALSE(made->isHidden());
            EXPECT_TRUE(name->isEnabled());
            EXPECT_TRUE(remove->isEnabled());
            EXPECT_EQ(name->text(), QStringLiteral("My Bar"));

            // Renamed as the edit is left; an empty name is not taken.
            for (const auto& [typed, kept] : {std::pair{"Links", "Links"}, std::pair{"  ", "Links"}}) {
                name->setText(QString::fromUtf8(typed));
                emit name->editingFinished();
                EXPECT_EQ(made->windowTitle(), QString::fromUtf8(kept)) << typed;
                EXPECT_EQ(list->item(2)->text(), QString::fromUtf8(kept)) << typed;
                EXPECT_EQ(list->item(2)->checkState(), Qt::Checked);
                EXPECT_EQ(list->currentRow(), 2);
            }

            // Delete asks first: Cancel keeps the bar, OK takes it away.
            remove->click();
            EXPECT_EQ(m_bars.GetToolBar(CommandBarsLayout::kFirstUserBar), made);
            remove->click();
            EXPECT_EQ(m_bars.GetToolBar(CommandBarsLayout::kFirstUserBar), nullptr);
            EXPECT_EQ(ListTexts(list), (QStringList{"Standard", "View"}));
            EXPECT_FALSE(remove->isEnabled());
            EXPECT_FALSE(name->isEnabled());
            EXPECT_FALSE(m_bars.RemoveUserBar(59392));
            EXPECT_FALSE(m_bars.SetUserBarTitle(59392, QStringLiteral("Mine")));
        },
        [](ScriptedDialogs& script) {
            script.AnswerOK([](QWidget& window) {
                auto* ask = static_cast<VUINewNameDlg*>(&window);
                EXPECT_EQ(ask->GetNameEdit()->text(), QStringLiteral("Custom"));
                ask->GetNameEdit()->setText(QStringLiteral("My Bar"));
            });
        });
    ASSERT_EQ(boxes.GetShown().size(), 2u);
    for (const ScriptedMessageBoxes::Message& shown : boxes.GetShown()) {
        EXPECT_EQ(shown.stringId, UINT(Page::IDS_CONFIRM_DELETE));
        EXPECT_EQ(shown.text, CString(u"Are you sure you want to delete the 'Links' toolbar?"));
        EXPECT_EQ(shown.type, UINT(MB_OKCANCEL | MB_ICONWARNING));
    }
    EXPECT_EQ(m_pStandard->windowTitle(), QStringLiteral("Standard"));
}

// A new bar that is cancelled makes nothing; the user ids run out after
// the last one.
TEST_F(ToolbarsPageTest, ACancelledNewBarMakesNothingAndUserIdsRunOut)
{
    RunToolbars(
        [&](OptionsManager& dialog) {
            Find<QPushButton>(dialog, Page::IDC_NEW)->click();
            EXPECT_EQ(ListTexts(Find<QListWidget>(dialog, Page::IDC_TOOLBARS)), (QStringList{"Standard", "View"}));
        },
        [](ScriptedDialogs& script) { script.AnswerCancel(); });
    // Laid out only once shown: quicker.
    m_frame.hide();
    for (UINT id = CommandBarsLayout::kFirstUserBar; id <= CommandBarsLayout::kLastUserBar; ++id)
        ASSERT_NE(m_bars.AddUserBar(QStringLiteral("Bar")), nullptr) << id;
    EXPECT_EQ(m_bars.AddUserBar(QStringLiteral("One too many")), nullptr);
    EXPECT_TRUE(m_bars.RemoveUserBar(CommandBarsLayout::kFirstUserBar + 7));
    QToolBar* again = m_bars.AddUserBar(QStringLiteral("Again"));
    EXPECT_EQ(again, m_bars.GetToolBar(CommandBarsLayout::kFirstUserBar + 7));
}

// Reset is for the program's bars: it asks, then puts back the buttons
// they were given, in order, the added gone; Reset All does every one of
// them without asking. A user's bar is not reset.
TEST_F(ToolbarsPageTest, ResetPutsTheProgramsBarsBackAsTheyWereGiven)
{
    const auto change = [&] {
        m_bars.InsertButton(*m_pView, 0, 57602);
        m_bars.RemoveButton(*m_pView, 2);
        m_bars.InsertButton(*m_pView, 1, 57604);
        m_bars.InsertButton(*m_pStandard, 0, 57601);
    };
    change();
    ASSERT_EQ(m_bars.GetButtons(*m_pView), (std::vector<UINT>{57602, 57604, 57600}));
    QToolBar* mine = m_bars.AddUserBar(QStringLiteral("Mine"));
    m_bars.InsertButton(*mine, 0, 57600);
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDCANCEL);
    boxes.Answer(IDOK);
    RunToolbars([&](OptionsManager& dialog) {
        auto* list = Find<QListWidget>(dialog, Page::IDC_TOOLBARS);
        auto* reset = Find<QPushButton>(dialog, Page::IDC_RESET);
        auto* resetAll = Find<QPushButton>(dialog, Page::IDC_RESET_ALL);
        list->setCurrentRow(2);
        EXPECT_FALSE(reset->isEnabled()) << "not for a user's bar";
        EXPECT_TRUE(resetAll->isEnabled());
        list->setCurrentRow(1);
        ASSERT_TRUE(reset->isEnabled());
        reset->click();
        EXPECT_EQ(m_bars.GetButtons(*m_pView), (std::vector<UINT>{57602, 57604, 57600})) << "Cancel keeps it";
        reset->click();
        EXPECT_EQ(m_bars.GetButtons(*m_pView), (std::vector<UINT>{57600, 57601, 57602}));
        EXPECT_EQ(m_pView->actions()[0], m_bars.GetAction(57600));
        EXPECT_EQ(m_bars.GetButtons(*m_pStandard), (std::vector<UINT>{57601, 57603})) << "only the one chosen";
        EXPECT_EQ(list->currentRow(), 1);
        change();
        resetAll->click();
        EXPECT_EQ(m_bars.GetButtons(*m_pView), (std::vector<UINT>{57600, 57601, 57602}));
        EXPECT_EQ(m_bars.GetButtons(*m_pStandard), std::vector<UINT>{57603});
        EXPECT_EQ(m_bars.GetButtons(*mine), std::vector<UINT>{57600});
    });
    ASSERT_EQ(boxes.GetShown().size(), 2u);
    EXPECT_EQ(boxes.GetShown()[0].text, CString(u"Are you sure you want to reset the changes made to the 'View' toolbar?"));
    EXPECT_FALSE(m_bars.ResetBar(CommandBarsLayout::kFirstUserBar));
}

namespace {

// A window that notes the toolbar notifications its bars send it: the
// message, and the bar's title and whether it is still among the bars.
class HearingFrame : public CMDIFrameWnd
{
public:
    bool OnCmdMsg(UINT id, int code, void* extra, CmdHandlerInfo* info) override
    {
        if (code == VUICommandBars::kNotifyToolBar && extra) {
            auto* bar = static_cast<QToolBar*>(static_cast<CmdNotifyInfo*>(extra)->m_pData);
            heard.push_back({id, bar->windowTitle(), bars && bars->ToolBarOf(bar) == bar});
        }
        return CMDIFrameWnd::OnCmdMsg(id, code, extra, info);
    }
    struct Heard
    {
        UINT message;
        QString title;
        bool standing;
        bool operator==(const Heard&) const = default;
    };
    std::vector<Heard> heard;
    VUICommandBars* bars = nullptr;
};

} // namespace

// The bars' window hears of a bar made with New, and of one deleted while
// it still stands; a deletion cancelled says nothing.
TEST_F(ToolbarsPageTest, TheWindowHearsOfBarsMadeAndDeleted)
{
    HearingFrame frame;
    VUICommandBars bars(frame, frame);
    frame.bars = &bars;
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDCANCEL);
    boxes.Answer(IDOK);
    ScriptedDialogs script;
    script.AnswerCancel([&](QWidget& window) {
        auto& dialog = static_cast<OptionsManager&>(window);
        Find<QPushButton>(dialog, Page::IDC_NEW)->click();
        ASSERT_EQ(frame.heard.size(), 1u);
        Find<QPushButton>(dialog, Page::IDC_DELETE)->click();
        EXPECT_EQ(frame.heard.size(), 1u) << "cancelled";
        Find<QPushButton>(dialog, Page::IDC_DELETE)->click();
    });
    script.AnswerOK([](QWidget& window) {
        static_cast<VUINewNameDlg&>(window).GetNameEdit()->setText(QStringLiteral("Heard"));
    });
    OptionsManager dialog(&m_fixture.GetDocument(), nullptr, OptionsManager::IDD_TOOLBARS);
    dialog.SetCommandBars(&bars);
    dialog.DoModal();
    using Heard = HearingFrame::Heard;
    EXPECT_EQ(frame.heard, (std::vector<Heard>{{VUICommandBars::kToolBarAdded, QStringLiteral("Heard"), true},
                                               {VUICommandBars::kToolBarRemoved, QStringLiteral("Heard"), true}}));
    EXPECT_EQ(bars.GetToolBar(CommandBarsLayout::kFirstUserBar), nullptr);
}
