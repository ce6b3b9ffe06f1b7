#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>


#include "model/visitors/links/CompleteHyperlinkVisitor.h"
#include "platform/story/text/CLogPos.h"

class DornelDoc;
class DrawObject;
class Hyperlink;
class HyperLinkAttProxy;
class HyperlinkTree;
class NavBarObject;
class Spread;
class StoryNavigator;
class TextObject;

// Every link of the site once: the links of objects and those of text,
// each with where it stands. The site-wide checks read the lists.
class WebSiteErrorHyperlinkVisitor : public CompleteHyperlinkVisitor
{
public:
    struct HyperlinkData
    {
        Hyperlink* link = nullptr;
        DrawObject* object = nullptr;
        Spread* spread = nullptr;
        bool onMaster = false;
        int itemIndex = -1;
    };
    struct HyperlinkAttData
    {
        std::unique_ptr<HyperLinkAttProxy> link;
        Spread* spread = nullptr;
        TextObject* textObject = nullptr;
        Story::CParagraph* paragraph = nullptr;
        bool onMaster = false;
        Story::CLogPos start;
        Story::CLogPos end;
    };

    // One entry a navigation bar shows, copied with the entries below it.
    struct HyperlinkTreeData
    {
        HyperlinkTreeData();
        HyperlinkTreeData(HyperlinkTreeData&&) noexcept;
        HyperlinkTreeData& operator=(HyperlinkTreeData&&) noexcept;
        ~HyperlinkTreeData();
        std::unique_ptr<HyperlinkTree> node;
        NavBarObject* bar = nullptr;
        Spread* spread = nullptr;
        bool onMaster = false;
        // Whether the bar shows the entries below this one.
        bool withChildren = false;
    };

    WebSiteErrorHyperlinkVisitor(DornelDoc* document, StoryNavigator* navigator, bool visitTextPerObject);
    ~WebSiteErrorHyperlinkVisitor() override;

    // A walk of the caller's may hand over each node of the pages, then of
    // the masters, to VisitNode, marking the turn with MastersFollow; Finish
    // then does the rest of Run, and the links stand as Run lists them.
    void MastersFollow();
    int Finish();

    int VisitMasterSpread(Spread* spread) override;
    int VisitDocumentSpread(Spread* spread) override;
    int VisitDrawObject(DrawObject* object) override;
    int VisitNavBarObject(NavBarObject* bar) override;
    int VisitObjectLink(DrawObject& object, Hyperlink& link) override;
    int VisitTextRun(Story::CParagraph& paragraph, int first, int last) override;
    using CompleteHyperlinkVisitor::VisitParagraph;
    void VisitParagraph(Story::CParagraph& paragraph) override;

    const std::vector<HyperlinkData>& GetObjectLinks() const { return m_ObjectLinks; }
    const std::vector<std::unique_ptr<HyperlinkAttData>>& GetTextLinks() const { return m_TextLinks; }
    const std::vector<HyperlinkTreeData>& GetTreeLinks() const { return m_TreeLinks; }

private:
    void AddObjectLink(DrawObject& object, Hyperlink& link, int index);
    bool IsOnMaster(const Spread* spread);
    // The text object showing the story, found once per story.
    TextObject* FindTextObject(Story::CStory* story);

    DornelDoc* m_pDocument;
    StoryNavigator* m_pNavigator;
    std::vector<HyperlinkData> m_ObjectLinks;
    // Each object's link once, found without a walk of the list.
    struct PairHash
    {
        size_t operator()(const std::pair<const DrawObject*, const Hyperlink*>& key) const
        {
            return std::hash<const void*>()(key.first) * 31 + std::hash<const void*>()(key.second);
        }
    };
    std::unordered_set<std::pair<const DrawObject*, const Hyperlink*>, PairHash> m_ListedObjectLinks;
    std::vector<std::unique_ptr<HyperlinkAttData>> m_TextLinks;
    std::vector<HyperlinkTreeData> m_TreeLinks;
    // The text links listed at each place (paragraph, first glyph).
    std::map<std::pair<const Story::CParagraph*, int>, std::vector<size_t>> m_TextLinksAt;
    // The text object found for each story asked about.
    std::unordered_map<const Story::CStory*, TextObject*> m_StoryObjects;
    // Every story the document's text objects show, with the first of them.
    std::unordered_map<const Story::CStory*, TextObject*> m_DocumentStories;
    bool m_bDocumentStoriesListed = false;
    // The number of the page the walk is on.
    int m_nSpreadWalked = -1;
    // The links of the pages handed over, before the masters'.
    size_t m_nPageObjectLinks = 0;
    size_t m_nPageTreeLinks = 0;
    bool m_bPagesHandedOver = false;
    // The spread last asked about and whether it is a master: links come
    // spread by spread, and each answer walks the list of masters.
    const Spread* m_pMasterAsked = nullptr;
    bool m_bMasterFound = false;
};
