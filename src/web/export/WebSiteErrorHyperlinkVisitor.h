/*
 * Declares a visitor that sorts the links it meets into two lists, one for objects and one for
 * text. The overrides receive objects, their links and text runs during the walk, and the getters
 * hand out the lists for reading afterwards.
 */
#pragma once

#include <memory>
#include <vector>

#include "model/visitors/CompleteHyperlinkVisitor.h"
#include "platform/story/text/CLogPos.h"

class DornelDoc;
class DrawObject;
class Hyperlink;
class HyperLinkAttProxy;
class Spread;
class StoryNavigator;
class TextObject;

// Every link of the site once: the links of objects and those of text,
// each with where it stands. The site-wide checks read the lists.
class WebSiteErrorHyperlinkVisitor : public CompleteHyperlinkVisitor
{
public:
    // Raw pointers only: an entry frees nothing and is of use only while the link, object and
    // spread exist.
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
        // The entry owns this proxy, unlike the raw pointers beside it, so it can be moved but not
        // copied.
        std::unique_ptr<HyperLinkAttProxy> link;
        Spread* spread = nullptr;
        TextObject* textObject = nullptr;
        Story::CParagraph* paragraph = nullptr;
        bool onMaster = false;
        Story::CLogPos start;
        Story::CLogPos end;
    };

    WebSiteErrorHyperlinkVisitor(DornelDoc* document, StoryNavigator* navigator, bool visitTextPerObject);
    // Defined outside the header because HyperLinkAttProxy is only declared here, and destroying
    // the proxies needs its full type.
    ~WebSiteErrorHyperlinkVisitor() override;

    int VisitDrawObject(DrawObject* object) override;
    int VisitObjectLink(DrawObject& object, Hyperlink& link) override;
    int VisitTextRun(Story::CParagraph& paragraph, int first, int last) override;

    // The getters return references to the visitor's own lists, which must not be used after the
    // visitor is gone.
    const std::vector<HyperlinkData>& GetObjectLinks() const { return m_ObjectLinks; }
    const std::vector<std::unique_ptr<HyperlinkAttData>>& GetTextLinks() const { return m_TextLinks; }

private:
    void AddObjectLink(DrawObject& object, Hyperlink& link, int index);
    // The text object showing the story, found once per story.
    TextObject* FindTextObject(Story::CStory* story);

    DornelDoc* m_pDocument;
    StoryNavigator* m_pNavigator;
    std::vector<HyperlinkData> m_ObjectLinks;
    // Held by pointer, so an entry keeps its address when the vector grows.
    std::vector<std::unique_ptr<HyperlinkAttData>> m_TextLinks;
    std::vector<std::pair<Story::CStory*, TextObject*>> m_StoryObjects;
};
