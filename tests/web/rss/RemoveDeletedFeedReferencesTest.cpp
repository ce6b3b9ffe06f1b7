/*
 * Tests the clean-up that follows the deletion of an RSS feed: buttons for it and links to it, on
 * objects or in text, go after a single question, and one undo brings back feed and references
 * together. FeedSite builds the document, its Add methods place the references, and
 * DeleteGoneFeedAndCleanUp runs the feed command and the clean-up in one transaction. AnsweringApp
 * has to be created before that call, because it gives the answer and records what was asked. The
 * results are then read back by visiting the whole document, and undo is checked by comparing
 * dumps taken before and after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/CmdTransaction.h"
#include "commands/web/RSSFeedsCmd.h"
#include "document/DornelDoc.h"
#include "document/web/CRSSFeeds.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/links/RSSFeed.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/QuickShape.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/frames/Frame.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/text/CStory.h"
#include "support/document/DocumentDump.h"
#include "web/export/checks/PublishProblemFixes.h"
#include "web/export/visitors/WebSiteErrorHyperlinkVisitor.h"
#include "web/objects/RSSFeedObject.h"
#include "web/rss/RSSFeedObjectVisitor.h"
#include "web/rss/RemoveDeletedFeedReferences.h"

namespace
{
using DocumentDump::DumpDocument;
using DocumentDump::ExpectUndoRedo;

// The prompt id of the clean-up's question. The tests compare it with the full list of ids asked,
// so a second question would fail them too.
constexpr UINT kQuestion = 5246;

// Answers every message box the same and notes which were asked.
class AnsweringApp : public CWinApp
{
public:
    explicit AnsweringApp(int answer) : m_nAnswer(answer) {}
    int DoMessageBox(const CString&, UINT type, UINT promptId) override
    {
        // Both lists grow together, so the same index in each belongs to the same question.
        asked.push_back(promptId);
        types.push_back(type);
        return m_nAnswer;
    }
    std::vector<UINT> asked;
    std::vector<UINT> types;

private:
    int m_nAnswer;
};

// A site of two pages holding the feeds "kept" and "gone".
class FeedSite
{
public:
    FeedSite()
    {
        // The order counts: the model comes first, then its default spreads, and then a second
        // page on the first master. From here on spreads 0 and 1 and master spread 0 can be used
        // by the tests.
        m_Document.SetDocModel(std::make_unique<DocModelMultiple>());
        m_Document.GetDocModel()->CreateDefaultSpreads();
        m_Document.GetDocModel()->InsertPage(-1, nullptr, m_Document.GetMasterSpread(0));
        m_Document.GetRSSFeeds()->AddFeed(std::make_unique<RSSFeed>(CString(u"kept")));
        m_Document.GetRSSFeeds()->AddFeed(std::make_unique<RSSFeed>(CString(u"gone")));
    }

    DornelDoc& Document() { return m_Document; }

    // Objects are handed over as raw pointers and never deleted here; a pointer returned by an Add
    // method is of use only while the object stays in the document.
    void Add(Spread* spread, DrawObject* object) { spread->GetNextLayer()->AddObject(object, true); }

    // A button keeps the feed's name and the agent number apart, while a link holds both in one
    // string. The rectangles used here and for the box and text below do not overlap.
    RSSFeedObject* AddButton(Spread* spread, const char16_t* hash, int agent = 0)
    {
        auto* button = new RSSFeedObject;
        button->SetFeedData(CString(hash), RSSFeedObject::PlainFeed, agent);
        button->FitToRect(CRect(36000, 36000, 60000, 60000), false);
        Add(spread, button);
        return button;
    }

    // The reference is the feed's name, an underscore and the agent number: "gone_1" points at the
    // feed "gone" with agent 1.
    QuickShape* AddLinkedBox(Spread* spread, const char16_t* reference)
    {
        auto* box = new QuickShape;
        box->FitToRect(CRect(100000, 36000, 130000, 60000), false);
        auto* link = new Hyperlink;
        link->SetRSSFeed(CString(reference));
        box->SetHyperlink(link);
        Add(spread, box);
        return box;
    }

    // "Read the news" with its first four glyphs linked to the feed.
    Frame* AddLinkedText(Spread* spread, const char16_t* reference)
    {
        auto* frame = new Frame;
        frame->AttachStoryLayout(m_Document.GetStoryRoot(), nullptr);
        frame->SetSize(CSize(300000, 60000));
        frame->SetTransform(V2DLtTranslate(36000, 200000));
        frame->SetColumnCount(1);
        Add(spread, frame);
        Story::CGlyphAttsDelta glyphs;
        glyphs.Add(Story::GlyphString::FontName, CString(u"Arial"));
        frame->GetStory(0)->SetText(CString(u"Read the news"), Story::CGlyphAtts::GetDefault()->ApplyToCopy(glyphs));
        frame->Compose();
        auto* link = new HyperLinkAttProxy(Story::GlyphHyperLink::LinkText);
        link->SetString(CString(reference));
        // The link gets a transaction of its own, finished when this method returns, so it is not
        // part of the step that the tests undo later.
        CmdTransaction direct(&m_Document, false, CString());
        Story::CStory* story = frame->GetStory(0);
        ApplyTextLink(direct, Story::CLogPos(story, 0, 0), Story::CLogPos(story, 0, 4), link);
        return frame;
    }

    // The manager's OK: the feed "gone" deleted, then the clean-up, as one
    // undo step.
    void DeleteGoneFeedAndCleanUp()
    {
        // Works on a copy, so the document's own list stays as it is until the command puts the
        // new one in place and undo has something to return to.
        auto feeds = std::make_unique<CRSSFeeds>(*m_Document.GetRSSFeeds());
        feeds->RemoveFeed(feeds->FindFeed(CString(u"gone")));
        CmdTransaction transaction(&m_Document, CString(u"Edit RSS Feeds"));
        // The feeds have to change first: the clean-up judges each reference by the feeds the
        // document has left. Using the same transaction for both makes them one undo step.
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new RSSFeedsCmd(m_Document, std::move(feeds))));
        RemoveDeletedFeedReferences(&m_Document, nullptr, transaction);
    }

    // Counts the buttons of all feeds, on masters and inside groups as well, so the tests expect
    // what remains and not what was removed.
    int CountButtons()
    {
        RSSFeedObjectVisitor buttons;
        buttons.VisitDocument(&m_Document);
        return static_cast<int>(buttons.GetButtons().size());
    }

    // The feed links (of objects, then of text) the site still has.
    std::vector<std::string> FeedLinks()
    {
        WebSiteErrorHyperlinkVisitor links(&m_Document, nullptr, false);
        links.Run();
        std::vector<std::string> found;
        for (const auto& data : links.GetObjectLinks())
            if (data.link->GetType() == Hyperlink::RssFeed)
                found.push_back("object " + data.link->GetText().ToQString().toStdString());
        // In text, a feed link is an attribute of type LinkText whose string is the reference,
        // just as AddLinkedText sets it.
        for (const auto& data : links.GetTextLinks())
            if (data->link->GetType() == Story::GlyphHyperLink::LinkText)
                found.push_back("text " + data->link->GetString().ToQString().toStdString());
        return found;
    }

private:
    DornelDoc m_Document;
};

using Links = std::vector<std::string>;

// Masters come before pages, and a button inside a group is found at its group's place. The box on
// the second page links to a feed but is no button, so it is left out.
TEST(RSSFeedObjectVisitorTest, FindsEveryButtonOfPagesMastersAndGroupsInOrder)
{
    FeedSite site;
    DornelDoc& document = site.Document();
    RSSFeedObject* onMaster = site.AddButton(document.GetMasterSpread(0), u"kept");
    RSSFeedObject* first = site.AddButton(document.GetSpread(0), u"kept");
    auto* group = new GroupObject;
    auto* grouped = new RSSFeedObject;
    grouped->SetFeedData(CString(u"gone"), RSSFeedObject::PodCast, 2);
    group->AppendChild(grouped);
    site.Add(document.GetSpread(1), group);
    site.AddLinkedBox(document.GetSpread(1), u"kept_0");

    RSSFeedObjectVisitor buttons;
    buttons.VisitDocument(&document);
    EXPECT_EQ((std::vector<RSSFeedObject*>{onMaster, first, grouped}), buttons.GetButtons());
}

TEST(RemoveDeletedFeedReferencesTest, YesDeletesTheButtonAndOneUndoBringsBackFeedAndButton)
{
    FeedSite site;
    site.AddButton(site.Document().GetSpread(0), u"gone");
    site.AddButton(site.Document().GetSpread(1), u"kept");
    // Taken after the buttons are placed and before the feed is deleted, which makes it the state
    // that one undo must restore.
    const std::string before = DumpDocument(site.Document());

    AnsweringApp app(IDYES);
    site.DeleteGoneFeedAndCleanUp();
    EXPECT_EQ(std::vector<UINT>{kQuestion}, app.asked);
    // at() throws when nothing was asked, where [] would read past the end of the list.
    EXPECT_EQ(UINT(MB_YESNO | MB_ICONQUESTION), app.types.at(0));
    EXPECT_EQ(1, site.CountButtons());
    EXPECT_EQ(1, site.Document().GetRSSFeeds()->GetFeedCount());

    const std::string after = DumpDocument(site.Document());
    ExpectUndoRedo(site.Document(), before, after);
}

TEST(RemoveDeletedFeedReferencesTest, AnsweringNoChangesNothingButTheFeeds)
{
    FeedSite site;
    site.AddButton(site.Document().GetSpread(0), u"gone");
    site.AddLinkedBox(site.Document().GetSpread(0), u"gone_1");
    site.AddLinkedText(site.Document().GetSpread(1), u"gone_2");

    AnsweringApp app(IDNO);
    site.DeleteGoneFeedAndCleanUp();
    EXPECT_EQ(std::vector<UINT>{kQuestion}, app.asked);
    // One button and one feed make 2: the button of the deleted feed is still there, while the
    // feed is gone in spite of the No.
    EXPECT_EQ(2, site.CountButtons() + site.Document().GetRSSFeeds()->GetFeedCount());
    // Both links stay and now point at a feed that no longer exists.
    EXPECT_EQ((Links{"object gone_1", "text gone_2"}), site.FeedLinks());
}

// One row of the table: build fills the site before the deletion, and the other fields say whether
// the question is expected and what is left after a Yes.
struct CleanUpCase
{
    const char* name;
    std::function<void(FeedSite&)> build;
    bool asks;
    int buttonsAfter;
    Links linksAfter;
};

// GoogleTest finds this by its name and argument type and shows the case's name in messages
// instead of the bytes of the struct.
void PrintTo(const CleanUpCase& c, std::ostream* out)
{
    *out << c.name;
}

class RemoveDeletedFeedReferencesCases : public ::testing::TestWithParam<CleanUpCase>
{
};

TEST_P(RemoveDeletedFeedReferencesCases, AnsweredYes)
{
    const CleanUpCase& c = GetParam();
    FeedSite site;
    c.build(site);
    const std::string before = DumpDocument(site.Document());
    AnsweringApp app(IDYES);
    site.DeleteGoneFeedAndCleanUp();
    // An empty list is expected where nothing refers to the deleted feed: the user is then not
    // asked at all.
    EXPECT_EQ(c.asks ? std::vector<UINT>{kQuestion} : std::vector<UINT>{}, app.asked);
    EXPECT_EQ(c.buttonsAfter, site.CountButtons());
    EXPECT_EQ(c.linksAfter, site.FeedLinks());
    // Feeds and references come back together.
    site.Document().GetCmdStack()->Undo();
    // A single Undo has to be enough in each case, including the one where only the feeds changed.
    EXPECT_EQ(before, DumpDocument(site.Document()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveDeletedFeedReferencesCases,
    ::testing::Values(
        CleanUpCase{"NothingPointsAtTheDeletedFeed",
                    [](FeedSite& s) {
                        // All references name "kept", with differing agent numbers, so only the
                        // feed's name can decide that they stay.
                        s.AddButton(s.Document().GetSpread(0), u"kept");
                        s.AddLinkedBox(s.Document().GetSpread(0), u"kept_3");
                        s.AddLinkedText(s.Document().GetSpread(1), u"kept_1");
                    },
                    false, 1, Links{"object kept_3", "text kept_1"}},
        CleanUpCase{"ADanglingTextLinkAloneStillAsks",
                    [](FeedSite& s) {
                        // No button is affected here; one text link is enough for the question,
                        // and the button of the other feed survives the Yes.
                        s.AddButton(s.Document().GetSpread(0), u"kept");
                        s.AddLinkedText(s.Document().GetSpread(1), u"gone_0");
                    },
                    true, 1, Links{}},
        CleanUpCase{"ObjectAndTextLinksAreBothCleared",
                    [](FeedSite& s) {
                        // Two boxes on the same page differ only in their feed, so the clean-up
                        // must pick out single links: "kept_2" stays.
                        s.AddLinkedBox(s.Document().GetSpread(0), u"gone_1");
                        s.AddLinkedBox(s.Document().GetSpread(0), u"kept_2");
                        s.AddLinkedText(s.Document().GetSpread(1), u"gone_3");
                    },
                    true, 0, Links{"object kept_2"}},
        CleanUpCase{"ALinkedButtonOfTheDeletedFeedGoesWithItsLink",
                    [](FeedSite& s) {
                        // This button refers to the feed twice, by its own data and by the link on
                        // it. Deleting the button takes its link along, and the text link is
                        // cleared under the same single question.
                        RSSFeedObject* button = s.AddButton(s.Document().GetSpread(0), u"gone");
                        auto* link = new Hyperlink;
                        link->SetRSSFeed(CString(u"gone_1"));
                        button->SetHyperlink(link);
                        s.AddLinkedText(s.Document().GetSpread(1), u"gone_2");
                    },
                    true, 0, Links{}},
        CleanUpCase{"ButtonsOnMastersAndEveryPageGo",
                    [](FeedSite& s) {
                        // Of three buttons, the one on the master and the one on the second page
                        // go, which leaves 1.
                        s.AddButton(s.Document().GetMasterSpread(0), u"gone");
                        s.AddButton(s.Document().GetSpread(0), u"kept");
                        s.AddButton(s.Document().GetSpread(1), u"gone");
                    },
                    true, 1, Links{}}),
    [](const ::testing::TestParamInfo<CleanUpCase>& info) { return std::string(info.param.name); });

TEST(RemoveDeletedFeedReferencesTest, WithoutFeedsEveryReferenceCountsAsDeleted)
{
    FeedSite site;
    site.AddButton(site.Document().GetSpread(0), u"kept");
    site.AddLinkedBox(site.Document().GetSpread(1), u"kept_0");
    // An empty list replaces both feeds, so even references to "kept" find no feed. The helper of
    // FeedSite removes only "gone", which is why the two steps are run by hand here.
    auto none = std::make_unique<CRSSFeeds>();
    AnsweringApp app(IDYES);
    {
        // The block closes the transaction before the results are checked.
        CmdTransaction transaction(&site.Document(), CString(u"Edit RSS Feeds"));
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new RSSFeedsCmd(site.Document(), std::move(none))));
        RemoveDeletedFeedReferences(&site.Document(), nullptr, transaction);
    }
    EXPECT_EQ(std::vector<UINT>{kQuestion}, app.asked);
    EXPECT_EQ(0, site.CountButtons());
    EXPECT_EQ(Links{}, site.FeedLinks());
}
} // namespace
