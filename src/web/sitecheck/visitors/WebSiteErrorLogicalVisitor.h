#pragma once

#include <functional>
#include <vector>

#include "platform/story/text/CLogPos.h"
#include "platform/story/visitors/CVisitorLogical.h"
#include "web/export/visitors/HyphenGlyphFinder.h"

class Spread;
class StoryNavigator;
class TextObject;
namespace Story {
class CParagraph;
class CStory;
} // namespace Story

// Finds the hyphens of text that a page shows: a page that breaks words at
// them needs a tag the strict HTML rules refuse.
class WebSiteErrorLogicalVisitor : public Story::CVisitorLogical
{
public:
    struct HyphenData
    {
        TextObject* frame = nullptr;
        Story::CParagraph* paragraph = nullptr;
        Spread* spread = nullptr;
        Story::CLogPos position;
    };
    // The object that shows a story, asked when no view shows the text.
    using StoryShower = std::function<TextObject*(Story::CStory*)>;

    // The navigator may be null; the shower may be empty.
    WebSiteErrorLogicalVisitor(StoryNavigator* navigator, StoryShower shower);

    void VisitStory(Story::CStory& story) override;

    const std::vector<HyphenData>& GetHyphens() const { return m_Hyphens; }
    int GetHyphenCount() const { return static_cast<int>(m_Hyphens.size()); }

private:
    TextObject* FindFrame(const Story::CLogPos& position);

    StoryNavigator* m_pNavigator;
    StoryShower m_Shower;
    HyphenGlyphFinder m_Finder;
    std::vector<HyphenData> m_Hyphens;
};
