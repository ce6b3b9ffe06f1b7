#pragma once

#include <memory>
#include <vector>

#include "VisitTestDocument.h"
#include "model/Hyperlink.h"
#include "model/Page.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "model/links/RSSItem.h"
#include "model/visitors/RSSFeedVisitor.h"
#include "model/site/WebSiteProperties.h"
#include "model/text/frames/Frame.h"
#include "model/text/HyperLinkAttProxy.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "../text/FrameTestSupport.h"

// A site document of ten pages of one spread each and one master, which
// every page but the last uses; each spread has a printing layer and a
// non-printing one on top. It has a site tree and a story root for the
// frames that the tests place.
class LinkTestDocument : public VisitTestDocument
{
public:
    static constexpr int kPages = 10;

    LinkTestDocument() : m_pPrinting(new LayerInfo), m_pNotes(new LayerInfo)
    {
        m_pNotes->SetPrintable(false);
        m_pMaster = new Spread(this, 0);
        SetUpLayers(m_pMaster);
        m_pMaster->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
        m_Masters.Add(m_pMaster);
        for (int i = 0; i < kPages; ++i) {
            auto* spread = new Spread(this, i);
            SetUpLayers(spread);
            spread->InsertPage(new Page(0, 0, 612000, 792000), i + 1 < kPages ? m_pMaster : nullptr, -1);
            m_Pages.Add(spread);
        }
    }
    ~LinkTestDocument() override
    {
        // The spreads go first: their frames leave the story root's layouts.
        m_Pages.DeleteAll();
        m_Masters.DeleteAll();
        m_Specials.DeleteAll();
    }

    WebSiteProperties* GetWebSiteProperties() override { return m_bHasSite ? &m_Site : nullptr; }
    Story::CRoot* GetStoryRoot() const override { return const_cast<FrameTests::LayoutKeepingRoot*>(&m_Text.root); }

    // The walk the document library installs in the program.
    static int WalkFeeds(IDornelDoc* document, RSSFeedVisitor& visitor)
    {
        auto* links = dynamic_cast<LinkTestDocument*>(document);
        if (!links)
            return 0;
        std::vector<RSSFeed*> feeds;
        for (const auto& feed : links->m_Feeds)
            feeds.push_back(feed.get());
        return visitor.VisitFeeds(feeds.data(), static_cast<int>(feeds.size()));
    }

    // A feed whose channel links to the site and shows an image, with one
    // article of that link and enclosure; null links stay unset.
    RSSChannel* AddFeed(Hyperlink* siteLink, Hyperlink* image, Hyperlink* itemLink, Hyperlink* enclosure)
    {
        auto feed = std::make_unique<RSSFeed>();
        RSSFeedVisitor::SetDocumentFeedsWalk(&WalkFeeds);
        RSSChannel* channel = feed->GetChannel(0);
        delete channel->ExchangeSiteLink(siteLink);
        delete channel->ExchangeImage(image);
        auto* item = new RSSItem;
        delete item->ExchangeItemLink(itemLink);
        delete item->ExchangeEnclosure(enclosure);
        channel->AddItem(item);
        m_Feeds.push_back(std::move(feed));
        return channel;
    }

    Spread* PageSpread(int index) { return GetSpread(index); }
    Spread* Master() { return m_pMaster; }

    // A drawable with a link on a layer of the spread.
    DrawObject* AddLinked(Spread* spread, Hyperlink* link, bool notesLayer = false)
    {
        auto* object = new NamedObject("linked");
        object->SetHyperlink(link);
        (notesLayer ? spread->GetLastLayer() : spread->GetNextLayer())->AddObject(object, true);
        return object;
    }

    // A frame on the spread showing the text, with the link on [from, to).
    Frame* AddText(Spread* spread, const char16_t* text, int from, int to, Story::CHyperLinkAtt* link,
                   bool notesLayer = false)
    {
        m_Text.layout = nullptr;
        Frame* frame = m_Text.Add(0);
        Story::CStory* story = m_Text.Story();
        story->SetText(CString(text));
        if (link)
            LinkText(*story, from, to, link);
        (notesLayer ? spread->GetLastLayer() : spread->GetNextLayer())->AddObject(frame, true);
        return frame;
    }

    // A frame of the story root that stands on no page.
    Frame* AddUnplacedText(const char16_t* text, Story::CHyperLinkAtt* link)
    {
        m_Text.layout = nullptr;
        Frame* frame = m_Text.Add(0);
        m_Unplaced.emplace_back(frame);
        m_Text.Story()->SetText(CString(text));
        LinkText(*m_Text.Story(), 0, 1, link);
        return frame;
    }

    static void LinkText(Story::CStory& story, int from, int to, Story::CHyperLinkAtt* link)
    {
        Story::CGlyphAttsDelta delta;
        delta.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(link));
        Story::CSelection selection(story.ToLogPos(from), story.ToLogPos(to));
        Story::CCmdApplyGlyphDelta command(&delta);
        command.Do(&selection);
    }

    static const Story::CHyperLinkAtt* LinkAt(Frame* frame, int offset)
    {
        Story::CStory* story = frame->GetStory(0);
        return dynamic_cast<const Story::CHyperLinkAtt*>(
            story->GetState(offset).GetAtts()->Get(Story::GlyphAtt::HyperLink));
    }

    bool m_bHasSite = true;
    WebSiteProperties m_Site;
    std::vector<std::unique_ptr<RSSFeed>> m_Feeds;

private:
    void SetUpLayers(Spread* spread)
    {
        spread->GetNextLayer()->SetInfo(m_pPrinting.get());
        auto* notes = new Layer(spread->GetPageCount());
        notes->SetInfo(m_pNotes.get());
        spread->AppendChild(notes);
    }

    // Declared first, so that it outlives the spreads.
    FrameTests::Linked m_Text;
    std::vector<std::unique_ptr<Frame>> m_Unplaced;
    Kernel::CPtr<LayerInfo> m_pPrinting;
    Kernel::CPtr<LayerInfo> m_pNotes;
    Spread* m_pMaster = nullptr;
};

inline Hyperlink* PageLink(int page)
{
    auto* link = new Hyperlink;
    link->SetSitePage(page);
    return link;
}

inline Hyperlink* HtmlPageLink(int page)
{
    auto* link = new Hyperlink;
    link->SetSitePageIndex(page);
    return link;
}

inline Hyperlink* AnchorLink(int page, const char16_t* name)
{
    auto* link = new Hyperlink;
    link->SetAnchor(page, CString(name));
    return link;
}
