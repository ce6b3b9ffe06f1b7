// The Security page: unticking protection keeps the page's user list, the
// footer protects the ticked pages, and the change is the page's one step.
#include <gtest/gtest.h>

#include <QApplication>

#include <vector>

#include "SiteManagerSite.h"
#include "model/Spread.h"
#include "model/webinfo/WebPageProperties.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerSecurity.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerSecurityListCtrl.h"
#include "web/sitemanager/ui/WebSiteManager.h"

using Security = WebPageManagerSecurityListCtrl;

// Clears the protect tick of a page that has a user list and follows the list's name from the cell
// to the stored attributes. Name and hash must survive although protection is now off.
TEST(WebPageSecurityListTest, UnprotectingAPageKeepsItsUserListAsOneStep)
{
    WebSiteManager::ResetRemembered();
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    // Set before the dialog is opened, so that the row is built from a page that is already
    // protected. The name given here is what the user list column shows, while an unprotected page
    // shows "None".
    document.GetSpread(1)->GetPageProperties()->SetSecurityAttributes(
        SpreadSecurityAttributes(true, CString(u"Members"), CString(u"h4sh"), QByteArray("key")));
    WebSiteManager dialog(&document, nullptr, 0, 0);
    dialog.InitDialog();
    dialog.show();
    dialog.SelectPageById(WebPageManagerSecurity::kTemplateId);
    QApplication::processEvents();
    ASSERT_EQ(dialog.GetCurrentPage()->GetID(), WebPageManagerSecurity::kTemplateId);
    // The cast is unchecked. The assertion on the page's ID just before it makes sure that the
    // Security page is the current one.
    Security& list = *static_cast<WebPageManagerSecurity*>(dialog.GetCurrentPage())->GetSecurityList();
    int home = -1;
    int about = -1;
    for (int row = 0; row < list.GetRowCount(false); ++row) {
        const int index = document.GetSpreadIndex(list.GetRowSpread(row), false);
        if (index == 0)
            home = row;
        if (index == 1)
            about = row;
    }
    ASSERT_GE(home, 0);
    ASSERT_GE(about, 0);
    EXPECT_EQ(list.GetItemText(home, Security::UserListColumn).ToQString(), u"None");
    EXPECT_EQ(list.GetItemText(about, Security::UserListColumn).ToQString(), u"Members");
    EXPECT_EQ(list.GetRowCells(about)[Security::ProtectColumn].value, 1);
    // Choosing a list waits for the access-control dialog: the cell is
    // greyed on every row.
    EXPECT_FALSE(list.GetRowCells(about)[Security::UserListColumn].enabled);

    CellState* cells = list.GetRowCells(about);
    cells[Security::ProtectColumn].value = 0;
    cells[Security::ProtectColumn].modified = 1;
    // The cell was changed directly and not by a click, so the handler is called by hand. The name
    // is read again afterwards because the handler could have altered the row's other cells.
    list.OnCheckChanged(about, Security::ProtectColumn, cells, 0, false, true);
    EXPECT_EQ(list.GetItemText(about, Security::UserListColumn).ToQString(), u"Members") << "and keeps its name";
    // The count is taken after the tick has changed, so the one added step belongs to leaving the
    // page, which is when the row is written.
    const int steps = site.UndoCount();
    dialog.SelectPageById(20657);
    EXPECT_EQ(site.UndoCount(), steps + 1);
    // Read after the page change, so these are the values stored in the document and not those in
    // the list's cells.
    const SpreadSecurityAttributes& stored =
        document.GetSpread(1)->GetPageProperties()->GetSecurityAttributes();
    EXPECT_FALSE(stored.IsProtected());
    EXPECT_EQ(stored.GetName().ToQString(), u"Members");
    EXPECT_EQ(stored.GetHash().ToQString(), u"h4sh");
    WebSiteManager::ResetRemembered();
}

// The footer's box protects every ticked page and no other, in one step.
TEST(WebPageSecurityListTest, TheFooterProtectsTheTickedPagesOnly)
{
    WebSiteManager::ResetRemembered();
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    WebSiteManager dialog(&document, nullptr, 0, 0);
    dialog.InitDialog();
    dialog.show();
    dialog.SelectPageById(WebPageManagerSecurity::kTemplateId);
    QApplication::processEvents();
    Security& list = *static_cast<WebPageManagerSecurity*>(dialog.GetCurrentPage())->GetSecurityList();
    std::vector<int> ticked;
    for (int row = 0; row < list.GetRowCount(false); ++row) {
        const int index = document.GetSpreadIndex(list.GetRowSpread(row), false);
        // Column 0 holds the row's tick. It is written for every row, as 1 for spreads 1 and 2 and
        // as 0 for the others, so no tick from elsewhere can take part.
        list.GetRowCells(row)[0].value = index == 1 || index == 2;
        if (index == 1 || index == 2)
            ticked.push_back(index);
    }
    // Makes sure that both pages have a row. Without this a missing row would leave fewer pages to
    // protect, and the cell checks below could still pass.
    ASSERT_EQ(ticked.size(), 2u);
    // The call names a column and a value but no row, so the list has to find the rows to change
    // from their ticks.
    list.OnCheckChangeMsg(Security::ProtectColumn, 1);
    for (int row = 0; row < list.GetRowCount(false); ++row) {
        const int index = document.GetSpreadIndex(list.GetRowSpread(row), false);
        // The expected value is a truth value compared with the cell's number: 1 for spreads 1 and
        // 2, and 0 for the rest, such as spread 0.
        EXPECT_EQ(list.GetRowCells(row)[Security::ProtectColumn].value, index == 1 || index == 2) << index;
    }
    const int steps = site.UndoCount();
    dialog.SelectPageById(20657);
    EXPECT_EQ(site.UndoCount(), steps + 1) << "one step for the page";
    // Goes through all spreads of the document and not through the rows, so a page protected by
    // mistake is found even if it is not in the list.
    for (int index = 0; index < document.GetSpreadCount(); ++index)
        EXPECT_EQ(document.GetSpread(index)->GetPageProperties()->GetSecurityAttributes().IsProtected(),
                  index == 1 || index == 2)
            << index;
    WebSiteManager::ResetRemembered();
}
