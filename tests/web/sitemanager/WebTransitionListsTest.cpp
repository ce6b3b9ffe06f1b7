// The Transition pages of pages and master pages: durations clamped, the
// cells a page's override and type enable, and the written step.
#include <gtest/gtest.h>

#include <QApplication>

#include "SiteManagerSite.h"
#include "model/Spread.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCCmdStack.h"
#include "web/sitemanager/ui/pagemanagers/WebMasterManagerTransitListCtrl.h"
#include "web/sitemanager/ui/pagemanagers/WebMasterManagerTransition.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerTransitListCtrl.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerTransition.h"
#include "web/sitemanager/ui/WebSiteManager.h"
#include "web/sitemanager/ui/tools/WebToolsListEditors.h"

namespace {

using Pages = WebPageManagerTransitListCtrl;
using Masters = WebMasterManagerTransitListCtrl;

// Opens the site manager on the site's document and brings up the page with the given id, running
// the event loop once so that the page is ready for use. The dialog works on the site's document,
// so the site has to be declared before this object and outlive it.
struct OpenTransitions
{
    OpenTransitions(SiteManagerSite& site, UINT page) : dialog(&site.GetDocument(), nullptr, 0, 0)
    {
        dialog.InitDialog();
        dialog.show();
        dialog.SelectPageById(page);
        QApplication::processEvents();
    }
    WebSiteManager dialog;
};

// What the site manager remembers is static and would carry over from one dialog to the next. It
// is reset before each test and again after it, so neither earlier nor later tests see it.
class TransitionLists : public ::testing::Test
{
protected:
    void SetUp() override { WebSiteManager::ResetRemembered(); }
    void TearDown() override { WebSiteManager::ResetRemembered(); }
};

} // namespace

// Accepted numbers are brought into the range 100 to 10000: 50 is raised to 100, 20000 is lowered
// to 10000, and 2500 stays. Minus 3 counts as a number and is raised to 100, whereas 0, an empty
// text and a word are refused.
TEST_F(TransitionLists, TypedDurationsAreClampedAndEmptyOrZeroRefused)
{
    const struct
    {
        const char16_t* typed;
        bool accepted;
        int duration;
    } cases[] = {{u"50", true, 100}, {u"20000", true, 10000}, {u"100", true, 100}, {u"2500", true, 2500},
                 {u"-3", true, 100}, {u"0", false, 0},        {u"", false, 0},     {u"fast", false, 0}};
    for (const auto& c : cases) {
        CString text(c.typed);
        int duration = 0;
        EXPECT_EQ(WebBaseManagerTransitListCtrl::ClampDuration(text, duration), c.accepted)
            << QString::fromUtf16(c.typed).toStdString();
        // The duration is compared for accepted texts only; the 0 in the refused rows of the table
        // is a filler and states no expectation.
        if (c.accepted)
            EXPECT_EQ(duration, c.duration);
    }
}

TEST_F(TransitionLists, AnOverrideEnablesTheTypeAndATypeItsDurationWrittenAsOneStep)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    OpenTransitions open(site, WebPageManagerTransition::kTemplateId);
    ASSERT_EQ(open.dialog.GetCurrentPage()->GetID(), WebPageManagerTransition::kTemplateId);
    Pages& list = *static_cast<WebPageManagerTransition*>(open.dialog.GetCurrentPage())->GetTransitionList();
    int about = -1;
    // Rows are matched through their spread, since a row number need not equal a spread index. The
    // row wanted shows spread 1, the same spread whose properties are read at the end.
    for (int row = 0; row < list.GetRowCount(false); ++row)
        if (document.GetSpreadIndex(list.GetRowSpread(row), false) == 1)
            about = row;
    ASSERT_GE(about, 0);
    CellState* cells = list.GetRowCells(about);
    EXPECT_EQ(list.GetItemText(about, Pages::EntryOverrideColumn).ToQString(), u"Override Master Page");
    EXPECT_EQ(list.GetItemText(about, Pages::EntryTypeColumn).ToQString(), u"None");
    EXPECT_FALSE(cells[Pages::EntryTypeColumn].enabled);
    EXPECT_FALSE(cells[Pages::EntryDurationColumn].enabled);

    // The test stands in for the grid here: it sets the cell's value and its modified mark itself,
    // then calls the handler, which works out from them which other cells of the row are enabled.
    cells[Pages::EntryOverrideColumn].value = 1;
    cells[Pages::EntryOverrideColumn].modified = 1;
    list.OnCheckChanged(about, Pages::EntryOverrideColumn, cells, 1, false, true);
    EXPECT_TRUE(cells[Pages::EntryTypeColumn].enabled);
    EXPECT_FALSE(cells[Pages::EntryDurationColumn].enabled) << "None keeps the duration greyed";

    // The combo is addressed by position while the document stores the type's number, so 33 is
    // first turned into an index. The assertion stops the test if the lookup fails or lands on the
    // first entry.
    const int iris = list.IndexOfType(0, 33);
    ASSERT_GT(iris, 0);
    EXPECT_EQ(list.GetCombo(0)->itemText(iris), u"Iris");
    // The selection has to be in the cell before the handler runs, as the handler enables the
    // duration according to it.
    cells[Pages::EntryTypeColumn].comboSelection = iris;
    list.CanApplyComboChange(about, Pages::EntryTypeColumn, cells, false, nullptr);
    EXPECT_TRUE(cells[Pages::EntryDurationColumn].enabled);
    EXPECT_TRUE(cells[Pages::EntryDurationColumn].modified) << "a chosen type is written with its duration";
    // The duration goes straight into the row's data, not through the cell's editor, so this step
    // does no clamping.
    list.GetTransitionData(about)->entryDuration = 1500;

    const int steps = site.UndoCount();
    // Changing to another page is what writes the edits. Override, type and duration together must
    // add exactly one undo step, so the count is taken just before.
    open.dialog.SelectPageById(20657);
    EXPECT_EQ(site.UndoCount(), steps + 1);
    const WebPageProperties& page = *document.GetSpread(1)->GetPageProperties();
    EXPECT_TRUE(page.GetPageEntryTransition());
    EXPECT_EQ(page.GetPageEntryEffect(), 33);
    EXPECT_EQ(page.GetPageEntryDuration(), 1500);
    document.GetCmdStack()->Undo();
    // The properties are fetched again after the undo, so the check does not depend on the
    // reference taken before it.
    EXPECT_FALSE(document.GetSpread(1)->GetPageProperties()->GetPageEntryTransition());
}

TEST_F(TransitionLists, MasterPagesHaveNoOverrideColumn)
{
    SiteManagerSite site;
    OpenTransitions open(site, WebMasterManagerTransition::kTemplateId);
    ASSERT_EQ(open.dialog.GetCurrentPage()->GetID(), WebMasterManagerTransition::kTemplateId);
    Masters& list =
        *static_cast<WebMasterManagerTransition*>(open.dialog.GetCurrentPage())->GetTransitionList();
    EXPECT_EQ(list.GetColumnCount(), 5);
    ASSERT_GT(list.GetRowCount(false), 0);
    // With no override to tick, the type can be edited from the start. The duration still depends
    // on the type and stays disabled while that is None.
    EXPECT_TRUE(list.GetRowCells(0)[Masters::EntryTypeColumn].enabled);
    EXPECT_EQ(list.GetItemText(0, Masters::EntryTypeColumn).ToQString(), u"None");
    EXPECT_FALSE(list.GetRowCells(0)[Masters::EntryDurationColumn].enabled);
}
