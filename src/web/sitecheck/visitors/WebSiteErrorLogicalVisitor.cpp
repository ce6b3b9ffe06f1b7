/*
 * Goes through a story paragraph by paragraph and records each hyphen glyph together with the text
 * object that shows it, its spread and its position. Results add up over the stories visited.
 */
#include "web/sitecheck/visitors/WebSiteErrorLogicalVisitor.h"

#include "document/text/StoryNavigator.h"
#include "model/Spread.h"
#include "model/text/TextObject.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CParagraphRuns.h"
#include "platform/story/text/CStory.h"

WebSiteErrorLogicalVisitor::WebSiteErrorLogicalVisitor(StoryNavigator* navigator, StoryShower shower)
    : m_pNavigator(navigator), m_Shower(std::move(shower))
{
}

// The navigator is asked first, as it can tell the frame for the exact position. If it is null or
// finds no text object, the shower answers for the story as a whole.
TextObject* WebSiteErrorLogicalVisitor::FindFrame(const Story::CLogPos& position)
{
    if (m_pNavigator)
        if (auto* shown = dynamic_cast<TextObject*>(m_pNavigator->GetObjectAt(position)))
            return shown;
    return m_Shower ? m_Shower(position.GetStory()) : nullptr;
}

void WebSiteErrorLogicalVisitor::VisitStory(Story::CStory& story)
{
    for (int p = 0; p < story.GetParagraphCount(); ++p)
    {
        Story::CParagraph* paragraph = story.GetParagraph(p);
        // The paragraph's kept reading says whether it holds one at all, so
        // text without hyphens is not read glyph by glyph.
        if (!paragraph->GetRuns()->holdsHyphen)
            continue;
        for (int g = 0; g < paragraph->size(); ++g)
        {
            if (!m_Finder.IsHyphen((*paragraph)[g]))
                continue;
            const Story::CLogPos position(&story, p, g);
            // Text no frame shows is never published.
            TextObject* frame = FindFrame(position);
            if (!frame)
                continue;
            // The spread is null when the frame's owner is not a Spread, so readers of the list
            // have to test it.
            m_Hyphens.push_back({frame, paragraph, dynamic_cast<Spread*>(frame->GetSpread()), position});
        }
    }
}
