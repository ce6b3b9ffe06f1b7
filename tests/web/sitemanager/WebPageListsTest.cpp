// The page-property lists on a site built in code, inside the real Site
// Manager dialog: rows in site-tree order, the General page's edits and
// their one undo step.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QTest>
#include <QTreeWidgetItem>

#include "SiteManagerSite.h"
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/DeletePageDlg.h"
#include "dialogs/WebMasterDeleteDlg.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeHtmlPage.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/document/FixtureBox.h"
#include "model/docmodel/DocModel.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/grids/VUIPageTree.h"
#include "settings/AppAttributesMgr.h"
#include "web/sitemanager/ui/pagemanagers/WebMasterManagerGeneral.h"
#include "web/sitemanager/ui/pagemanagers/WebMasterManagerGeneralListCtrl.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerGeneral.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerGeneralListCtrl.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerNaming.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerNamingListCtrl.h"
#include "web/sitemanager/ui/WebSiteManager.h"
#include "web/sitemanager/ui/tools/WebToolsFooterCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsListEditors.h"

namespace {

using List = WebPageManagerGeneralListCtrl;

// Keeps the dialog as a member, so it is destroyed with its scope. It works on the document inside
// the site passed in, so the site has to be declared first and outlive it. Tests that check the
// document after the dialog is gone open it in an inner block.
struct OpenManager
{
    // pageType chooses the manager page that is current at the start: the tests pass 0 for the
    // pages' General page, 1 for Naming and 9 for the master pages' General page. currentSpread is
    // a spread number, not an index.
    OpenManager(SiteManagerSite& site, int pageType = 0, int currentSpread = 0)
        : dialog(&site.GetDocument(), nullptr, currentSpread, pageType)
    {
        // InitDialog is called by hand because the dialog is shown without a modal loop. Showing
        // it and handling the queued events comes next, as the tests click on cell rectangles and
        // need a list that has been laid out.
        dialog.InitDialog();
        dialog.show();
        QApplication::processEvents();
    }
    // The cast is unchecked and relies on the General page being first in GetPages(), whichever
    // page is current.
    WebPageManagerGeneral& General() { return *static_cast<WebPageManagerGeneral*>(dialog.GetPages()[0].get()); }
    List& GeneralList() { return *General().GetGeneralList(); }
    // Finds a row by the exact text of its first column and gives -1 if there is none. Rows move
    // when the list refills, so look the row up again after adding or deleting a page. With the
    // filenames setting on, that column holds file titles and page names no longer match.
    int RowOf(const QString& name)
    {
        for (int row = 0; row < GeneralList().GetRowCount(false); ++row)
            if (GeneralList().GetItemText(row, 0).ToQString() == name)
                return row;
        return -1;
    }
    WebSiteManager dialog;
};

// What WebSiteManager remembers and the application attributes both outlast a dialog, so the
// fixture clears them around the test; otherwise one test's state could decide what the next one
// opens with.
class PageLists : public ::testing::Test
{
protected:
    void SetUp() override { WebSiteManager::ResetRemembered(); }
    void TearDown() override
    {
        WebSiteManager::ResetRemembered();
        // Restored here and not at the end of the test that sets it, because a failing ASSERT
        // returns from the test body early while TearDown still runs.
        GetAppAttributes()->Set(CString(u"Web UI Show Pages As Filenames"), false);
    }
};

// Checks text, indent and image row by row against three parallel arrays, so a change to the
// fixture's tree has to be made in all three. Deep is indented by 36 directly below Team's 12, so
// an indent is not simply one step more than the row above.
TEST_F(PageLists, RowsFollowTheSiteTreeAndSkipHtmlPagesAndLinks)
{
    SiteManagerSite site;
    OpenManager open(site);
    List& list = open.GeneralList();
    ASSERT_EQ(list.GetRowCount(false), 4);
    const char* names[] = {"Home", "About", "Team", "Deep"};
    const int indents[] = {0, 0, 12, 36};
    const int images[] = {List::ImageHomePage, List::ImagePage, List::ImagePage, List::ImagePage};
    for (int row = 0; row < 4; ++row)
    {
        EXPECT_EQ(list.GetItemText(row, 0).ToQString(), QString::fromLatin1(names[row])) << row;
        EXPECT_EQ(list.GetRowIndent(row), indents[row]) << row;
        EXPECT_EQ(list.GetItemImage(row), images[row]) << row;
    }
    // With true the count takes in two rows beyond the four pages, which is why loops over pages
    // pass false.
    EXPECT_EQ(list.GetRowCount(true), 6);
    EXPECT_EQ(list.GetItemText(0, List::NavigationColumn).ToQString(), QStringLiteral("Include in Navigation"));
    // Sizes are stored in document units, 750 to one unit shown in the list; a shown width of 500
    // is 375000 in the document.
    EXPECT_EQ(list.GetItemText(0, List::WidthCol).ToQString(),
              QString::number(site.GetDocument().GetSpread(0)->GetFirstPageSize().cx / 750));
}

TEST_F(PageLists, RowsShowFileTitlesUnderTheSetting)
{
    // Set before the dialog is built, so that the first fill of the list already runs with it on.
    GetAppAttributes()->Set(CString(u"Web UI Show Pages As Filenames"), true);
    SiteManagerSite site;
    OpenManager open(site);
    // completeBaseName drops the folders and the last suffix, so "a/b.html" would give "b". The
    // two checks on the title keep the test meaningful: were it "About", the final comparison
    // would pass with the setting ignored.
    const QString title =
        QFileInfo(site.GetDocument().GetSpread(1)->GetPageProperties()->GetOutputPath().ToQString()).completeBaseName();
    ASSERT_FALSE(title.isEmpty());
    EXPECT_NE(title, QStringLiteral("About"));
    EXPECT_EQ(open.GeneralList().GetItemText(1, 0).ToQString(), title);
}

// One typed entry and what the cell must hold after the commit. A null shown stands for a refused
// entry, which must also leave the cell unmarked as modified.
struct ClampCase
{
    // Becomes part of the generated test name, so it has to be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    int column;
    const char* typed;
    const char* shown; // nullptr: the old text stays
};

class GeneralClamps : public PageLists, public ::testing::WithParamInterface<ClampCase>
{
};

// Goes the way a user's entry goes: a click on the cell opens the in-place edit, the text is put
// there, and CommitEditors clamps or refuses it. Typing "5" as a width ends as "10" with modified
// at 1; "abc" ends as the old text with modified at 0.
TEST_P(GeneralClamps, TypedSizes)
{
    const ClampCase& c = GetParam();
    SiteManagerSite site;
    OpenManager open(site);
    List& list = open.GeneralList();
    // Read before the editor opens, since the refused cases compare against it.
    const CString before = list.GetItemText(1, c.column);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.GetCellRect(1, c.column).center());
    WTLCEdit* edit = list.GetInPlaceEdit();
    // Without this check a click that opened nothing would let the refused cases pass, because the
    // old text would stay for the wrong reason.
    ASSERT_TRUE(edit->isVisible());
    edit->setText(QString::fromLatin1(c.typed));
    list.CommitEditors();
    EXPECT_EQ(list.GetItemText(1, c.column).ToQString(),
              c.shown ? QString::fromLatin1(c.shown) : before.ToQString());
    EXPECT_EQ(list.GetRowCells(1)[c.column].modified, c.shown ? 1 : 0);
}

// The same "100000" stops at 72000 as a width but at 1000 as a page height. A low number is raised
// to the limit, 5 to 10, while zero, letters and an empty entry are refused and not raised.
INSTANTIATE_TEST_SUITE_P(
    Table, GeneralClamps,
    ::testing::Values(ClampCase{"WidthBelowTheLimit", List::WidthCol, "5", "10"},
                      ClampCase{"WidthAboveTheLimit", List::WidthCol, "100000", "72000"},
                      ClampCase{"PageHeightAboveTheLimit", List::HeightCol, "100000", "1000"},
                      ClampCase{"HeightWithin", List::HeightCol, "640", "640"},
                      ClampCase{"Letters", List::WidthCol, "abc", nullptr},
                      ClampCase{"Zero", List::HeightCol, "0", nullptr},
                      ClampCase{"Empty", List::WidthCol, "", nullptr}),
    [](const ::testing::TestParamInfo<ClampCase>& info) { return std::string(info.param.name); });

// Calls the static helper without a dialog. The upper limit is an argument, and both the text and
// the value are changed in place, so a caller gets back the number to store and the text to show.
TEST_F(PageLists, AMasterHeightAboveTheLimitIs72000)
{
    CString text(u"100000");
    int value = 0;
    ASSERT_TRUE(WebBaseManagerGeneralListCtrl::ClampSize(text, WebBaseManagerGeneralListCtrl::kMaximumSize, value));
    EXPECT_EQ(value, 72000);
    EXPECT_EQ(text.ToQString(), QStringLiteral("72000"));
}

// Home's box is ticked and disabled, and a bulk change from the footer must pass it by while still
// changing the rows below.
TEST_F(PageLists, TheHomePagesNavigationBoxIsFixed)
{
    SiteManagerSite site;
    OpenManager open(site);
    List& list = open.GeneralList();
    EXPECT_EQ(list.GetRowCells(0)[List::NavigationColumn].value, 1);
    EXPECT_EQ(list.GetRowCells(0)[List::NavigationColumn].enabled, 0);
    // Ticks column 0 in every row, Home included, so that the footer control has Home among its
    // targets.
    list.SetColumnCheck(0, 1);
    auto* footerCheck = static_cast<QAbstractButton*>(list.GetFooter()->GetFooterControl(ColumnKind::CheckBox, 1));
    ASSERT_TRUE(footerCheck->isEnabled());
    footerCheck->click(); // on
    footerCheck->click(); // off for every ticked row
    EXPECT_EQ(list.GetRowCells(0)[List::NavigationColumn].value, 1);
    EXPECT_EQ(list.GetRowCells(1)[List::NavigationColumn].value, 0);
    // Closing writes the list's edits to the site, so the nodes are read after it; until then the
    // new values were checked in the cells.
    open.dialog.OnClose();
    EXPECT_FALSE(site.NodeNamed(QStringLiteral("About"))->IsInNavigation());
    EXPECT_TRUE(site.NodeNamed(QStringLiteral("Team"))->IsInNavigation() == false);
}

TEST_F(PageLists, NoneRemovesAMasterInOneNamedStep)
{
    SiteManagerSite site;
    Spread* about = site.SpreadNamed(QStringLiteral("About"));
    Layer* layer = about->GetNextLayer(nullptr);
    ASSERT_TRUE(layer && layer->GetMasterSpreadCount() > 0 && layer->GetMasterSpread(0)) << "fixture pages have a master";
    // Counted before the dialog opens, so that whatever the dialog adds to the undo stack shows in
    // the difference.
    const int steps = site.UndoCount();
    {
        OpenManager open(site);
        List& list = open.GeneralList();
        const int row = open.RowOf(QStringLiteral("About"));
        // Index 0 is the "(none)" entry, so a value above 0 means that a real master is chosen and
        // there is something to remove.
        EXPECT_GT(list.GetChosenMasterIndex(row), 0);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.GetCellRect(row, List::MasterColumn).center());
        // Combos are fetched by number, and 1 is the one that opens over the master column.
        WTLCCombo* combo = list.GetCombo(1);
        ASSERT_TRUE(combo->isVisible());
        combo->setCurrentIndex(0);
        list.CommitEditors();
        EXPECT_EQ(list.GetItemText(row, List::MasterColumn).ToQString(), QStringLiteral("(none)"));
        QTest::mouseClick(open.dialog.GetCloseButton(), Qt::LeftButton);
    }
    // A layer with no master entries and a layer whose first entry is null both count as having no
    // master.
    EXPECT_EQ(layer->GetMasterSpreadCount() > 0 ? layer->GetMasterSpread(0) : nullptr, nullptr);
    ASSERT_EQ(site.UndoCount(), steps + 1);
    EXPECT_EQ(site.GetDocument().GetCmdStack()->GetUndoDescription(0, 200).ToQString(),
              QStringLiteral("Set Site Manager - Page General"));
    ASSERT_TRUE(site.GetDocument().GetCmdStack()->Undo());
    // Guards the GetMasterSpread(0) call below, since the list of masters may have been empty
    // before the undo.
    ASSERT_TRUE(layer->GetMasterSpreadCount() > 0);
    EXPECT_NE(layer->GetMasterSpread(0), nullptr);
}

// Switching to another manager page and closing the dialog are both moments when edits get
// written. With nothing modified, neither may add to the undo stack.
TEST_F(PageLists, ClosingWithoutChangesLeavesNoStep)
{
    SiteManagerSite site;
    const int steps = site.UndoCount();
    {
        OpenManager open(site);
        open.dialog.GetTree()->SelectItem(open.dialog.GetPages()[1]->GetTreeItem());
        open.dialog.OnClose();
    }
    EXPECT_EQ(site.UndoCount(), steps);
}

TEST_F(PageLists, TicksSurviveARefillAndAnAddedPage)
{
    SiteManagerSite site;
    OpenManager open(site);
    List& list = open.GeneralList();
    // Opening the dialog ticks the current page's row, so the ticks are cleared first to leave
    // Team as the one row ticked.
    list.SetColumnCheck(0, 0);
    list.GetRowCells(open.RowOf(QStringLiteral("Team")))[0].value = 1;
    open.dialog.GetTree()->SelectItem(open.dialog.GetPages()[1]->GetTreeItem());
    // The page is added while another manager page is showing; going back to General is what has
    // to bring the list from four rows to five.
    site.GetDocument().GetDocModel()->InsertPage(-1, nullptr, nullptr);
    open.dialog.GetTree()->SelectItem(open.dialog.GetPages()[0]->GetTreeItem());
    EXPECT_EQ(list.GetRowCount(false), 5);
    // Compares by name, not by row number, because the new page may shift the rows. It also proves
    // that the added page arrives unticked.
    for (int row = 0; row < list.GetRowCount(false); ++row)
        EXPECT_EQ(list.IsRowTicked(row), list.GetItemText(row, 0).ToQString() == QStringLiteral("Team"))
            << list.GetItemText(row, 0).ToQString().toStdString();
}

TEST_F(PageLists, TheTwelfthRowScrollsIntoViewAndIsTheOnlyTick)
{
    SiteManagerSite site(12);
    const int current = 14;
    // The index 14 is turned into a spread number, which is what the dialog's constructor is
    // given.
    OpenManager open(site, 0, site.GetDocument().GetSpread(current)->GetSpreadNumber());
    List& list = open.GeneralList();
    int row = -1;
    for (int r = 0; r < list.GetRowCount(false); ++r)
        if (list.IsRowTicked(r))
        {
            // row is still -1 when the first ticked row is met, so a second ticked row fails here.
            EXPECT_EQ(row, -1) << "one row ticked";
            row = r;
        }
    // Rows count from zero, so 11 is the twelfth.
    ASSERT_GE(row, 11);
    const QRect cell = list.GetCellRect(row, 0);
    // Intersecting is enough: a row cut off at the edge of the viewport still counts as scrolled
    // into view.
    EXPECT_TRUE(list.viewport()->rect().intersects(cell)) << cell.top();
}

// Types 500 as the first master's width and expects 500 * 750 = 375000 in the document. The undo
// description differs from the one for ordinary pages, so the two General pages can be told apart
// on the undo stack.
TEST_F(PageLists, MasterSizesAreWrittenInTheirOwnStep)
{
    SiteManagerSite site;
    ASSERT_GT(site.GetDocument().GetMasterSpreadCount(), 0);
    const int steps = site.UndoCount();
    {
        OpenManager open(site, 9);
        auto& page = *static_cast<WebMasterManagerGeneral*>(open.dialog.GetCurrentPage());
        WebPageManagerListCtrl& list = *page.GetPageList();
        ASSERT_EQ(list.GetRowCount(false), site.GetDocument().GetMasterSpreadCount());
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.GetCellRect(0, WebMasterManagerGeneralListCtrl::WidthCol).center());
        list.GetInPlaceEdit()->setText(QStringLiteral("500"));
        list.CommitEditors();
        open.dialog.OnClose();
    }
    EXPECT_EQ(site.GetDocument().GetMasterSpread(0)->GetFirstPageSize().cx, 500 * 750);
    ASSERT_EQ(site.UndoCount(), steps + 1);
    EXPECT_EQ(site.GetDocument().GetCmdStack()->GetUndoDescription(0, 200).ToQString(),
              QStringLiteral("Set Site Manager - Master Page General"));
}

using Naming = WebPageManagerNamingListCtrl;

// Renames About, tries to empty Team's name, then switches About to a specified title. The rename
// and the title option are written together on closing, so a single undo must bring back both.
TEST_F(PageLists, NamingTitlesFollowTheNameUntilATitleIsSpecified)
{
    SiteManagerSite site;
    const int steps = site.UndoCount();
    {
        OpenManager open(site, 1);
        auto& page = *static_cast<WebPageManagerNaming*>(open.dialog.GetCurrentPage());
        Naming& list = *page.GetNamingList();
        const int row = 1; // About
        ASSERT_EQ(list.GetItemText(row, 0).ToQString(), QStringLiteral("About"));
        // While the name serves as the title the cell is disabled and merely mirrors the name.
        EXPECT_EQ(list.GetRowCells(row)[Naming::TitleColumn].enabled, 0);
        EXPECT_EQ(list.GetItemText(row, Naming::TitleColumn).ToQString(), QStringLiteral("About"));

        // A new name shows in the title cell while the name is the title.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.GetCellRect(row, Naming::NameColumn).center());
        list.GetInPlaceEdit()->setText(QStringLiteral("About us"));
        list.CommitEditors();
        EXPECT_EQ(list.GetItemText(row, Naming::TitleColumn).ToQString(), QStringLiteral("About us"));

        // An empty name is refused.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.GetCellRect(2, Naming::NameColumn).center());
        list.GetInPlaceEdit()->setText(QString());
        list.CommitEditors();
        EXPECT_EQ(list.GetItemText(2, Naming::NameColumn).ToQString(), QStringLiteral("Team"));

        // Specifying the title enables its cell; the title is written although not typed.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.GetCellRect(row, Naming::TitleOptionColumn).center());
        ASSERT_TRUE(list.GetCombo(0)->isVisible());
        // Entry 1 of the title option combo is the one that specifies a title. The title cell
        // itself is never edited here.
        list.GetCombo(0)->setCurrentIndex(1);
        list.CommitEditors();
        EXPECT_EQ(list.GetRowCells(row)[Naming::TitleColumn].enabled, 1);
        open.dialog.OnClose();
    }
    // Finding the spread under its new name is what proves that the rename reached the document.
    WebPageProperties* about = site.SpreadNamed(QStringLiteral("About us"))->GetPageProperties();
    EXPECT_TRUE(about->GetUseTitle());
    EXPECT_EQ(about->GetPageName().ToQString(), QStringLiteral("About us"));
    ASSERT_EQ(site.UndoCount(), steps + 1);
    EXPECT_EQ(site.GetDocument().GetCmdStack()->GetUndoDescription(0, 200).ToQString(),
              QStringLiteral("Set Site Manager - Page Naming"));
    ASSERT_TRUE(site.GetDocument().GetCmdStack()->Undo());
    EXPECT_NE(site.SpreadNamed(QStringLiteral("About")), nullptr);
    EXPECT_FALSE(site.SpreadNamed(QStringLiteral("About"))->GetPageProperties()->GetUseTitle());
}

// Goes from the row to its spread and from there to the index, because rows follow the site tree
// and a row number need not be a spread index.
TEST_F(PageLists, NamingShowsEachPagesPublishedPath)
{
    SiteManagerSite site;
    OpenManager open(site, 1);
    auto& page = *static_cast<WebPageManagerNaming*>(open.dialog.GetCurrentPage());
    Naming& list = *page.GetNamingList();
    for (int row = 0; row < list.GetRowCount(false); ++row)
    {
        const int index = site.GetDocument().GetSpreadIndex(list.GetRowSpread(row), false);
        EXPECT_EQ(list.GetItemText(row, Naming::FileColumn).ToQString(),
                  site.GetDocument().GetPageFileName(index).ToQString())
            << row;
    }
}

// A box on the home page linking to "Team".
FixtureBox* LinkToTeam(SiteManagerSite& site)
{
    // The returned pointer is for looking at the link later; the test that uses it does not delete
    // the box.
    auto* box = new FixtureBox(7500, 7500);
    auto* link = new Hyperlink;
    // The link holds Team as a spread index, not as a pointer. That is why the tests compare
    // GetLinkPage() with indexes: 0 once the link goes to Home, and Team's index again after the
    // undo.
    link->SetSitePage(site.GetDocument().GetSpreadIndex(site.SpreadNamed(QStringLiteral("Team")), false));
    box->SetHyperlink(link);
    site.GetDocument().GetSpread(0)->GetNextLayer(nullptr)->AddObject(box, true);
    return box;
}

// Deleting a page has to write the list's unsaved edits first, as a step of their own, and then
// delete and redirect in a second step. One undo therefore brings back Team and the link to it.
TEST_F(PageLists, DeletingAPageRedirectsItsLinksAfterThePendingEditsInOneUndo)
{
    SiteManagerSite site;
    FixtureBox* box = LinkToTeam(site);
    // Taken after the linked box is added, so the box can't be mistaken for one of the dialog's
    // steps.
    const int steps = site.UndoCount();
    OpenManager open(site);
    List& list = open.GeneralList();
    // A pending edit: About leaves the navigation.
    const int about = open.RowOf(QStringLiteral("About"));
    // Aims at the check box near the left edge of the cell, not at the cell's centre; the modified
    // flag checked next shows that the click hit it.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.GetCellRect(about, List::NavigationColumn).topLeft() + QPoint(14, 8));
    ASSERT_EQ(list.GetRowCells(about)[List::NavigationColumn].modified, 1);

    ScriptedDialogs script;
    // The answer has to be queued before the delete button is clicked, as the dialog opens and is
    // answered during that click.
    script.AnswerOK([](QWidget& window) {
        auto& dialog = static_cast<DeletePageDlg&>(window);
        EXPECT_FALSE(dialog.GetRedirectCombo()->isEnabled());
        // The page being deleted must not be offered as its own replacement. Entries are trimmed
        // so that padding around a name can't hide a match.
        for (int i = 0; i < dialog.GetRedirectCombo()->count(); ++i)
            EXPECT_NE(dialog.GetRedirectCombo()->itemText(i).trimmed(), QStringLiteral("Team"));
        // The button comes before the combo because choosing to redirect is what enables the
        // combo.
        dialog.GetRedirectButton()->setChecked(true);
        dialog.GetRedirectCombo()->setCurrentIndex(dialog.GetRedirectCombo()->findText(QStringLiteral("Home")));
    });
    // The click makes Team the row that the delete button acts on.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.GetCellRect(open.RowOf(QStringLiteral("Team")), 1).center());
    QTest::mouseClick(open.dialog.GetPageButton(WebSiteManager::kButton2), Qt::LeftButton);
    // Nothing remaining means that the dialog really appeared and used the answer.
    EXPECT_EQ(script.GetRemaining(), 0);

    EXPECT_EQ(site.SpreadNamed(QStringLiteral("Team")), nullptr);
    EXPECT_TRUE(open.dialog.WasPageDeleted());
    EXPECT_FALSE(site.NodeNamed(QStringLiteral("About"))->IsInNavigation()) << "the pending edit went first";
    EXPECT_EQ(open.RowOf(QStringLiteral("Team")), -1) << "the list refilled";
    EXPECT_EQ(list.GetRowCount(false), 3);
    ASSERT_NE(box->GetHyperlink(), nullptr);
    EXPECT_EQ(box->GetHyperlink()->GetLinkPage(), 0) << "the link follows the redirect to Home";
    // One step for the navigation edit and one for the deletion together with its redirect.
    ASSERT_EQ(site.UndoCount(), steps + 2);

    ASSERT_TRUE(site.GetDocument().GetCmdStack()->Undo());
    ASSERT_NE(site.SpreadNamed(QStringLiteral("Team")), nullptr);
    ASSERT_NE(box->GetHyperlink(), nullptr);
    // Team's index is looked up again after the undo, since deleting and restoring pages can
    // renumber the spreads.
    EXPECT_EQ(box->GetHyperlink()->GetLinkPage(),
              site.GetDocument().GetSpreadIndex(site.SpreadNamed(QStringLiteral("Team")), false));
}

// There is no pending edit here, so even the writing that comes before a deletion has nothing to
// add, and the undo count must stay as it was.
TEST_F(PageLists, NoToDeletingAPageChangesNothing)
{
    SiteManagerSite site;
    const int steps = site.UndoCount();
    OpenManager open(site);
    List& list = open.GeneralList();
    ScriptedDialogs script;
    script.AnswerCancel();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.GetCellRect(2, 1).center());
    QTest::mouseClick(open.dialog.GetPageButton(WebSiteManager::kButton2), Qt::LeftButton);
    EXPECT_NE(site.SpreadNamed(QStringLiteral("Team")), nullptr);
    EXPECT_FALSE(open.dialog.WasPageDeleted());
    EXPECT_EQ(site.UndoCount(), steps);
}

// The target depends on which button is checked when OK is pressed, not on whether redirecting was
// chosen at some point before. Having enabled the combo earlier must not leave a target behind.
TEST_F(PageLists, RedirectThenRemoveGivesNoTarget)
{
    SiteManagerSite site;
    DeletePageDlg dialog(site.NodeNamed(QStringLiteral("Team")), &site.GetDocument());
    dialog.InitDialog();
    dialog.GetRedirectButton()->setChecked(true);
    EXPECT_TRUE(dialog.GetRedirectCombo()->isEnabled());
    dialog.GetRemoveButton()->setChecked(true);
    dialog.PressScripted(IDOK);
    EXPECT_EQ(dialog.GetEndResult(), IDOK);
    EXPECT_EQ(dialog.GetRedirectTarget(), nullptr);
}

TEST_F(PageLists, DeletingThePageThatWritesIndexAsksFirst)
{
    SiteManagerSite site;
    const QString file = site.GetDocument().GetPageFileName(0).ToQString();
    // The test rests on Home being the page that writes the index file, so this is settled before
    // any dialog is built.
    ASSERT_EQ(QFileInfo(file).completeBaseName().toLower(), QStringLiteral("index")) << file.toStdString();
    DeletePageDlg dialog(site.NodeNamed(QStringLiteral("Home")), &site.GetDocument());
    dialog.InitDialog();
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDNO);
    dialog.PressScripted(IDOK);
    EXPECT_FALSE(dialog.IsEnded()) << "No keeps the dialog open";
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{DeletePageDlg::IDS_DELETING_INDEX});
    // The same dialog is pressed again: after a No it must still accept a second OK and ask once
    // more.
    boxes.Answer(IDYES);
    dialog.PressScripted(IDOK);
    EXPECT_TRUE(dialog.IsEnded());

    DeletePageDlg other(site.NodeNamed(QStringLiteral("About")), &site.GetDocument());
    other.InitDialog();
    other.PressScripted(IDOK);
    EXPECT_TRUE(other.IsEnded());
    // Both boxes come from Home, one answered No and one Yes; deleting About added none.
    EXPECT_EQ(boxes.GetShown().size(), 2u);
}

TEST_F(PageLists, DeletingAMasterPageAsksWithItsNameAndIsOneStep)
{
    SiteManagerSite site;
    const int masters = site.GetDocument().GetMasterSpreadCount();
    ASSERT_GT(masters, 0);
    std::vector<CString> names;
    // With true the names are those of the master pages, so names[0] belongs to the list's first
    // row.
    site.GetDocument().GetPageNames(names, true);
    const int steps = site.UndoCount();
    OpenManager open(site, 9);
    auto& page = *static_cast<WebMasterManagerGeneral*>(open.dialog.GetCurrentPage());
    WebPageManagerListCtrl& list = *page.GetPageList();
    ScriptedDialogs script;
    // Answers are used in the order they are queued: the first click on the button is cancelled
    // and the second goes through.
    script.AnswerCancel();
    script.AnswerOK([&](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Deleting ") + names[0].ToQString());
        EXPECT_TRUE(static_cast<WebMasterDeleteDlg&>(window).GetAnchorCheck()->isChecked());
    });
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.GetCellRect(0, 1).center());
    QTest::mouseClick(open.dialog.GetPageButton(WebSiteManager::kButton2), Qt::LeftButton);
    EXPECT_EQ(site.GetDocument().GetMasterSpreadCount(), masters) << "No deletes nothing";
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.GetCellRect(0, 1).center());
    QTest::mouseClick(open.dialog.GetPageButton(WebSiteManager::kButton2), Qt::LeftButton);
    EXPECT_EQ(site.GetDocument().GetMasterSpreadCount(), masters - 1);
    EXPECT_EQ(list.GetRowCount(false), masters - 1) << "the list refilled";
    // The cancelled attempt adds nothing, so one step is the deletion alone.
    EXPECT_EQ(site.UndoCount(), steps + 1);
}

TEST_F(PageLists, TheOnlyDocumentPageCanOnlyHaveItsLinksRemoved)
{
    DornelDoc document;
    // The document model has to be in place before it can create the default spreads, which give
    // the document its single page.
    document.SetDocModel(std::make_unique<DocModelMultiple>());
    document.GetDocModel()->CreateDefaultSpreads();
    ASSERT_EQ(document.GetNumPages(), 1);
    auto* html = new WebTreeHtmlPage(&document, NextHtmlPageNumber(&document));
    document.GetWebSiteProperties()->AddNode(html, document.FindSitePage(document.GetSpread(0)), false, true);

    DeletePageDlg page(document.FindSitePage(document.GetSpread(0)), &document);
    page.InitDialog();
    // The HTML page is listed in the combo, yet it doesn't count as a reason to allow redirecting:
    // without a second document page the button stays disabled and removing is preselected.
    EXPECT_FALSE(page.GetRedirectButton()->isEnabled());
    EXPECT_TRUE(page.GetRemoveButton()->isChecked());
    EXPECT_EQ(page.GetRedirectCombo()->count(), 1) << "the HTML page only";

    // The opposite case: with the HTML page going, the document page remains as a target and
    // redirecting is allowed.
    DeletePageDlg htmlPage(html, &document);
    htmlPage.InitDialog();
    EXPECT_FALSE(htmlPage.GetAnchorCheck()->isChecked()) << "an HTML page has no anchors of the site";
    htmlPage.GetRedirectButton()->setChecked(true);
    EXPECT_FALSE(htmlPage.GetAnchorCheck()->isEnabled());
    EXPECT_TRUE(htmlPage.GetRedirectCombo()->isEnabled());
}

} // namespace
