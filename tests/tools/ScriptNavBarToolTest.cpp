// The tool of a selected script navigation bar: its context toolbar (the
// template authors' commands in wizard mode), its context menu, and the
// preview and exception-switch commands it offers.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QToolBar>

#include <algorithm>
#include <memory>
#include <vector>

#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "document/IDornelDocListener.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CCmdUI.h"
#include "support/view/ViewHarness.h"
#include "tools/SelectTool.h"
#include "tools/navbars/ScriptNavBarTool.h"
#include "model/visitors/DrawObjectArray.h"
#include "platform/ui/services/FileDialogService.h"
#include "support/TempDir.h"
#include "web/navbars/NavBarExceptionSwitch.h"
#include "web/navbars/options/NavBarResources.h"
#include "web/navbars/ui/INavBarCatalogueReceiver.h"
#include "web/navbars/ui/ScriptNavBarPageLoadThread.h"
#include "web/navbars/ScriptNavBarObject.h"

namespace {

// Flattens a menu into ids that can be compared with a plain list. A separator becomes 0 and an
// entry with a submenu becomes 1, so those two numbers in an expected list are markers and not
// commands. The contents of a submenu are not looked into.
std::vector<UINT> Items(const QMenu& menu)
{
    std::vector<UINT> ids;
    for (const QAction* action : menu.actions())
        ids.push_back(action->isSeparator() ? 0 : action->menu() ? 1 : action->data().toUInt());
    return ids;
}

// Reads the ids from the "commandId" property, where the menu helper reads the action's data.
// Separators are dropped, so a comparison checks which commands there are and their order, but not
// how they are grouped.
std::vector<UINT> Shown(const QToolBar& bar)
{
    std::vector<UINT> ids;
    for (const QAction* action : bar.actions())
        if (!action->isSeparator())
            ids.push_back(action->property("commandId").toUInt());
    return ids;
}

// Keeps each hint with its object in order of arrival. The objects are held as bare pointers,
// meant for comparing identity.
struct BarHintRecorder : IDornelDocListener
{
    void OnDocumentUpdate(CView*, LONG hint, CObject* object) override { hints.push_back({hint, object}); }
    std::vector<std::pair<LONG, CObject*>> hints;
};

class ScriptNavBarToolTest : public ::testing::Test
{
protected:
    // The mode is decided by the command line the application is made with, so changing it takes a
    // new application. The looping tests therefore call this once per mode, with a TearDown in
    // between.
    void Start(bool wizardMode)
    {
        m_app = wizardMode ? m_env.MakeApp({QStringLiteral("/Wizard")}) : m_env.MakeApp();
        ASSERT_TRUE(m_app->InitInstance());
        harness = std::make_unique<ViewHarness>(640, 480);
        harness->UseTool(RUNTIME_CLASS(SelectTool));
        harness->Settle();
    }
    void TearDown() override
    {
        // The switch is reached through static calls and belongs to no application object, so a
        // test that left it on would pass that on to the next one.
        NavBarExceptionSwitch::Set(false);
        // Undoes Start in reverse: the harness goes while the application still exists. Some tests
        // also call TearDown themselves, so the framework's own call can find both pointers
        // already null, hence the check before ExitInstance.
        harness.reset();
        if (m_app)
            m_app->ExitInstance();
        m_app.reset();
    }
    // Puts a 150000 by 75000 bar on the first spread's next layer. The returned pointer is for use
    // only; no test deletes it.
    ScriptNavBarObject* AddBar(int kind)
    {
        auto* bar = new ScriptNavBarObject;
        bar->SetScriptName(CString(u"tabs"));
        bar->SetFactoryType(kind);
        bar->FitToRect(CRect(100000, 100000, 250000, 175000), false);
        harness->Document().GetSpreads().GetAt(0)->GetNextLayer()->AppendChild(bar);
        bar->InvalidateBounds(250);
        harness->Hold(300);
        harness->Settle();
        return bar;
    }
    // Selects through the view, as the tests read the current tool straight afterwards and the
    // choice of tool follows from the selection. Settling first lets pending work finish before
    // that read.
    void Select(DrawObject* object)
    {
        Selection wanted(&harness->Document());
        wanted.AddCollectedObject(object);
        harness->View().SelectObjects(wanted, true, false);
        harness->Settle();
    }
    std::pair<bool, int> State(UINT id)
    {
        CCmdUI ui(id);
        // Starts out disabled, so a true result means that something on the command route enabled
        // the item. An id that nobody answers therefore reports false.
        ui.Enable(FALSE);
        harness->View().OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui);
        return {ui.IsEnabled(), ui.GetCheck()};
    }

    AppTestEnvironment m_env;
    std::unique_ptr<DornelApp> m_app;
    std::unique_ptr<ViewHarness> harness;
};

} // namespace

TEST_F(ScriptNavBarToolTest, ASelectedBarGetsItsToolWithThreeCommandsOrSevenInWizardMode)
{
    for (const bool wizard : {false, true}) {
        SCOPED_TRACE(wizard ? "wizard mode" : "ordinary");
        Start(wizard);
        ScriptNavBarObject* bar = AddBar(NavBarObject::TopLevel);
        Select(bar);
        ASSERT_NE(harness->CurrentTool(), nullptr);
        EXPECT_EQ(harness->CurrentTool()->GetRuntimeClass(), RUNTIME_CLASS(ScriptNavBarTool));
        const std::vector<UINT> expected =
            wizard ? std::vector<UINT>{34263, 35475, 34264, 35493, 31410, 35494, 35495}
                   : std::vector<UINT>{34263, 35475, 34264};
        // The same list is checked twice, first as the tool states it and then as the toolbar
        // shows it. Wizard mode keeps the three ordinary commands in front and appends four.
        EXPECT_EQ(ScriptNavBarTool::GetContextCommands(wizard), expected);
        harness->View().UpdateContextToolbar(harness->CurrentTool(), true);
        EXPECT_EQ(Shown(*m_app->GetMainFrame()->GetContextToolbar()), expected);
        // Ends this mode's application so that the next pass can start its own.
        TearDown();
    }
}

TEST_F(ScriptNavBarToolTest, TheMenuOffersTheCustomTreeOnlyToABarOfACustomTree)
{
    Start(false);
    // The two expected menus differ in one entry: 35475 is present for the custom bar and absent
    // for the top level one, which leaves nine entries instead of ten.
    const std::vector<UINT> full = {57635, 57634, 57637, 0, 35475, 34264, 0, 1, 0, 34263};
    const struct
    {
        int kind;
        std::vector<UINT> items;
    } rows[] = {
        {NavBarObject::TopLevel, {57635, 57634, 57637, 0, 34264, 0, 1, 0, 34263}},
        {NavBarObject::Custom, full},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        Select(AddBar(row.kind));
        CPoint point(10, 10);
        // The caller owns the returned menu, so each pass deletes its own.
        std::unique_ptr<QMenu> menu(harness->CurrentTool()->GetContextMenu(point));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), QStringLiteral("TessaryScriptNavBar"));
        EXPECT_EQ(Items(*menu), row.items);
    }
}

TEST_F(ScriptNavBarToolTest, RefreshPreviewRebuildsTheBarAndTellsTheViews)
{
    Start(false);
    ScriptNavBarObject* bar = AddBar(NavBarObject::TopLevel);
    // Gives the bar a preview beforehand; without one the null check after the command would prove
    // nothing.
    bar->SetPreview(new VorelGDI::BitmapResource);
    Select(bar);
    EXPECT_TRUE(State(35494).first);
    BarHintRecorder recorder;
    // Listens only around the command, so hints from adding and selecting the bar are not
    // recorded. The recorder is a local and has to be removed before it goes out of scope.
    harness->Document().AddListener(&recorder);
    harness->View().OnCmdMsg(35494, CN_COMMAND);
    harness->Document().RemoveListener(&recorder);
    EXPECT_EQ(bar->GetFreshPreview(), nullptr);
    // Other hints may arrive as well; what counts is that hint 8 was sent with this very bar.
    EXPECT_NE(std::find(recorder.hints.begin(), recorder.hints.end(), std::pair<LONG, CObject*>(8, bar)),
              recorder.hints.end());
}

TEST_F(ScriptNavBarToolTest, TheExceptionSwitchTurnsOnlyInWizardMode)
{
    for (const bool wizard : {false, true}) {
        SCOPED_TRACE(wizard ? "wizard mode" : "ordinary");
        Start(wizard);
        EXPECT_EQ(State(35495), std::pair(wizard, 0));
        // Sent in ordinary mode too, although the item is disabled there: the command itself must
        // refuse, not just its button. In wizard mode the first call turns the switch on and the
        // second turns it off again. No bar is selected in either mode.
        harness->View().OnCmdMsg(35495, CN_COMMAND);
        EXPECT_EQ(NavBarExceptionSwitch::IsOn(), wizard);
        EXPECT_EQ(State(35495).second, wizard ? 1 : 0);
        harness->View().OnCmdMsg(35495, CN_COMMAND);
        EXPECT_FALSE(NavBarExceptionSwitch::IsOn());
        TearDown();
    }
}

namespace {
// Ignores all progress calls, because the test waits for the loading to finish and then reads the
// results.
struct QuietPage : INavBarCatalogueReceiver
{
    void SetProgressTotal(int) override {}
    void StepProgress() override {}
    void OnFirstCategoryLoaded(int) override {}
    void OnAllLoaded() override {}
};
} // namespace

TEST_F(ScriptNavBarToolTest, ATypeSavedAsATemplateIsOfferedByTheCatalogue)
{
    Start(true);
    ScriptNavBarObject* bar = AddBar(NavBarObject::TopLevel);
    bar->SetScriptName(CString(u"mine"));
    bar->SetNavBarDescription(CString(u"Mine"));
    // The same 1 is expected back as the catalogue's only category and is then used to fetch its
    // bars.
    bar->SetCategoryId(1);
    TempDir types;
    ScriptedFileDialogs files;
    // The scripted answer sends the saved file to a temporary folder, which is the folder the
    // catalogue reads below. The dialog must still have been asked to open in the regular types
    // folder.
    files.AnswerPath(CString(types.File(QStringLiteral("mine.tnb"))));
    harness->View().OnCmdMsg(31424, CN_COMMAND);
    ASSERT_EQ(files.GetAsked().size(), 1u);
    EXPECT_EQ(files.GetAsked()[0].GetInitialDir().ToQString(), GetNavBarTypesFolder().ToQString());

    QuietPage page;
    ScriptNavBarPageLoadThread catalogue(&page, CString(types.Path()), 1);
    ASSERT_TRUE(catalogue.Start());
    // The categories and bars are read only after the loading has finished.
    ASSERT_TRUE(catalogue.WaitUntilFinished(60000));
    ASSERT_EQ(catalogue.GetCategoryCount(), 1);
    EXPECT_EQ(catalogue.GetCategory(0), 1);
    DrawObjectArray offered;
    catalogue.GetBarsOfCategory(offered, 1);
    ASSERT_EQ(offered.GetSize(), 1);
    EXPECT_EQ(static_cast<ScriptNavBarObject*>(offered.GetAt(0))->GetNavBarDescription().ToQString(),
              QStringLiteral("Mine"));
    catalogue.DetachPage();
}

#include <QLineEdit>

#include "document/web/DocAssetManager.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/services/DialogService.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/ui/NavBarStyleWizardDlg.h"

TEST_F(ScriptNavBarToolTest, WizardEditStyleDesignsTheSharedStyleAsOneStepOnlyInWizardMode)
{
    for (const bool wizard : {false, true}) {
        SCOPED_TRACE(wizard ? "wizard mode" : "ordinary");
        Start(wizard);
        ScriptNavBarObject* bar = AddBar(NavBarObject::TopLevel);
        Kernel::CPtr<NavBarStyleDocAsset> asset(new NavBarStyleDocAsset);
        auto* style = new NavBarStyle;
        style->SetName(CString(u"Plain"));
        style->SetType(CString(u"tabs"));
        asset->SetStyle(style, true);
        DocAssetManager::Of(&harness->Document())->Add(asset.get());
        bar->SetNavBarStyleDocAsset(asset.get());
        Select(bar);
        // The command reports itself enabled in both modes, yet in ordinary mode running it shows
        // no dialog and leaves the style and the undo stack as they were.
        EXPECT_TRUE(State(35493).first);
        VCCmdStack& stack = *harness->Document().GetCmdStack();
        const int steps = stack.UndoSize();
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) {
            // The cast to a reference throws if another kind of window appears, so a wrong dialog
            // cannot pass unnoticed.
            auto& designer = dynamic_cast<NavBarStyleWizardDlg&>(window);
            designer.GetStyleEdit(NavBarStyleWizardDlg::IDC_STYLE_NAME)->setText(QStringLiteral("Designed"));
        });
        harness->View().OnCmdMsg(35493, CN_COMMAND);
        EXPECT_EQ(script.GetShown().size(), wizard ? 1u : 0u);
        EXPECT_EQ(stack.UndoSize(), steps + (wizard ? 1 : 0));
        EXPECT_EQ(asset->GetStyle()->GetName(), CString(wizard ? u"Designed" : u"Plain"));
        if (wizard) {
            ASSERT_TRUE(stack.Undo());
            // Compares pointers, not names: undo must bring back the original style object, so the
            // edit has to put another object in its place instead of renaming this one.
            EXPECT_EQ(asset->GetStyle(), style);
        }
        // The bar lets go of the asset before the document is torn down and before the local
        // reference ends.
        bar->SetNavBarStyleDocAsset(nullptr);
        TearDown();
    }
}

TEST_F(ScriptNavBarToolTest, WizardEditNavBarWithNothingSelectedInsertsASelectedBarThatCancelKeeps)
{
    Start(true);
    VCCmdStack& stack = *harness->Document().GetCmdStack();
    const int steps = stack.UndoSize();
    ScriptedDialogs script;
    script.AnswerCancel();
    harness->View().OnCmdMsg(31410, CN_COMMAND);
    ASSERT_EQ(script.GetShown().size(), 1u);
    EXPECT_EQ(script.GetShown()[0], QStringLiteral("ScriptNavBarWizardDlg"));
    // The insertion counts as a step of its own, made although the dialog was cancelled.
    EXPECT_EQ(stack.UndoSize(), steps + 1);
    auto* placed = dynamic_cast<ScriptNavBarObject*>(harness->View().GetSelection()->GetSingleObject());
    ASSERT_NE(placed, nullptr) << "the new bar stays selected";
    // Undo takes the inserted bar away again.
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(harness->View().GetSelection()->GetSingleObject(), nullptr);
}
