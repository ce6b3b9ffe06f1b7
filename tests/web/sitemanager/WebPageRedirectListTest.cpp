// The Redirect page: the delay's clamps, pages with and without a redirect,
// and a changed delay written as the page's one step.
#include <gtest/gtest.h>

#include <QApplication>

#include "SiteManagerSite.h"
#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "model/webinfo/WebPageProperties.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerRedirect.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerRedirectListCtrl.h"
#include "web/sitemanager/ui/WebSiteManager.h"

namespace {

using Redirects = WebPageManagerRedirectListCtrl;

} // namespace

// Accepted delays end up between 1 and 10000: "-5" becomes 1 and "20000" becomes 10000, while "15"
// stays. Zero is refused and not raised to 1, although a negative number is.
TEST(WebPageRedirectListTest, TypedDelaysAreClampedAndEmptyOrZeroRefused)
{
    const struct
    {
        const char16_t* typed;
        bool accepted;
        int delay;
        const char16_t* shown;
    } cases[] = {
        {u"-5", true, 1, u"1"},     {u"20000", true, 10000, u"10000"},
        {u"15", true, 15, u"15"},   {u"10000", true, 10000, u"10000"},
        {u"0", false, 0, u"0"},     {u"", false, 0, u""},
        {u"abc", false, 0, u"abc"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, because ClampDelay rewrites the text it is given.
        CString text(c.typed);
        int delay = 0;
        EXPECT_EQ(Redirects::ClampDelay(text, delay), c.accepted)
            << QString::fromUtf16(c.typed).toStdString();
        // For refused entries the result alone counts; their delay and shown fields are not
        // compared.
        if (c.accepted) {
            EXPECT_EQ(delay, c.delay);
            EXPECT_EQ(text.ToQString(), QString::fromUtf16(c.shown));
        }
    }
}

// Gives the second spread a redirect with a delay of 5 and leaves Home without one, then changes
// the delay and moves to another manager page. It has no fixture, so it clears the remembered
// state itself at both ends.
TEST(WebPageRedirectListTest, PagesShowTheirRedirectAndAChangedDelayIsThePagesStep)
{
    WebSiteManager::ResetRemembered();
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    auto* link = new Hyperlink;
    link->SetURL(CString(u"http://example.com/new"));
    document.GetSpread(1)->GetPageProperties()->SetRedirect(link, 5, false);
    WebSiteManager dialog(&document, nullptr, 0, 2);
    dialog.InitDialog();
    dialog.show();
    QApplication::processEvents();
    // Makes sure that page type 2 opened the Redirect page before the unchecked cast below relies
    // on it.
    ASSERT_EQ(dialog.GetCurrentPage()->GetID(), WebPageManagerRedirect::kTemplateId);
    Redirects& list = *static_cast<WebPageManagerRedirect*>(dialog.GetCurrentPage())->GetRedirectList();
    int home = -1;
    int about = -1;
    for (int row = 0; row < list.GetRowCount(false); ++row) {
        // Rows are matched by spread index, since their order in the list is not that of the
        // spreads.
        const int index = document.GetSpreadIndex(list.GetRowSpread(row), false);
        if (index == 0)
            home = row;
        if (index == 1)
            about = row;
    }
    ASSERT_GE(home, 0);
    ASSERT_GE(about, 0);
    EXPECT_EQ(list.GetItemText(home, Redirects::LinkColumn).ToQString(), u"No Hyperlink");
    // A page without a redirect still shows a delay, 10, but in a disabled cell.
    EXPECT_EQ(list.GetItemText(home, Redirects::DelayColumn).ToQString(), u"10");
    EXPECT_FALSE(list.GetRowCells(home)[Redirects::DelayColumn].enabled) << "greyed without a link";
    EXPECT_TRUE(list.GetItemText(about, Redirects::LinkColumn).ToQString().contains(u"example.com"));
    EXPECT_EQ(list.GetItemText(about, Redirects::DelayColumn).ToQString(), u"5");
    EXPECT_TRUE(list.GetRowCells(about)[Redirects::DelayColumn].enabled);

    // Sets the value and the modified flag directly in place of typing, so both are needed to
    // stand for a finished edit.
    list.GetRedirectData(about)->delay = 30;
    list.GetRowCells(about)[Redirects::DelayColumn].modified = 1;
    const int steps = site.UndoCount();
    // Leaving the page is what writes the edit; the dialog stays open.
    dialog.SelectPageById(20657);
    EXPECT_EQ(site.UndoCount(), steps + 1);
    EXPECT_EQ(document.GetSpread(1)->GetPageProperties()->GetRedirectInterval(), 30);
    // Changing the delay must leave the redirect's link and its address as they were.
    ASSERT_TRUE(document.GetSpread(1)->GetPageProperties()->GetRedirectLink());
    EXPECT_EQ(document.GetSpread(1)->GetPageProperties()->GetRedirectLink()->GetURL().ToQString(),
              u"http://example.com/new");
    WebSiteManager::ResetRemembered();
}
