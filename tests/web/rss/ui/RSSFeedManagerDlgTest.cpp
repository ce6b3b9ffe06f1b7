/*
 * Exercises the feed manager on a document with one plain feed and one podcast. The dialog edits
 * its own copy of the feeds: a node chosen in the tree fills the row list, and edits to a row go
 * into the copy and, for a title, into the tree. The document changes when TakeFeeds hands the
 * copy to an RSSFeedsCmd inside a transaction, so the tests compare copy and document separately.
 * Message boxes and nested dialogs get their answers from scripts, which must be queued before the
 * call that opens them.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <QDateEdit>
#include <QTreeWidget>

#include <memory>
#include <string>
#include <vector>

#include "commands/CmdTransaction.h"
#include "commands/web/RSSFeedsCmd.h"
#include "document/DornelDoc.h"
#include "document/web/CRSSFeeds.h"
#include "model/Hyperlink.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "model/links/RSSFeedType.h"
#include "model/links/RSSItem.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "ui/controls/EditableListCtrl.h"
#include "ui/controls/EditableListCtrlItemBasic.h"
#include "ui/controls/EditableListCtrlItemList.h"
#include "web/rss/ui/RSSDateDlg.h"
#include "web/rss/ui/RSSDurationDlg.h"
#include "web/rss/ui/RSSEnclosureDlg.h"
#include "web/rss/ui/RSSFeedManagerDlg.h"

namespace
{
using DocumentDump::DumpDocument;

// Puts a feed with one typed and titled channel at the end of the document's list. The returned
// pointer is borrowed, as the feed has been moved into the document.
RSSFeed* AddFeed(DornelDoc& document, const char16_t* hash, const char16_t* title, int type, const char16_t* file)
{
    auto feed = std::make_unique<RSSFeed>(CString(hash));
    feed->GetChannel(0)->SetType(type);
    feed->GetChannel(0)->SetTitle(CString(title));
    feed->GetOutputFile().SetExplicitName(CString(file));
    // Taken before the move, which leaves the unique_ptr empty.
    RSSFeed* added = feed.get();
    document.GetRSSFeeds()->AddFeed(std::move(feed));
    return added;
}

// Appends to channel 0 and returns the item so that the caller can fill in more fields. The
// channel keeps the raw pointer, so the caller must not delete it.
RSSItem* AddItem(RSSFeed& feed, const char16_t* title)
{
    auto* item = new RSSItem;
    item->SetTitle(CString(title));
    feed.GetChannel(0)->AddItem(item);
    return item;
}

// Collects the labels in row order, so one comparison checks the wording, the order and the number
// of rows.
std::vector<std::string> Labels(EditableListCtrl& list)
{
    std::vector<std::string> labels;
    for (int row = 0; row < list.GetItemCount(); ++row)
        labels.push_back(list.GetItem(row)->GetLabel().ToQString().toStdString());
    return labels;
}

// A row whose cell is of another class gives "?", so a wrong row shows up as a failed comparison
// and not as a null access.
std::string ValueAt(EditableListCtrl& list, int row)
{
    auto* cell = dynamic_cast<EditableListCtrlItemBasic*>(list.GetItem(row));
    return cell ? cell->GetValue().ToQString().toStdString() : std::string("?");
}

// Flattens the two levels of the tree into one list. Two blanks in front mark an item, so "
// First" after "News" reads as an article of that feed.
std::vector<std::string> NodeTexts(QTreeWidget& tree)
{
    std::vector<std::string> texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
    {
        QTreeWidgetItem* feed = tree.topLevelItem(i);
        texts.push_back(feed->text(0).toStdString());
        for (int j = 0; j < feed->childCount(); ++j)
            texts.push_back("  " + feed->child(j)->text(0).toStdString());
    }
    return texts;
}

// Fills the document before each test: feed 0 is the plain "news" with two articles, feed 1 the
// podcast "talk" with one episode. The tests address feeds, tree nodes and items by these
// positions, so a change of order here breaks them.
class RSSFeedManagerDlgTest : public ::testing::Test
{
protected:
    RSSFeedManagerDlgTest()
    {
        DornelDoc& document = m_Fixture.GetDocument();
        m_pNews = AddFeed(document, u"news", u"News", RSSFeedPlain, u"rss_1.xml");
        AddItem(*m_pNews, u"First")->SetCategory(CString(u"Town"));
        m_pNews->GetChannel(0)->GetItem(0)->SetAuthorEmail(CString(u"ed@example.org"));
        AddItem(*m_pNews, u"Second");
        // Category and e-mail differ from those of the first article, so a test can tell which of
        // the two a new article copied.
        m_pNews->GetChannel(0)->GetItem(1)->SetCategory(CString(u"Sport"));
        m_pNews->GetChannel(0)->GetItem(1)->SetAuthorEmail(CString(u"sam@example.org"));
        // A plain article does not pass its summary on; the text is here so that a wrongly copied
        // one would be noticed.
        m_pNews->GetChannel(0)->GetItem(1)->SetSummary(CString(u"kept to itself"));
        m_pTalk = AddFeed(document, u"talk", u"Talk", PodCast, u"rss_2.xml");
        RSSItem* episode = AddItem(*m_pTalk, u"Pilot");
        // This and the fields below are filled because a new episode is expected to inherit them.
        episode->SetExplicit(1);
        episode->SetAuthorName(CString(u"Ann"));
        episode->SetKeywords(CString(u"talk, radio"));
        episode->SetSummary(CString(u"The first"));
        episode->SetCategory(CString(u"Chat"));
    }

    DornelDoc& Document() { return m_Fixture.GetDocument(); }

    // Returns a dialog that is initialised but not yet modal, so tests can call its handlers
    // directly. The hash names the feed to select. EXPECT is used because the ASSERT macros of
    // GoogleTest need a function that returns void.
    std::unique_ptr<RSSFeedManagerDlg> Open(const CString& select = CString())
    {
        auto dialog = std::make_unique<RSSFeedManagerDlg>(&Document(), select);
        EXPECT_TRUE(dialog->InitDialog());
        return dialog;
    }

    DocumentFixture m_Fixture;
    // Both pointers are borrowed and lead to the document's feeds, not to the dialog's copy, so
    // edits made in the dialog do not show through them.
    RSSFeed* m_pNews = nullptr;
    RSSFeed* m_pTalk = nullptr;
};

// The kind of the feed and the level of the node together choose the rows: 8 for a plain feed, 6
// for its article, 15 for a podcast, 12 for its episode. The text of the add button follows the
// kind of feed as well.
TEST_F(RSSFeedManagerDlgTest, RowsFollowTheKindOfTheFeedAndOfTheNode)
{
    auto dialog = Open(CString(u"news"));
    QTreeWidget& tree = *dialog->GetTree();
    EditableListCtrl& list = *dialog->GetList();
    EXPECT_EQ((std::vector<std::string>{"News", "  First", "  Second", "Talk", "  Pilot"}), NodeTexts(tree));
    // The hash given to Open selects the node of the feed itself, not its first article.
    EXPECT_EQ(tree.topLevelItem(0), tree.currentItem());
    EXPECT_EQ((std::vector<std::string>{"Title", "File", "Description", "URL", "Language Code", "Category",
                                        "WebMaster Email", "Copyright"}),
              Labels(list));
    EXPECT_EQ("News", ValueAt(list, 0));
    EXPECT_EQ("rss_1.xml", ValueAt(list, 1));
    EXPECT_EQ("rss_1.xml", dialog->GetFeedAddress()->text().toStdString());

    tree.setCurrentItem(tree.topLevelItem(0)->child(0));
    EXPECT_EQ((std::vector<std::string>{"Item Title", "Description", "Link to article", "Publication Date", "Category",
                                        "Author E-mail"}),
              Labels(list));
    EXPECT_EQ("Add Article", static_cast<QPushButton*>(dialog->GetButton(RSSFeedManagerDlg::IDC_ADD_ITEM))
                                 ->text()
                                 .toStdString());

    tree.setCurrentItem(tree.topLevelItem(1));
    EXPECT_EQ(15, list.GetItemCount());
    // The test of edits reaches this row by its number, 8, so a row inserted above it would break
    // that test too.
    EXPECT_EQ("ITunes Category", Labels(list).at(8));
    tree.setCurrentItem(tree.topLevelItem(1)->child(0));
    EXPECT_EQ((std::vector<std::string>{"Item Title", "Description", "Media file", "Duration", "Publication Date",
                                        "Explicit", "Category", "Blocked", "Author E-mail", "Author Name", "Keywords",
                                        "Summary"}),
              Labels(list));
    EXPECT_EQ("Add Episode", static_cast<QPushButton*>(dialog->GetButton(RSSFeedManagerDlg::IDC_ADD_ITEM))
                                 ->text()
                                 .toStdString());
}

// rss_1.xml and rss_2.xml are taken, so the next two feeds get 3 and 4. The second name comes out
// right only if the feed added just before, which exists in the copy alone, is counted as well.
TEST_F(RSSFeedManagerDlgTest, NewFeedsTakeTheNextFreeFileNamesAndNewItemsFollowTheLastOne)
{
    auto dialog = Open();
    dialog->OnAddFeed();
    dialog->OnAddPodcast();
    CRSSFeeds& feeds = *dialog->GetFeeds();
    ASSERT_EQ(4, feeds.GetFeedCount());
    EXPECT_EQ(CString(u"rss_3.xml"), feeds.GetFeed(2)->GetOutputFile().GetStoredPathName());
    EXPECT_EQ(CString(u"rss_4.xml"), feeds.GetFeed(3)->GetOutputFile().GetStoredPathName());
    EXPECT_EQ(CString(u"New PodCast"), feeds.GetFeed(3)->GetChannel(0)->GetTitle());
    // Feeds are selected and remembered by hash, so two made one after the other must not share
    // one.
    EXPECT_NE(feeds.GetFeed(2)->GetHash(), feeds.GetFeed(3)->GetHash());

    // An article takes the last article's category and author e-mail only.
    QTreeWidget& tree = *dialog->GetTree();
    // The first article is selected on purpose: the new one must still take its defaults from the
    // last, "Sport" and not "Town".
    tree.setCurrentItem(tree.topLevelItem(0)->child(0));
    dialog->OnAddItem();
    const RSSChannel& news = *feeds.GetFeed(0)->GetChannel(0);
    ASSERT_EQ(3, news.GetItemCount());
    const RSSItem& article = *news.GetItem(2);
    EXPECT_EQ(CString(u"New Article"), article.GetTitle());
    EXPECT_EQ(CString(u"Sport"), article.GetCategory());
    EXPECT_EQ(CString(u"sam@example.org"), article.GetAuthorEmail());
    EXPECT_TRUE(article.GetSummary().IsEmpty());
    // The new node becomes the current one, so the rows are ready for editing it.
    EXPECT_EQ(tree.topLevelItem(0)->child(2), tree.currentItem());

    // An episode also takes explicit, author name, keywords and summary.
    dialog->AddItemTo(tree.topLevelItem(1));
    // AddItemTo is given the podcast's node while an article of the other feed is current, so the
    // target is the node passed in and not the selection.
    const RSSItem& episode = *feeds.GetFeed(1)->GetChannel(0)->GetItem(1);
    EXPECT_EQ(CString(u"New Episode"), episode.GetTitle());
    EXPECT_EQ(1, episode.GetExplicit());
    EXPECT_EQ(CString(u"Ann"), episode.GetAuthorName());
    EXPECT_EQ(CString(u"talk, radio"), episode.GetKeywords());
    EXPECT_EQ(CString(u"The first"), episode.GetSummary());
    EXPECT_EQ(CString(u"Chat"), episode.GetCategory());
}

// A feed node cannot move, the first item can go down only and the last one up only. The buttons
// have to be set anew after each move, not just after a new selection.
TEST_F(RSSFeedManagerDlgTest, ItemsMoveWithinTheirFeedAndTheButtonsFollow)
{
    auto dialog = Open();
    QTreeWidget& tree = *dialog->GetTree();
    QWidget* up = dialog->GetButton(RSSFeedManagerDlg::IDC_MOVE_UP);
    QWidget* down = dialog->GetButton(RSSFeedManagerDlg::IDC_MOVE_DOWN);
    tree.setCurrentItem(tree.topLevelItem(0));
    EXPECT_FALSE(up->isEnabled());
    EXPECT_FALSE(down->isEnabled());
    tree.setCurrentItem(tree.topLevelItem(0)->child(0));
    EXPECT_FALSE(up->isEnabled());
    EXPECT_TRUE(down->isEnabled());

    dialog->OnMoveDown();
    // The reference leads into the dialog's copy and is used again after OnMoveUp; moves reorder
    // the items within this same channel.
    const RSSChannel& news = *dialog->GetFeeds()->GetFeed(0)->GetChannel(0);
    EXPECT_EQ(CString(u"Second"), news.GetItem(0)->GetTitle());
    EXPECT_EQ(CString(u"First"), news.GetItem(1)->GetTitle());
    EXPECT_EQ((std::vector<std::string>{"News", "  Second", "  First", "Talk", "  Pilot"}), NodeTexts(tree));
    // The selection follows the moved item to its new place. It is now the last of two, so the two
    // buttons swap their states.
    EXPECT_EQ(tree.topLevelItem(0)->child(1), tree.currentItem());
    EXPECT_TRUE(up->isEnabled());
    EXPECT_FALSE(down->isEnabled());
    // The rows still show the moved item.
    EXPECT_EQ("First", ValueAt(*dialog->GetList(), 0));

    dialog->OnMoveUp();
    EXPECT_EQ(CString(u"First"), news.GetItem(0)->GetTitle());
    EXPECT_EQ(tree.topLevelItem(0)->child(0), tree.currentItem());
    // A podcast of one episode moves nothing.
    tree.setCurrentItem(tree.topLevelItem(1)->child(0));
    EXPECT_FALSE(up->isEnabled());
    EXPECT_FALSE(down->isEnabled());
}

// An item and a feed ask with different messages, 5161 and 5163. The answers are used up in the
// order queued: Cancel keeps the episode, the first OK removes it, the second removes the whole
// news feed.
TEST_F(RSSFeedManagerDlgTest, DeletingAsksByKindAndCancelKeepsEverything)
{
    auto dialog = Open();
    QTreeWidget& tree = *dialog->GetTree();
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDCANCEL);
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    tree.setCurrentItem(tree.topLevelItem(1)->child(0));
    dialog->OnDelete();
    EXPECT_EQ(1, dialog->GetFeeds()->GetFeed(1)->GetChannel(0)->GetItemCount());
    dialog->OnDelete();
    EXPECT_EQ(0, dialog->GetFeeds()->GetFeed(1)->GetChannel(0)->GetItemCount());
    // DeleteNode takes the node to delete, so the feed need not be selected first.
    dialog->DeleteNode(tree.topLevelItem(0));
    EXPECT_EQ((std::vector<UINT>{5161, 5161, 5163}), boxes.GetShownIds());
    ASSERT_EQ(1, dialog->GetFeeds()->GetFeedCount());
    // With "news" gone, "talk" moves from position 1 to 0 in the copy.
    EXPECT_EQ(CString(u"talk"), dialog->GetFeeds()->GetFeed(0)->GetHash());
    EXPECT_EQ((std::vector<std::string>{"Talk"}), NodeTexts(tree));
    // The document's own feeds are untouched.
    EXPECT_EQ(2, Document().GetRSSFeeds()->GetFeedCount());
}

// Follows edits from the rows to the copy and from there into the document. The dump taken first
// is the state that undo must bring back.
TEST_F(RSSFeedManagerDlgTest, EditsGoIntoTheCopyAndTheTreeAndOKIsOneUndoStep)
{
    const std::string before = DumpDocument(Document());
    auto dialog = Open(CString(u"talk"));
    EditableListCtrl& list = *dialog->GetList();
    QTreeWidget& tree = *dialog->GetTree();
    list.GetItem(0)->SetValue(0, CString(u"Talk & more"));
    EXPECT_EQ("Talk & more", tree.topLevelItem(1)->text(0).toStdString());
    // The tree already shows the new title while the document still has the old one: until the
    // command runs, edits stay in the copy.
    EXPECT_EQ(CString(u"Talk"), Document().GetRSSFeeds()->GetFeed(1)->GetChannel(0)->GetTitle());

    // The iTunes category back to its empty entry stores none.
    dialog->GetFeeds()->GetFeed(1)->GetChannel(0)->SetITunesCategory(12);
    // The category was set behind the list's back, so the node is left and chosen again to make
    // the rows read it. The same is done for the duration below.
    tree.setCurrentItem(tree.topLevelItem(1)->child(0));
    tree.setCurrentItem(tree.topLevelItem(1));
    EXPECT_FALSE(ValueAt(list, 8).empty());
    auto* category = dynamic_cast<EditableListCtrlItemList*>(list.GetItem(8));
    ASSERT_NE(nullptr, category);
    category->OnListSelect(8, 0, 0, CString());
    // 0 stands for no category; the 12 set above must not survive the choice of the empty entry.
    EXPECT_EQ(0, dialog->GetFeeds()->GetFeed(1)->GetChannel(0)->GetITunesCategory());

    // A duration of a day and two hours shows within the day.
    tree.setCurrentItem(tree.topLevelItem(1)->child(0));
    // One day and two hours are 26 hours, of which the cell shows the 2 left after the full day:
    // "02:00:00".
    dialog->GetFeeds()->GetFeed(1)->GetChannel(0)->GetItem(0)->SetDuration(COleDateTimeSpan(1, 2, 0, 0));
    tree.setCurrentItem(tree.topLevelItem(1));
    tree.setCurrentItem(tree.topLevelItem(1)->child(0));
    EXPECT_EQ("02:00:00", ValueAt(list, 3));

    // Enter in the tree neither closes the dialog nor changes anything.
    tree.setFocus();
    // If the key got through to a default button, the dialog would end here, before the OK
    // scripted below.
    QTest::keyClick(&tree, Qt::Key_Return);
    EXPECT_FALSE(dialog->IsEnded());

    ScriptedDialogs script;
    script.AnswerOK();
    ASSERT_EQ(IDOK, dialog->DoModal());
    EXPECT_EQ(CString(u"talk"), dialog->GetSelectedFeedHash());
    {
        CmdTransaction transaction(&Document(), CString());
        // TakeFeeds passes the edited copy to the command, so the dialog's feeds are not to be
        // used after this. The braces end the transaction before the document is read and dumped.
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new RSSFeedsCmd(Document(), dialog->TakeFeeds())));
    }
    EXPECT_EQ(CString(u"Talk & more"), Document().GetRSSFeeds()->GetFeed(1)->GetChannel(0)->GetTitle());
    const std::string after = DumpDocument(Document());
    // Without this check the undo test below would pass even if the command had changed nothing.
    EXPECT_NE(before, after);
    DocumentDump::ExpectUndoRedo(Document(), before, after);
}

// Adds a feed and renames another, then cancels. No command is run with the copy, and comparing
// whole dumps would also reveal a change outside the feeds.
TEST_F(RSSFeedManagerDlgTest, CancelLeavesTheDocumentAsItWas)
{
    const std::string before = DumpDocument(Document());
    auto dialog = Open(CString(u"news"));
    dialog->OnAddPodcast();
    dialog->GetList()->GetItem(0)->SetValue(0, CString(u"Renamed"));
    ScriptedDialogs script;
    script.AnswerCancel();
    EXPECT_EQ(IDCANCEL, dialog->DoModal());
    EXPECT_EQ(before, DumpDocument(Document()));
}

// The cells' own dialogs, answered through the dialog service.
TEST_F(RSSFeedManagerDlgTest, FieldDialogsStoreWhatTheUserEnters)
{
    auto dialog = Open(CString(u"talk"));
    QTreeWidget& tree = *dialog->GetTree();
    EditableListCtrl& list = *dialog->GetList();
    // For an episode, row 2 is the media file, 3 the duration and 4 the publication date; the
    // EditItem calls below use these numbers. One scripted answer is queued for each call.
    tree.setCurrentItem(tree.topLevelItem(1)->child(0));
    RSSItem& episode = *dialog->GetFeeds()->GetFeed(1)->GetChannel(0)->GetItem(0);

    ScriptedDialogs script;
    // 0:45:30 is 45.5 minutes, shown again as typed.
    script.AnswerOK([](QWidget& window) {
        static_cast<RSSDurationDlg&>(window).GetTimePicker()->setTime(QTime(0, 45, 30));
    });
    ASSERT_TRUE(list.EditItem(3));
    // The span counts in days, hence the division by the 1440 minutes of a day. The tolerance of
    // 1e-9 days is less than a tenth of a millisecond.
    EXPECT_NEAR(45.5 / 1440.0, episode.GetDuration().GetTotalDays(), 1e-9);
    EXPECT_EQ("00:45:30", ValueAt(list, 3));

    // A local date is stored as UTC and shown again in local time.
    const QDate day(2026, 7, 1);
    const QTime noon(12, 0, 0);
    // Capturing by reference is fine because the callback runs inside the EditItem call below,
    // while day and noon still exist.
    script.AnswerOK([&](QWidget& window) {
        auto& date = static_cast<RSSDateDlg&>(window);
        date.GetDatePicker()->setDate(day);
        date.GetTimePicker()->setTime(noon);
    });
    ASSERT_TRUE(list.EditItem(4));
    const QDateTime utc = QDateTime(day, noon, Qt::LocalTime).toUTC();
    // The stored date carries no zone, so the expected value is rebuilt from the bare UTC date and
    // time. On a computer two hours ahead of UTC, noon is stored as 10:00.
    EXPECT_EQ(QDateTime(utc.date(), utc.time()), episode.GetPublicationDate().ToQDateTime());
    EXPECT_EQ(QDateTime(day, noon, Qt::LocalTime), RSSDateDlg::ToLocal(episode.GetPublicationDate()));

    // An mp3 address gives its MIME type; letters for a size give 0.
    script.AnswerOK([](QWidget& window) {
        auto& media = static_cast<RSSEnclosureDlg&>(window);
        media.GetUrlRadio()->click();
        media.GetUrlBox()->setCurrentText(QStringLiteral("http://example.org/show/pilot.MP3"));
        media.GetSizeBox()->setText(QStringLiteral("lots"));
        // Switching to the file choice and back must not lose the address that was typed.
        media.GetFileRadio()->click();
        media.GetUrlRadio()->click();
    });
    ASSERT_TRUE(list.EditItem(2));
    ASSERT_NE(nullptr, episode.GetEnclosure());
    EXPECT_EQ(Hyperlink::InternetPage, episode.GetEnclosure()->GetType());
    EXPECT_EQ(CString(u"http://example.org/show/pilot.MP3"), episode.GetEnclosure()->GetURL());
    // The address ends in ".MP3", so the extension has to be matched without regard to case.
    EXPECT_EQ(CString(u"audio/mpeg"), episode.GetEnclosureMimeType());
    EXPECT_EQ(0u, episode.GetEnclosureFileSize());

    // Cancel leaves the value.
    script.AnswerCancel();
    // EditItem returns true after OK and false after Cancel, so a caller can tell whether a value
    // was stored.
    EXPECT_FALSE(list.EditItem(3));
    EXPECT_EQ("00:45:30", ValueAt(list, 3));
}
} // namespace
