#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LinkTestDocument.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/visitors/links/CompleteHyperlinkVisitor.h"

namespace {

// Records each report in order: "object 2 5", "text 2 7", "site 1", "code".
class RecordingVisitor : public CompleteHyperlinkVisitor
{
public:
    using CompleteHyperlinkVisitor::CompleteHyperlinkVisitor;

    int VisitObjectLink(DrawObject& object, Hyperlink& link) override
    {
        m_bInObject = true;
        const int result = CompleteHyperlinkVisitor::VisitObjectLink(object, link);
        m_bInObject = false;
        return result;
    }
    int VisitLink(Hyperlink& link) override
    {
        Seen.push_back(std::string(m_bInObject ? "object " : "site ") + std::to_string(link.GetType()) + " " +
                       std::to_string(link.GetTargetPage()));
        return link.GetTargetPage() == StopAtPage ? 2 : 0;
    }
    int VisitTextLink(const Story::CHyperLinkAtt& link) override
    {
        Seen.push_back("text " + std::to_string(link.GetType()) + " " + link.GetString().ToQString().toStdString());
        return 0;
    }
    int VisitHtmlCode(HTMLAnnotationListOwner&) override
    {
        ++CodeLists;
        return 0;
    }

    std::vector<std::string> Seen;
    int CodeLists = 0;
    int StopAtPage = -1;

private:
    bool m_bInObject = false;
};

Story::CHyperLinkAtt* TextPageLink(const char16_t* page)
{
    auto* link = new HyperLinkAttProxy(Story::GlyphHyperLink::PageIndex);
    link->SetString(page);
    return link;
}

void AddOffsiteLink(LinkTestDocument& doc, Hyperlink* link)
{
    auto* node = new WebTreeExternalLink;
    node->SetHyperlink(link);
    doc.m_Site.InsertFirst(node);
}

} // namespace

TEST(CompleteHyperlinkVisitorTest, AnObjectLinkIsReportedOnceThroughTheObject)
{
    LinkTestDocument doc;
    doc.AddLinked(doc.PageSpread(1), PageLink(4));
    RecordingVisitor visitor(&doc, false);
    EXPECT_EQ(visitor.Run(), 0);
    EXPECT_EQ(visitor.Seen, std::vector<std::string>{"object 2 4"});
}

// An object's own link of type none is reported; an off-site entry's is not.
TEST(CompleteHyperlinkVisitorTest, OnlyObjectLinksOfTypeNoneAreReported)
{
    LinkTestDocument doc;
    doc.AddLinked(doc.PageSpread(0), new Hyperlink);
    AddOffsiteLink(doc, new Hyperlink);
    AddOffsiteLink(doc, PageLink(3));
    RecordingVisitor visitor(&doc, true);
    visitor.Run();
    EXPECT_EQ(visitor.Seen, (std::vector<std::string>{"object 0 0", "site 2 3"}));
}

// Per object, text links come while the frame is visited; from the root,
// after every object.
TEST(CompleteHyperlinkVisitorTest, TextLinksComeWithTheirFrameOrAfterAllObjects)
{
    for (const bool perObject : {true, false}) {
        SCOPED_TRACE(perObject);
        LinkTestDocument doc;
        doc.AddText(doc.PageSpread(0), u"one two", 0, 3, TextPageLink(u"7"));
        doc.AddLinked(doc.PageSpread(1), PageLink(2));
        AddOffsiteLink(doc, PageLink(8));
        RecordingVisitor visitor(&doc, perObject);
        visitor.Run();
        const std::vector<std::string> expected =
            perObject ? std::vector<std::string>{"text 2 7", "object 2 2", "site 2 8"}
                      : std::vector<std::string>{"object 2 2", "text 2 7", "site 2 8"};
        EXPECT_EQ(visitor.Seen, expected);
    }
}

// A text object reports its own link as the objects do, before the links
// of its text.
TEST(CompleteHyperlinkVisitorTest, ATextObjectReportsItsOwnLinkBeforeItsText)
{
    for (const bool perObject : {true, false}) {
        SCOPED_TRACE(perObject);
        LinkTestDocument doc;
        Frame* frame = doc.AddText(doc.PageSpread(0), u"one two", 0, 3, TextPageLink(u"7"));
        frame->SetHyperlink(PageLink(4));
        RecordingVisitor visitor(&doc, perObject);
        visitor.Run();
        EXPECT_EQ(visitor.Seen, (std::vector<std::string>{"object 2 4", "text 2 7"}));
    }
}

// The framework's layer rule holds for this visitor's own users: objects on
// a non-printing layer are not visited, their text comes only from the root.
TEST(CompleteHyperlinkVisitorTest, ANonPrintingLayerIsNotWalked)
{
    for (const bool perObject : {true, false}) {
        SCOPED_TRACE(perObject);
        LinkTestDocument doc;
        doc.AddLinked(doc.PageSpread(0), PageLink(2), true);
        doc.AddText(doc.PageSpread(0), u"note", 0, 4, TextPageLink(u"3"), true);
        RecordingVisitor visitor(&doc, perObject);
        visitor.Run();
        EXPECT_EQ(visitor.Seen, perObject ? std::vector<std::string>{} : std::vector<std::string>{"text 2 3"});
    }
}

// A stop in the objects ends Run before stories and the site tree.
TEST(CompleteHyperlinkVisitorTest, AStopOnAnObjectLinkEndsTheRun)
{
    LinkTestDocument doc;
    doc.AddLinked(doc.PageSpread(0), PageLink(4));
    doc.AddLinked(doc.PageSpread(1), PageLink(5));
    doc.AddText(doc.PageSpread(2), u"later", 0, 5, TextPageLink(u"1"));
    AddOffsiteLink(doc, PageLink(6));
    RecordingVisitor visitor(&doc, false);
    visitor.StopAtPage = 4;
    EXPECT_EQ(visitor.Run(), 2);
    EXPECT_EQ(visitor.Seen, std::vector<std::string>{"object 2 4"});
}

// A document without a site tree runs without that step; every object,
// text objects included, reports its HTML code list.
TEST(CompleteHyperlinkVisitorTest, WithoutASiteTreeEveryObjectStillReportsItsCode)
{
    LinkTestDocument doc;
    doc.m_bHasSite = false;
    doc.AddLinked(doc.PageSpread(0), PageLink(1));
    doc.AddText(doc.PageSpread(0), u"text", 0, 0, nullptr);
    RecordingVisitor visitor(&doc, true);
    EXPECT_EQ(visitor.Run(), 0);
    EXPECT_EQ(visitor.Seen, std::vector<std::string>{"object 2 1"});
    // The master's, the pages' and the pasteboard's objects: two here.
    EXPECT_EQ(visitor.CodeLists, 2);
}

// A story whose frame stands on no page is reported from the story root
// only.
TEST(CompleteHyperlinkVisitorTest, TextOfAnUnplacedFrameComesOnlyFromTheRoot)
{
    for (const bool perObject : {true, false}) {
        SCOPED_TRACE(perObject);
        LinkTestDocument doc;
        doc.AddUnplacedText(u"away", TextPageLink(u"6"));
        RecordingVisitor visitor(&doc, perObject);
        visitor.Run();
        EXPECT_EQ(visitor.Seen, perObject ? std::vector<std::string>{} : std::vector<std::string>{"text 2 6"});
    }
}

// The feeds' links come after the site tree: a channel's site link and
// image, then each article's link and enclosure. Unset parts and links of
// type none are not reported, and a stop there neither ends the feeds'
// walk nor the run.
TEST(CompleteHyperlinkVisitorTest, FeedLinksComeAfterTheSiteTreeAndCannotStopTheRun)
{
    LinkTestDocument doc;
    AddOffsiteLink(doc, PageLink(8));
    doc.AddFeed(PageLink(1), PageLink(2), PageLink(3), PageLink(4));
    doc.AddFeed(new Hyperlink, nullptr, PageLink(5), nullptr);
    RecordingVisitor visitor(&doc, false);
    visitor.StopAtPage = 1;
    EXPECT_EQ(visitor.Run(), 0);
    EXPECT_EQ(visitor.Seen,
              (std::vector<std::string>{"site 2 8", "site 2 1", "site 2 2", "site 2 3", "site 2 4", "site 2 5"}));
}
