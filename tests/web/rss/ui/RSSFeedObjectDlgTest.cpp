/*
 * Checks the dialog that ties a feed button to one of the site's feeds and, for a podcast, to a
 * reader agent. The button's stored hash decides the row selected at the start; after that the
 * kind of the selected feed decides whether the agent counts. The dialog reports the choice
 * through its GetChosen methods. OnManager opens the feed manager from within the dialog, so a
 * script for the manager must be queued before that call and one for the dialog itself before
 * DoModal.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include <memory>

#include "document/DornelDoc.h"
#include "document/web/CRSSFeeds.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "model/links/RSSFeedType.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "web/objects/RSSFeedObject.h"
#include "web/rss/ui/RSSFeedManagerDlg.h"
#include "web/rss/ui/RSSFeedObjectDlg.h"

namespace
{
// Appends a feed with one typed and titled channel. The order of the calls is the order of the
// rows in the dialog's list.
void AddFeed(DornelDoc& document, const char16_t* hash, const char16_t* title, int type)
{
    auto feed = std::make_unique<RSSFeed>(CString(hash));
    feed->GetChannel(0)->SetType(type);
    feed->GetChannel(0)->SetTitle(CString(title));
    document.GetRSSFeeds()->AddFeed(std::move(feed));
}

// Starts from a podcast button, whose agent is shown and enabled, then switches to the plain feed
// to see the agent dropped.
TEST(RSSFeedObjectDlgTest, TheAgentCountsOnlyForAPodcast)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    AddFeed(document, u"news", u"News", RSSFeedPlain);
    AddFeed(document, u"talk", u"Talk", PodCast);
    RSSFeedObject button;
    button.SetFeedData(CString(u"talk"), RSSFeedObject::PodCast, 3);

    RSSFeedObjectDlg dialog(&document, &button);
    ASSERT_TRUE(dialog.InitDialog());
    QListWidget& feeds = *dialog.GetFeedList();
    QComboBox& agent = *dialog.GetAgentCombo();
    ASSERT_EQ(2, feeds.count());
    EXPECT_EQ(QStringLiteral("News"), feeds.item(0)->text());
    // Row 1 is "talk", found by the button's hash; a list that simply started at the top would be
    // at row 0.
    EXPECT_EQ(1, feeds.currentRow());
    ASSERT_EQ(4, agent.count());
    EXPECT_EQ(QStringLiteral("RSS Standard"), agent.itemText(0));
    EXPECT_EQ(QStringLiteral("Google Reader"), agent.itemText(1));
    EXPECT_EQ(QStringLiteral("My Yahoo!"), agent.itemText(2));
    EXPECT_EQ(QStringLiteral("iTunes"), agent.itemText(3));
    EXPECT_EQ(3, agent.currentIndex());
    EXPECT_TRUE(agent.isEnabled());

    // A plain feed greys the agent out and stores 0 whatever it shows.
    feeds.setCurrentRow(0);
    EXPECT_FALSE(agent.isEnabled());
    ScriptedDialogs script;
    script.AnswerOK();
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(CString(u"news"), dialog.GetChosenFeedHash());
    // The type is that of the feed now selected, not the podcast type the button came with.
    EXPECT_EQ(int(RSSFeedPlain), dialog.GetChosenFeedType());
    EXPECT_EQ(0, dialog.GetChosenPodcastAgent());
}

// The hash "gone" matches no feed, so no row is selected and OK stays disabled. The button's agent
// 2 is not carried over either: without a chosen podcast the agent is 0.
TEST(RSSFeedObjectDlgTest, AButtonOfADeletedFeedStartsWithNothingChosen)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    AddFeed(document, u"news", u"News", RSSFeedPlain);
    RSSFeedObject button;
    button.SetFeedData(CString(u"gone"), RSSFeedObject::PodCast, 2);
    RSSFeedObjectDlg dialog(&document, &button);
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_EQ(-1, dialog.GetFeedList()->currentRow());
    EXPECT_FALSE(dialog.GetOkButton()->isEnabled());
    EXPECT_TRUE(dialog.GetChosenFeedHash().IsEmpty());
    EXPECT_EQ(0, dialog.GetChosenPodcastAgent());
}

// A podcast made in the manager opened from the dialog is chosen at once;
// the new feed is an undo step of its own.
TEST(RSSFeedObjectDlgTest, APodcastMadeInTheManagerIsChosen)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    const std::string before = DocumentDump::DumpDocument(document);
    // A null button stands for one that has no settings yet, so there is no hash to look up.
    RSSFeedObjectDlg dialog(&document, nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_EQ(0, dialog.GetFeedList()->count());

    ScriptedDialogs script;
    // This answer goes to the manager opened by OnManager. The dialog's own answer is queued
    // further down, after the agent has been picked.
    script.AnswerOK([](QWidget& window) { static_cast<RSSFeedManagerDlg&>(window).OnAddPodcast(); });
    dialog.OnManager();
    ASSERT_EQ(1, document.GetRSSFeeds()->GetFeedCount());
    ASSERT_EQ(1, dialog.GetFeedList()->count());
    // The new podcast is the selected row without a click, which also enables the agent list.
    EXPECT_EQ(0, dialog.GetFeedList()->currentRow());
    EXPECT_TRUE(dialog.GetAgentCombo()->isEnabled());
    dialog.GetAgentCombo()->setCurrentIndex(1);
    script.AnswerOK();
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(document.GetRSSFeeds()->GetFeed(0)->GetHash(), dialog.GetChosenFeedHash());
    EXPECT_EQ(int(PodCast), dialog.GetChosenFeedType());
    EXPECT_EQ(1, dialog.GetChosenPodcastAgent());
    // One undo brings back the first dump, so the manager's change is a single step and the
    // dialog's OK has put no further step on top of it.
    document.GetCmdStack()->Undo();
    EXPECT_EQ(before, DocumentDump::DumpDocument(document));
}

// With no feeds on the site and none made in the manager there is nothing to choose, so the dialog
// ends itself with IDCANCEL. OnManager is called without a modal run, so the result is read
// through IsEnded and GetEndResult.
TEST(RSSFeedObjectDlgTest, CancellingTheManagerOfASiteWithoutFeedsCancelsTheDialog)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    RSSFeedObjectDlg dialog(&document, nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    ScriptedDialogs script;
    script.AnswerCancel();
    dialog.OnManager();
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_EQ(IDCANCEL, dialog.GetEndResult());
    EXPECT_EQ(0, document.GetRSSFeeds()->GetFeedCount());
}
} // namespace
