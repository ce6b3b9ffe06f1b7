// The Search Engine page: which cells a row enables, the sitemap box's
// address check, and a sitemap-only change as one site command in the
// page's step.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QTreeWidgetItem>

#include "SiteManagerSite.h"
#include "model/Spread.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/services/DialogService.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerSearchEng.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerSearchEngListCtrl.h"
#include "web/sitemanager/ui/WebSiteManager.h"

namespace {

using SearchEng = WebPageManagerSearchEngListCtrl;
using Flag = WebPageProperties::SearchEngineFlag;

// Keeps the dialog and two pointers into it. The page and its list are looked up through the
// dialog and not deleted here, so they must not be used once this object is gone.
struct OpenPage
{
    explicit OpenPage(SiteManagerSite& site) : dialog(&site.GetDocument(), nullptr, 0, 7)
    {
        // The page is fetched after the dialog has been initialised, shown and given its pending
        // events. The cast to the Search Engine page is unchecked, so the last constructor
        // argument above has to open that page.
        dialog.InitDialog();
        dialog.show();
        QApplication::processEvents();
        page = static_cast<WebPageManagerSearchEng*>(dialog.GetCurrentPage());
        list = page->GetSearchEngList();
    }
    // Rows are matched by the spread they stand for, so a test need not assume that row numbers
    // follow spread order. A spread without a row gives -1, which must not be passed on to
    // GetRowCells.
    int RowOf(DornelDoc& document, int spreadIndex) const
    {
        for (int row = 0; row < list->GetRowCount(false); ++row)
            if (document.GetSpreadIndex(list->GetRowSpread(row), false) == spreadIndex)
                return row;
        return -1;
    }
    WebSiteManager dialog;
    WebPageManagerSearchEng* page = nullptr;
    SearchEng* list = nullptr;
};

} // namespace

// Each case stores its flags, opens a new dialog on a new site and reads the enabled state of
// eight neighbouring cells in the row of spread 1. No cell is clicked or changed, so the result is
// the state the page gives a row on opening.
TEST(WebPageSearchEngListTest, ARowEnablesItsCellsByOverrideTagsIndexAndTheSiteFiles)
{
    // Cells 2..9 enabled, as a string of 0 and 1.
    const struct
    {
        // The page flags go to spread 1 and the site flags to the document. The string has one
        // digit per column from CreateTagsColumn to PriorityColumn, so "11100000" means that the
        // first three are enabled and the other five greyed.
        int pageFlags;
        int siteFlags;
        const char* enabled;
    } cases[] = {
        // Following the site: all greyed, whatever the values.
        {Flag::RobotsMeta | Flag::Index, 0xC, "00000000"},
        // Own, tags, no site files: index and follow only.
        {Flag::OwnSearchSettings | Flag::RobotsMeta, 0, "11100000"},
        // Own, no tags, no site files: index greyed too.
        {Flag::OwnSearchSettings, 0, "10000000"},
        // Own, no tags, robots file: index stays enabled, follow greyed.
        {Flag::OwnSearchSettings, 0x4, "11000000"},
        // Own, tags and index, but no sitemap: sitemap cells greyed.
        {Flag::OwnSearchSettings | Flag::RobotsMeta | Flag::Index, 0x4, "11100000"},
        // With the sitemap and index: entries on, combos follow their boxes.
        {Flag::OwnSearchSettings | Flag::RobotsMeta | Flag::Index, 0x8, "11111010"},
        {Flag::OwnSearchSettings | Flag::Index | Flag::SitemapFrequency, 0x8, "11011110"},
        {Flag::OwnSearchSettings | Flag::Index | Flag::SitemapPriority, 0x8, "11011011"},
    };
    for (const auto& c : cases) {
        // ResetRemembered is static, so what it clears does not belong to one dialog. It runs
        // before every case and once after the last, so that neither a case nor the next test
        // starts from what an earlier dialog left.
        WebSiteManager::ResetRemembered();
        SiteManagerSite site;
        DornelDoc& document = site.GetDocument();
        // Index is added to the site flags in every case. In the second case the site therefore
        // has Index while the page's own flags lack it.
        document.GetKeyValues().m_nWebSearchEngineFlags = c.siteFlags | Flag::Index;
        document.GetSpread(1)->GetPageProperties()->SetSearchEngineFlags(c.pageFlags);
        OpenPage open(site);
        const int row = open.RowOf(document, 1);
        // Stops the test here when the row is missing, since a row of -1 would be used as an index
        // just below.
        ASSERT_GE(row, 0);
        std::string enabled;
        for (int column = SearchEng::CreateTagsColumn; column <= SearchEng::PriorityColumn; ++column)
            enabled += open.list->GetRowCells(row)[column].enabled ? '1' : '0';
        EXPECT_EQ(enabled, c.enabled) << "page " << c.pageFlags << " site " << c.siteFlags;
        // The box follows the site's 0x8 bit and not the page's flags. In the first case 0xC
        // contains 0x8, so the box is ticked although the row's cells are all greyed.
        EXPECT_EQ(open.page->GetSitemapBox()->isChecked(), (c.siteFlags & 0x8) != 0);
    }
    WebSiteManager::ResetRemembered();
}

// The row of spread 2 starts out showing the site's values, greyed. Ticking override must free the
// cells without changing them, and leaving the page must then store those values as the page's
// own.
TEST(WebPageSearchEngListTest, TickingOverrideShowsTheSiteValuesEditableAndApplyWritesTheSiteFileBits)
{
    WebSiteManager::ResetRemembered();
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    document.GetKeyValues().m_nWebSearchEngineFlags = 0x4 | Flag::RobotsMeta | Flag::Index;
    document.GetKeyValues().m_nSitemapFrequencyOption = 2;
    OpenPage open(site);
    const int row = open.RowOf(document, 2);
    CellState* cells = open.list->GetRowCells(row);
    EXPECT_EQ(cells[SearchEng::CreateTagsColumn].value, 1) << "the site's values are shown";
    EXPECT_EQ(cells[SearchEng::FrequencyColumn].comboSelection, 2);
    EXPECT_FALSE(cells[SearchEng::CreateTagsColumn].enabled);
    cells[SearchEng::OverrideColumn].value = 1;
    // The test writes the cell itself instead of clicking it, so it also sets the modified mark
    // and calls the list's handler by hand.
    cells[SearchEng::OverrideColumn].modified = 1;
    open.list->OnCheckChanged(row, SearchEng::OverrideColumn, cells, 1, false, false);
    EXPECT_TRUE(cells[SearchEng::CreateTagsColumn].enabled);
    EXPECT_EQ(cells[SearchEng::CreateTagsColumn].value, 1) << "values kept";
    // Counted after the edit and before the page is left, so the one extra step expected below
    // comes from leaving the page.
    const int steps = site.UndoCount();
    open.dialog.SelectPageById(20657);
    EXPECT_EQ(site.UndoCount(), steps + 1);
    const WebPageProperties& page = *document.GetSpread(2)->GetPageProperties();
    // The whole value is compared. The page has taken over the site's 0x4, RobotsMeta and Index
    // bits and gained OwnSearchSettings, and an additional bit such as 0x8 would fail the test.
    EXPECT_EQ(page.GetSearchEngineFlags(), Flag::OwnSearchSettings | Flag::RobotsMeta | 0x4 | Flag::Index);
    // The frequency cell was not edited, yet the site's 2 is now stored in the page as well.
    EXPECT_EQ(page.GetSitemapFrequencyOptions(), 2);
    WebSiteManager::ResetRemembered();
}

TEST(WebPageSearchEngListTest, TheSitemapBoxAsksForTheSiteAddressAndCancelUnticksIt)
{
    WebSiteManager::ResetRemembered();
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    // With its own settings and Index, this row lacks just the sitemap for its sitemap cells to be
    // enabled. ModifiedColumn can therefore show below whether the box reached the rows.
    document.GetSpread(1)->GetPageProperties()->SetSearchEngineFlags(Flag::OwnSearchSettings | Flag::Index);
    OpenPage open(site);
    const int row = open.RowOf(document, 1);
    {
        // The scripted answer lives in its own block, so it covers the first click and not the one
        // made later with an address set. Nothing remaining means that the one answer was used up.
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel();
        open.page->GetSitemapBox()->click();
        EXPECT_EQ(dialogs.GetRemaining(), 0) << "the address was asked for";
    }
    EXPECT_FALSE(open.page->GetSitemapBox()->isChecked());
    EXPECT_FALSE(open.list->GetSitemapFlag());
    EXPECT_FALSE(open.list->GetRowCells(row)[SearchEng::ModifiedColumn].enabled);

    // With an address the box passes at once and the rows follow.
    document.SetSiteBaseUrl(CString(u"http://example.com/"));
    // No dialog answer is queued for this click. The address set just above is what lets the box
    // stay ticked.
    open.page->GetSitemapBox()->click();
    EXPECT_TRUE(open.list->GetSitemapFlag());
    EXPECT_TRUE(open.list->GetRowCells(row)[SearchEng::ModifiedColumn].enabled);

    const int steps = site.UndoCount();
    // Remembered so that the page's flags can be shown to be the same after the write, which
    // leaves the site's value as the thing the step changed.
    const int pageFlags = document.GetSpread(1)->GetPageProperties()->GetSearchEngineFlags();
    open.dialog.SelectPageById(20657);
    ASSERT_EQ(site.UndoCount(), steps + 1) << "one step";
    // Masked with 0x8, so the other site flags have no say in this check or in the one after the
    // undo.
    EXPECT_EQ(document.GetKeyValues().m_nWebSearchEngineFlags & 0x8, 0x8);
    EXPECT_EQ(document.GetSpread(1)->GetPageProperties()->GetSearchEngineFlags(), pageFlags) << "no page change";
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    EXPECT_EQ(document.GetKeyValues().m_nWebSearchEngineFlags & 0x8, 0);
    WebSiteManager::ResetRemembered();
}

// The real dialog's groups hold their pages in the tree's order, each
// titled from its caption.
TEST(WebPageSearchEngListTest, ThePageGroupsListTheirPagesInTreeOrder)
{
    WebSiteManager::ResetRemembered();
    SiteManagerSite site;
    WebSiteManager dialog(&site.GetDocument(), nullptr, 0, 0);
    dialog.InitDialog();
    // The loop condition also tests the item, so a group that is not in the tree gives an empty
    // list and a failed comparison instead of a null access.
    const auto children = [&](WebSiteManager::GroupItem group) {
        QStringList texts;
        QTreeWidgetItem* item = dialog.GetGroupItem(group);
        for (int i = 0; item && i < item->childCount(); ++i)
            texts << item->child(i)->text(0);
        return texts;
    };
    // Comparing whole lists checks the titles, their order and their number together.
    EXPECT_EQ(children(WebSiteManager::PagePropertiesGroup),
              (QStringList{"Name", "Redirect", "Transition", "Background", "Sound", "Search", "Search Engine",
                           "Security"}));
    EXPECT_EQ(children(WebSiteManager::MasterPagePropertiesGroup), (QStringList{"Background", "Transition"}));
    WebSiteManager::ResetRemembered();
}
