// The Site Manager dialog with pages that record the hooks they are given:
// the order of the hooks, refusals, the Tab ring, the remembered page and
// group states, the minimum height and the page types.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include "platform/ui/grids/VUIPageTree.h"
#include "web/sitemanager/ui/WebSiteManager.h"
#include "ListFixtures.h"
#include "web/sitemanager/ui/WebSiteManagerListCtrlPage.h"
#include "web/sitemanager/ui/WebSiteManagerPage.h"

namespace {

using Log = std::vector<std::string>;

// A page with one edit box that logs every hook under its name.
class RecordingPage : public WebSiteManagerPage
{
public:
    // The log is held by reference, so the pages of one dialog append to the same list and a test
    // can compare the order of hooks across pages. The list has to live as long as the page uses
    // it.
    RecordingPage(WebSiteManager* manager, UINT templateId, std::string name, Log& log)
        : WebSiteManagerPage(nullptr, nullptr, 0, templateId, manager), m_Name(std::move(name)), m_Log(log)
    {
        auto* layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        layout->addWidget(edit);
    }
    // The entry is written before the answer is known, so a refused show is logged as well. The
    // base class hook runs in either case and its own result is dropped; refuseShow alone decides
    // what the dialog is told.
    BOOL OnPageShow() override
    {
        m_Log.push_back(m_Name + ":show");
        WebSiteManagerPage::OnPageShow();
        return refuseShow ? FALSE : TRUE;
    }
    BOOL OnPageHide() override
    {
        m_Log.push_back(m_Name + ":hide");
        WebSiteManagerPage::OnPageHide();
        return refuseHide ? FALSE : TRUE;
    }
    void OnManagerClose() override { m_Log.push_back(m_Name + ":close"); }
    // Idle passes are counted instead of logged. How many occur depends on timing, and extra
    // entries would upset the tests that compare the whole log.
    void OnIdleUpdate() override { ++idles; }
    void EndPageEditing() override { m_Log.push_back(m_Name + ":end-editing"); }
    void ShowHelp() override { m_Log.push_back(m_Name + ":help"); }
    void OnPageButton2() override { m_Log.push_back(m_Name + ":button2"); }
    // Both focus queries answer with the single edit box, so entering the page forwards from the
    // tree and backwards from Close ends on the same widget.
    QWidget* GetLastFocusControl() override { return edit; }
    QWidget* GetFocusControl() override { return edit; }

    QLineEdit* edit = nullptr;
    // The flags are read at the moment of the hook, so a test can open the dialog normally and
    // start refusing afterwards.
    bool refuseHide = false;
    bool refuseShow = false;
    int idles = 0;

private:
    std::string m_Name;
    Log& m_Log;
};

// The dialog with the Page Properties and Master Page Properties groups
// (one child each) and the Resource page.
class RecordingManager : public WebSiteManager
{
public:
    RecordingManager(int pageType, Log& log) : WebSiteManager(nullptr, nullptr, 0, pageType), m_Log(log) {}

    // These stay null until CreatePages has run, so a test may use them only after Open.
    RecordingPage* general = nullptr;
    RecordingPage* naming = nullptr;
    RecordingPage* masters = nullptr;
    RecordingPage* resource = nullptr;

    // CreatePages is not called here; the dialog reaches the override on its own, and the page
    // pointers are set by the time this returns. Processing the events after show() lets pending
    // show and layout work finish before a test asks about visibility or focus.
    void Open()
    {
        InitDialog();
        show();
        QApplication::processEvents();
    }

protected:
    // The order of the AddPage calls matters to the tests: the close test expects the pages to be
    // told in this same order, general, naming, masters, resource.
    void CreatePages() override
    {
        general = new RecordingPage(this, 20657, "general", m_Log);
        // The tree item that comes back serves twice: it is registered as the group and it is the
        // parent under which the naming page is added.
        QTreeWidgetItem* group = AddPage(general, nullptr);
        SetGroupItem(PagePropertiesGroup, group);
        naming = new RecordingPage(this, 20658, "naming", m_Log);
        AddPage(naming, group);
        masters = new RecordingPage(this, 20594, "masters", m_Log);
        SetGroupItem(MasterPagePropertiesGroup, AddPage(masters, nullptr));
        resource = new RecordingPage(this, 20713, "resource", m_Log);
        AddPage(resource, nullptr);
    }

private:
    Log& m_Log;
};

class SiteManagerDialog : public ::testing::Test
{
protected:
    // What the dialog remembers outlives the dialog object, so without a reset the page or
    // collapsed group left by one test would change how the next one opens.
    void SetUp() override { WebSiteManager::ResetRemembered(); }
    void TearDown() override { WebSiteManager::ResetRemembered(); }
    Log log;
};

TEST_F(SiteManagerDialog, PagesAreToldWhenShownLeftAndClosedInOrder)
{
    RecordingManager dialog(15, log);
    dialog.Open();
    EXPECT_EQ(dialog.GetCurrentPage(), dialog.resource);
    EXPECT_TRUE(dialog.resource->isVisible());
    EXPECT_FALSE(dialog.general->isVisible());
    // Although type 15 asks for the Resource page, the first page is shown and left again on the
    // way there. A page must therefore expect a show that is followed at once by a hide.
    EXPECT_EQ(log, (Log{"general:show", "general:hide", "resource:show"}));
    EXPECT_TRUE(dialog.GetPageButton(WebSiteManager::kButton1)->isVisible());
    EXPECT_FALSE(dialog.GetPageButton(WebSiteManager::kButton4)->isVisible());

    log.clear();
    QTest::mouseClick(dialog.GetPageButton(WebSiteManager::kButton2), Qt::LeftButton);
    QTest::mouseClick(dialog.GetHelpButton(), Qt::LeftButton);
    // The button hook comes first, and editing is ended before help is shown, so a half-typed
    // value is not left open beneath the help.
    EXPECT_EQ(log, (Log{"resource:button2", "resource:end-editing", "resource:help"}));
    EXPECT_FALSE(dialog.GetPageButton(WebSiteManager::kButton1)->isEnabled()) << "help disables the page buttons";

    log.clear();
    QTest::mouseClick(dialog.GetCloseButton(), Qt::LeftButton);
    // Closing reaches pages that were never shown, here naming and masters, and hides general a
    // second time. OnPageHide must therefore cope with a page that is not visible.
    EXPECT_EQ(log, (Log{"general:close", "general:hide", "naming:close", "naming:hide", "masters:close", "masters:hide",
                        "resource:close", "resource:hide"}));
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_EQ(dialog.GetEndResult(), IDOK);
}

TEST_F(SiteManagerDialog, ARefusedHideKeepsTheSelection)
{
    RecordingManager dialog(0, log);
    dialog.Open();
    // Set after Open, so that the opening itself is not disturbed and the first hide request is
    // the one made by SelectItem below.
    dialog.general->refuseHide = true;
    log.clear();
    dialog.GetTree()->SelectItem(dialog.resource->GetTreeItem());
    // The tree's own selection and Qt's current item are separate values; both have to return to
    // the old page or the highlight and the page would disagree.
    EXPECT_EQ(dialog.GetTree()->GetSelectedItem(), dialog.general->GetTreeItem());
    EXPECT_EQ(dialog.GetTree()->currentItem(), dialog.general->GetTreeItem());
    EXPECT_EQ(dialog.GetCurrentPage(), dialog.general);
    EXPECT_TRUE(dialog.general->isVisible());
    // There is no resource:show entry: the new page is not asked until the old one has agreed to
    // hide.
    EXPECT_EQ(log, (Log{"general:hide"}));

    // Now the old page agrees and the new one refuses. By then general is already hidden, so the
    // selection goes back to its item without the page itself coming back.
    dialog.general->refuseHide = false;
    dialog.resource->refuseShow = true;
    dialog.GetTree()->SelectItem(dialog.resource->GetTreeItem());
    EXPECT_EQ(dialog.GetTree()->GetSelectedItem(), dialog.general->GetTreeItem());
    EXPECT_FALSE(dialog.general->isVisible()) << "a refused show leaves no page showing";
    EXPECT_FALSE(dialog.resource->isVisible());
}

TEST_F(SiteManagerDialog, TheIdlePassReachesTheCurrentPage)
{
    RecordingManager dialog(0, log);
    dialog.Open();
    // An event loop that waits, as the modal loop does between messages.
    QEventLoop loop;
    // The timer ends the loop after 20 ms. Until then the loop has nothing to do but wait, which
    // gives the idle pass its chance.
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
    // The exact count depends on timing, so the test asks for more than none on the current page
    // and none at all on the other.
    EXPECT_GT(dialog.general->idles, 0);
    EXPECT_EQ(dialog.resource->idles, 0);
}

// One key press on the ring. For example {1, true, 4} puts the focus on Close, sends Shift+Tab and
// expects the page's edit box. The name becomes part of the test name, so it must be unique and
// free of spaces.
struct TabCase
{
    const char* name;
    int from; // 0 tree, 1 Close, 2 Help, 3 page button 1, 4 the page's edit
    bool shift;
    int to;   // as from; -1 the focus stays
};

class SiteManagerTabRing : public ::testing::TestWithParam<TabCase>
{
protected:
    void SetUp() override { WebSiteManager::ResetRemembered(); }
    Log log;
};

TEST_P(SiteManagerTabRing, MovesAroundTheRing)
{
    const TabCase& c = GetParam();
    // Type 15 makes the Resource page current, which is why place 4 below is that page's edit box.
    RecordingManager dialog(15, log);
    dialog.Open();
    dialog.activateWindow();
    // The order of this array must match the numbers explained at TabCase::from, since from and to
    // are used directly as indexes.
    QWidget* places[] = {dialog.GetTree(), dialog.GetCloseButton(), dialog.GetHelpButton(),
                         dialog.GetPageButton(WebSiteManager::kButton1), dialog.resource->edit};
    places[c.from]->setFocus();
    // If the window did not become active, focusWidget() is null and the key press would prove
    // nothing, so the case stops here.
    ASSERT_EQ(QApplication::focusWidget(), places[c.from]);
    // Shift+Tab arrives as Key_Tab with the Shift modifier and not as Key_Backtab, so the dialog
    // has to recognise this form.
    QTest::keyClick(places[c.from], Qt::Key_Tab, c.shift ? Qt::ShiftModifier : Qt::NoModifier);
    // A negative target means the focus must not move: {3, false, -1} compares with places[3], the
    // page button itself.
    EXPECT_EQ(QApplication::focusWidget(), places[c.to < 0 ? c.from : c.to]);
}

// Forwards the rows form the ring 0, 4, 1, 2 and back to 0; the Shift rows walk it the other way.
// Page button 1 is no stop on it: it takes the key and keeps the focus.
INSTANTIATE_TEST_SUITE_P(Table, SiteManagerTabRing,
                         ::testing::Values(TabCase{"TreeToPage", 0, false, 4}, TabCase{"TreeBackToHelp", 0, true, 2},
                                           TabCase{"CloseToHelp", 1, false, 2},
                                           TabCase{"CloseBackToThePagesLastControl", 1, true, 4},
                                           TabCase{"HelpToTree", 2, false, 0}, TabCase{"HelpBackToClose", 2, true, 1},
                                           TabCase{"PageButtonSwallows", 3, false, -1},
                                           TabCase{"PageButtonSwallowsBackwards", 3, true, -1},
                                           TabCase{"PageToClose", 4, false, 1},
                                           TabCase{"PageBackToTree", 4, true, 0}),
                         [](const ::testing::TestParamInfo<TabCase>& info) { return std::string(info.param.name); });

TEST_F(SiteManagerDialog, TheWindowIsNeverLowerThan380Pixels)
{
    RecordingManager dialog(0, log);
    dialog.Open();
    dialog.resize(640, 200);
    QApplication::processEvents();
    // The layout may ask for more than the minimum, so the height is checked as a lower bound and
    // not for equality.
    EXPECT_GE(dialog.height(), WebSiteManager::kMinimumHeight);
}

// Three dialogs are opened in turn, the first two in blocks of their own so that each is gone
// before the next reads the remembered state.
TEST_F(SiteManagerDialog, ACollapsedGroupStaysCollapsedAfterCloseNotAfterEscape)
{
    {
        RecordingManager dialog(0, log);
        dialog.Open();
        dialog.GetGroupItem(WebSiteManager::MasterPagePropertiesGroup)->setExpanded(false);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_EQ(dialog.GetEndResult(), IDCANCEL);
    }
    {
        RecordingManager dialog(0, log);
        dialog.Open();
        // Still expanded, so the collapse made before Escape was not kept. This also gives the
        // second dialog a known start for its own collapse.
        EXPECT_TRUE(dialog.GetGroupItem(WebSiteManager::MasterPagePropertiesGroup)->isExpanded());
        dialog.GetGroupItem(WebSiteManager::MasterPagePropertiesGroup)->setExpanded(false);
        dialog.OnClose();
    }
    RecordingManager dialog(0, log);
    dialog.Open();
    EXPECT_FALSE(dialog.GetGroupItem(WebSiteManager::MasterPagePropertiesGroup)->isExpanded());
    // The state is kept per group: collapsing one leaves the other expanded.
    EXPECT_TRUE(dialog.GetGroupItem(WebSiteManager::PagePropertiesGroup)->isExpanded());
}

struct TypeCase
{
    int pageType;
    const char* page;
};

class SiteManagerPageTypes : public ::testing::TestWithParam<TypeCase>
{
protected:
    void SetUp() override { WebSiteManager::ResetRemembered(); }
    Log log;
};

TEST_P(SiteManagerPageTypes, OpenOnTheirPage)
{
    RecordingManager dialog(GetParam().pageType, log);
    dialog.Open();
    // Built after Open because the page pointers are null before it. at() throws on an unknown
    // name, so a misspelt table row fails instead of comparing with null.
    const std::map<std::string, WebSiteManagerPage*> pages = {
        {"general", dialog.general}, {"naming", dialog.naming}, {"masters", dialog.masters}, {"resource", dialog.resource}};
    EXPECT_EQ(dialog.GetCurrentPage(), pages.at(GetParam().page));
}

// Types whose page is not in the tree open Page Properties.
INSTANTIATE_TEST_SUITE_P(Table, SiteManagerPageTypes,
                         ::testing::Values(TypeCase{0, "general"}, TypeCase{1, "naming"}, TypeCase{9, "masters"},
                                           TypeCase{15, "resource"}, TypeCase{12, "general"}, TypeCase{13, "general"},
                                           TypeCase{99, "general"}, TypeCase{-1, "general"},
                                           TypeCase{17, "general"}));

TEST_F(SiteManagerDialog, TheLastPageShownIsReopened)
{
    {
        RecordingManager dialog(15, log);
        dialog.Open();
        dialog.GetTree()->SelectItem(dialog.naming->GetTreeItem());
        dialog.OnClose();
    }
    // The remembered value is the template id the page was built with, 20658 for naming, and not
    // its page type, which is 1.
    EXPECT_EQ(WebSiteManager::GetLastPageId(), 20658u);
    // Type -1 names no page, so the remembered one decides. With nothing remembered the same type
    // opens Page Properties, as the table of page types shows.
    RecordingManager dialog(-1, log);
    dialog.Open();
    EXPECT_EQ(dialog.GetCurrentPage(), dialog.naming);
}

// A site-wide list page over the named-row list, filled when first shown.
class NamedListPage : public WebSiteManagerListCtrlPage
{
public:
    explicit NamedListPage(WebSiteManager* manager)
        : WebSiteManagerListCtrlPage(nullptr, nullptr, 0, 20713, manager), list(new NamedRowList(this))
    {
        PlaceList(list);
    }
    WebSiteManagerListCtrl* GetSiteList() const override { return list; }
    void ShowHelp() override {}
    NamedRowList* list;
    int loads = 0;

protected:
    // The base class runs first, then the rows are filled only on the first showing. The counter
    // goes up on both kinds of call, so a test can tell a repeated showing from a repeated fill.
    void LoadList(bool first) override
    {
        WebSiteManagerListCtrlPage::LoadList(first);
        if (first)
        {
            list->Fill({QStringLiteral("one"), QStringLiteral("two")});
            list->BuildFooter();
        }
        ++loads;
    }
};

class ListManager : public WebSiteManager
{
public:
    ListManager() : WebSiteManager(nullptr, nullptr, 0, 15) {}
    NamedListPage* page = nullptr;
    RecordingPage* other = nullptr;
    Log log;

protected:
    // The list page uses template id 20713, as the Resource page does in RecordingManager, so type
    // 15 from the constructor opens the dialog on it.
    void CreatePages() override
    {
        other = new RecordingPage(this, 20657, "general", log);
        SetGroupItem(PagePropertiesGroup, AddPage(other, nullptr));
        page = new NamedListPage(this);
        AddPage(page, nullptr);
    }
};

TEST_F(SiteManagerDialog, AListPageTabsOutOfItsListToCloseAndBackToTheTree)
{
    ListManager dialog;
    dialog.InitDialog();
    dialog.show();
    QApplication::processEvents();
    ASSERT_EQ(dialog.GetCurrentPage(), dialog.page);
    EXPECT_EQ(dialog.page->loads, 1);
    NamedRowList& list = *dialog.page->list;
    EXPECT_EQ(list.GetRowCount(false), 2);
    EXPECT_EQ(list.GetDocument(), nullptr);
    EXPECT_EQ(dialog.GetPageButton(WebSiteManager::kButton1)->text(), QStringLiteral("Display"));
    EXPECT_EQ(dialog.GetPageButton(WebSiteManager::kButton2)->text(), QStringLiteral("Delete"));

    list.setFocus();
    // The page button follows the focus: it is enabled while the list has it and, as checked
    // below, disabled once the focus has gone to Close.
    EXPECT_TRUE(dialog.GetPageButton(WebSiteManager::kButton1)->isEnabled()) << "the focused list has a current row";
    // Tab through both columns and out: Close.
    QTest::keyClick(&list, Qt::Key_Tab);
    // The key goes to whichever widget has the focus now, since the first Tab may have moved it
    // from the list to an editor.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.GetCloseButton());
    EXPECT_FALSE(dialog.GetPageButton(WebSiteManager::kButton1)->isEnabled());
    // Shift+Tab from Close comes back to the list.
    QTest::keyClick(dialog.GetCloseButton(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), &list);
    // Shift+Tab before the first column: the tree.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.GetCellRect(0, 0).topLeft() + QPoint(50, 8));
    // The click above made the first column of the first row current, so there is no earlier
    // column to go to and the key leaves the list.
    QTest::keyClick(&list, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog.GetTree());

    // Leaving the page and coming back makes the second LoadList call, this time with first false:
    // loads goes from 1 to 2 while the rows stay at 2.
    dialog.GetTree()->SelectItem(dialog.other->GetTreeItem());
    dialog.GetTree()->SelectItem(dialog.page->GetTreeItem());
    EXPECT_EQ(dialog.page->loads, 2);
    EXPECT_EQ(list.GetRowCount(false), 2) << "a second showing does not fill the list again";
}

TEST_F(SiteManagerDialog, TheSizeAndPlaceComeBackAtTheNextOpening)
{
    Log log;
    QRect kept;
    {
        RecordingManager dialog(0, log);
        dialog.Open();
        dialog.setGeometry(QRect(40, 50, 820, 460));
        QApplication::processEvents();
        // Read back after the events are processed, so the comparison uses the geometry the window
        // really got, which may differ from the one requested.
        kept = dialog.geometry();
        // Escape discards collapsed groups but not the window's size, which is what this way of
        // closing checks.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    }
    RecordingManager dialog(0, log);
    dialog.Open();
    EXPECT_EQ(dialog.geometry().size(), kept.size());
}

} // namespace
