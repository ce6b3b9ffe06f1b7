#include "web/export/visitors/WebSiteErrorHyperlinkVisitor.h"

#include <algorithm>

#include "document/DornelDoc.h"
#include "document/text/StoryNavigator.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/HyperlinkTreeIterator.h"
#include "model/site/WebTree.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/TextObject.h"
#include "model/visitors/DrawObjectListVisitor.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "web/export/FetchObjectsAhead.h"
#include "web/export/TypeCastCache.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/ComboboxNavBarObject.h"
#include "web/objects/NavBarObject.h"

namespace {
Spread* SpreadOf(DrawObject* object)
{
    return object ? AsOfClass<Spread>(object->GetSpread()) : nullptr;
}
} // namespace

WebSiteErrorHyperlinkVisitor::WebSiteErrorHyperlinkVisitor(DornelDoc* document, StoryNavigator* navigator,
                                                           bool visitTextPerObject)
    : CompleteHyperlinkVisitor(document, visitTextPerObject), m_pDocument(document), m_pNavigator(navigator)
{
}

WebSiteErrorHyperlinkVisitor::~WebSiteErrorHyperlinkVisitor() = default;

WebSiteErrorHyperlinkVisitor::HyperlinkTreeData::HyperlinkTreeData() = default;
WebSiteErrorHyperlinkVisitor::HyperlinkTreeData::HyperlinkTreeData(HyperlinkTreeData&&) noexcept = default;
WebSiteErrorHyperlinkVisitor::HyperlinkTreeData&
WebSiteErrorHyperlinkVisitor::HyperlinkTreeData::operator=(HyperlinkTreeData&&) noexcept = default;
WebSiteErrorHyperlinkVisitor::HyperlinkTreeData::~HyperlinkTreeData() = default;

int WebSiteErrorHyperlinkVisitor::VisitNavBarObject(NavBarObject* bar)
{
    Spread* spread = SpreadOf(bar);
    if (m_pDocument && spread)
    {
        // A bar on a master shows the links of the site's first page.
        WebSiteDocPage* page = nullptr;
        if (IsOnMaster(spread))
        {
            const int first = m_pDocument->GetFirstSitePageIndex(m_pDocument->GetSiteRoot());
            page = first < 0 ? nullptr : m_pDocument->FindSitePage(m_pDocument->GetSpread(first));
        }
        else
            page = m_pDocument->FindSitePage(spread);
        bool withChildren = false;
        if (const auto* script = dynamic_cast<const ScriptNavBarObject*>(bar))
            withChildren = script->GetIncludeChildren();
        else if (const auto* combo = dynamic_cast<const ComboboxNavBarObject*>(bar))
            withChildren = combo->GetIncludeChildren();
        std::unique_ptr<HyperlinkTreeIterator> it(bar->BuildLinkTree(m_pDocument, page, false));
        for (; it && it->Current(); it->Next())
        {
            const HyperlinkTree* entry = it->Current();
            // The entry alone with what lies below it: a first entry's Clone
            // would bring the entries after it too.
            auto copy = std::make_unique<HyperlinkTree>();
            copy->AssignEntry(*entry);
            for (const Tree* child = entry->GetFirstChild(); child; child = child->GetNextSibling())
                copy->AppendChild(static_cast<const HyperlinkTree*>(child)->Clone());
            HyperlinkTreeData data;
            data.node = std::move(copy);
            data.bar = bar;
            data.spread = spread;
            data.onMaster = IsOnMaster(spread);
            data.withChildren = withChildren;
            m_TreeLinks.push_back(std::move(data));
        }
    }
    return CompleteHyperlinkVisitor::VisitNavBarObject(bar);
}

void WebSiteErrorHyperlinkVisitor::MastersFollow()
{
    m_nPageObjectLinks = m_ObjectLinks.size();
    m_nPageTreeLinks = m_TreeLinks.size();
}

int WebSiteErrorHyperlinkVisitor::Finish()
{
    // Run's walk takes the masters before the pages.
    std::rotate(m_ObjectLinks.begin(), m_ObjectLinks.begin() + std::ptrdiff_t(m_nPageObjectLinks), m_ObjectLinks.end());
    std::rotate(m_TreeLinks.begin(), m_TreeLinks.begin() + std::ptrdiff_t(m_nPageTreeLinks), m_TreeLinks.end());
    m_bPagesHandedOver = true;
    return Run();
}

int WebSiteErrorHyperlinkVisitor::VisitMasterSpread(Spread* spread)
{
    return m_bPagesHandedOver ? 0 : CompleteHyperlinkVisitor::VisitMasterSpread(spread);
}

int WebSiteErrorHyperlinkVisitor::VisitDocumentSpread(Spread* spread)
{
    if (m_bPagesHandedOver)
        return 0;
    // The walk takes the pages in order: the next one's objects are fetched
    // while this one's are read.
    ++m_nSpreadWalked;
    if (m_pDocument && m_nSpreadWalked + 1 < m_pDocument->GetSpreadCount())
        if (const Spread* next = m_pDocument->GetSpread(m_nSpreadWalked + 1))
            FetchObjectsAhead(next->GetFirstChild(), 3);
    return CompleteHyperlinkVisitor::VisitDocumentSpread(spread);
}

int WebSiteErrorHyperlinkVisitor::VisitDrawObject(DrawObject* object)
{
    // A marquee's links belong to its messages.
    if (auto* marquee = AsOfClass<AnimatedMarqueeObject>(object))
        for (int i = 0; i < marquee->GetIndexedHyperlinkCount(); ++i)
            if (Hyperlink* link = marquee->GetIndexedHyperlink(i); link && link->GetType() != Hyperlink::NoLink)
                AddObjectLink(*object, *link, i);
    return CompleteHyperlinkVisitor::VisitDrawObject(object);
}

int WebSiteErrorHyperlinkVisitor::VisitObjectLink(DrawObject& object, Hyperlink& link)
{
    if (link.GetType() != Hyperlink::NoLink)
        AddObjectLink(object, link, -1);
    return 0;
}

void WebSiteErrorHyperlinkVisitor::AddObjectLink(DrawObject& object, Hyperlink& link, int index)
{
    // The spread follows from the object, so the pair alone tells a link met
    // twice.
    if (!m_ListedObjectLinks.emplace(&object, &link).second)
        return;
    Spread* spread = SpreadOf(&object);
    m_ObjectLinks.push_back({&link, &object, spread, IsOnMaster(spread), index});
}

bool WebSiteErrorHyperlinkVisitor::IsOnMaster(const Spread* spread)
{
    if (spread != m_pMasterAsked)
    {
        m_pMasterAsked = spread;
        m_bMasterFound = spread && spread->IsMasterSpread();
    }
    return m_bMasterFound;
}

int WebSiteErrorHyperlinkVisitor::VisitTextRun(Story::CParagraph& paragraph, int first, int last)
{
    const Story::CHyperLinkAtt* att = GetRunLink(paragraph[first]);
    if (!att || att->IsNone())
        return 0;
    Story::CStory* story = paragraph.GetStory();
    const int index = story ? story->GetParagraphIndex(&paragraph) : -1;
    auto data = std::make_unique<HyperlinkAttData>();
    data->link = std::make_unique<HyperLinkAttProxy>(*att);
    data->paragraph = &paragraph;
    data->textObject = FindTextObject(story);
    data->spread = SpreadOf(data->textObject);
    data->onMaster = IsOnMaster(data->spread);
    data->start = Story::CLogPos(story, index, first);
    // A run that ends its paragraph ends at the glyph before the break.
    data->end = Story::CLogPos(story, index, last >= paragraph.size() ? std::max(first, last - 1) : last);
    // A run met again (a story two objects show) is listed once; the runs
    // listed at the same place are the only ones to compare with.
    std::vector<size_t>& atPlace = m_TextLinksAt[{&paragraph, first}];
    for (const size_t i : atPlace)
    {
        const HyperlinkAttData& other = *m_TextLinks[i];
        if (other.start == data->start && other.spread == data->spread &&
            static_cast<const Story::CHyperLinkAtt&>(*other.link) == static_cast<const Story::CHyperLinkAtt&>(*data->link))
            return 0;
    }
    atPlace.push_back(m_TextLinks.size());
    m_TextLinks.push_back(std::move(data));
    return 0;
}

void WebSiteErrorHyperlinkVisitor::VisitParagraph(Story::CParagraph& paragraph)
{
    // The runs the paragraph keeps until it changes: text read by an
    // earlier scan, or by the hyphen test, is not read again. The walk
    // changes no text, so the runs stay true while it goes.
    const std::shared_ptr<const Story::CParagraphRuns> runs = paragraph.GetRuns();
    int first = 0;
    for (const int end : runs->ends)
    {
        VisitRun(paragraph, first, end);
        first = end;
    }
}

TextObject* WebSiteErrorHyperlinkVisitor::FindTextObject(Story::CStory* story)
{
    if (!story)
        return nullptr;
    if (const auto known = m_StoryObjects.find(story); known != m_StoryObjects.end())
        return known->second;
    TextObject* found = nullptr;
    if (m_pNavigator && story->GetParagraphCount() > 0)
        found = dynamic_cast<TextObject*>(m_pNavigator->GetObjectAt(Story::CLogPos(story, 0, 0)));
    if (!found && m_pDocument)
    {
        // Without a view the document's text objects are asked: listed once
        // a walk, each story with the first object (pages, then masters)
        // that shows it, since a walk a story grows with the square of the
        // site.
        if (!m_bDocumentStoriesListed)
        {
            m_bDocumentStoriesListed = true;
            DrawObjectListVisitor list(RUNTIME_CLASS(TextObject));
            for (int i = 0; i < m_pDocument->GetSpreadCount(); ++i)
                list.Walk(m_pDocument->GetSpread(i));
            for (int i = 0; i < m_pDocument->GetMasterSpreadCount(); ++i)
                list.Walk(m_pDocument->GetMasterSpread(i));
            for (INT_PTR i = 0; i < list.Objects.GetSize(); ++i)
            {
                auto* text = static_cast<TextObject*>(list.Objects.GetAt(i));
                for (int s = 0; Story::CStory* each = text->GetStory(s); ++s)
                    m_DocumentStories.emplace(each, text);
            }
        }
        if (const auto shown = m_DocumentStories.find(story); shown != m_DocumentStories.end())
            found = shown->second;
    }
    m_StoryObjects.emplace(story, found);
    return found;
}
