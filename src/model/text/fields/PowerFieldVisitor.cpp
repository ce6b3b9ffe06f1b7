/*
 * Collects field and index glyphs together with the place each one stands at. VisitDocument
 * gathers the stories with a StoryFinder and walks them. VisitStory and VisitParagraph note the
 * current story, paragraph and position, which Consider then files with the glyph if IsWantedField
 * agrees. The lists hold plain pointers, so entries serve only as long as the glyphs, stories and
 * paragraphs live.
 */
#include "model/text/fields/PowerFieldVisitor.h"

#include <algorithm>

#include "model/text/BaseLayout.h"
#include "model/text/StoryLayoutList.h"
#include "model/text/fields/GlyphFieldPageNumber.h"
#include "model/text/fields/GlyphFieldWebPageInfo.h"
#include "model/visitors/StoryFinder.h"
#include "platform/story/glyphs/CGlyphField.h"
#include "platform/story/glyphs/CGlyphIndex.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CFrame.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

void PowerFieldVisitor::VisitDocument(IDornelDoc* document)
{
    Clear();
    StoryFinder finder;
    finder.VisitDocument(document);
    for (Story::CStory* story : finder.Stories)
        if (story)
            VisitStory(*story);
}

// A new list is opened even if the story turns out to hold no field, so list indices follow the
// order of the VisitStory calls. Called on its own, it adds to the lists already there.
void PowerFieldVisitor::VisitStory(Story::CStory& story)
{
    m_pCurrentStory = &story;
    m_storyFields.emplace_back();
    Story::CVisitorLogical::VisitStory(story);
}

void PowerFieldVisitor::VisitParagraph(Story::CParagraph& paragraph, int first, int last)
{
    m_pCurrentParagraph = &paragraph;
    Story::CStory* story = paragraph.GetStory();
    const int index = paragraph.GetIndex();
    const bool lastParagraph = story && story->GetParagraph(story->GetParagraphCount() - 1) == &paragraph;
    for (int i = std::max(first, 0); i < std::min(last, paragraph.size()); ++i) {
        // The position has to be set before Accept, because Consider stores it and IsWantedField
        // maps it to a layout.
        m_currentPos = Story::CLogPos(story, index, i);
        paragraph[i].Accept(*this, lastParagraph && i == paragraph.size() - 1);
    }
}

void PowerFieldVisitor::VisitField(Story::CGlyphField& glyph, const Story::CLogGlyphState& state)
{
    Consider(glyph, state);
}

void PowerFieldVisitor::VisitIndex(Story::CGlyphIndex& glyph, const Story::CLogGlyphState& state)
{
    Consider(glyph, state);
}

void PowerFieldVisitor::Consider(const Story::CGlyph& glyph, const Story::CLogGlyphState& state)
{
    if (!IsWantedField(glyph, state))
        return;
    const FieldPosition field{&glyph, m_currentPos};
    if (!m_storyFields.empty())
        m_storyFields.back().push_back({m_pCurrentStory, field, m_pCurrentParagraph});
    m_allFields.push_back(field);
}

bool PowerFieldVisitor::IsWantedField(const Story::CGlyph& glyph, const Story::CLogGlyphState&) const
{
    if (m_nFirstPage < 0)
        return true;
    if (!dynamic_cast<const GlyphFieldPageNumber*>(&glyph) && !dynamic_cast<const GlyphFieldWebPageInfo*>(&glyph))
        return false;
    // The page of the first layout that shows the field in a column.
    StoryLayoutList* layouts = m_pCurrentStory ? StoryLayoutList::Of(m_pCurrentStory->GetRoot()) : nullptr;
    // With a first page set, a field whose page cannot be found is left out, here and after the
    // loop.
    if (!layouts)
        return false;
    for (const Kernel::CPtr<BaseLayout>& layout : layouts->GetLayouts(m_pCurrentStory)) {
        const Story::CLayPos at = layout->MapToLayout(m_currentPos);
        if (!at.HasPosition() || at.IsOverflow())
            continue;
        const Story::CColumn* column = at.GetColumn();
        if (!column || !column->GetFrame())
            continue;
        // The first page counts from zero, hence the subtraction: with a first page of 2, page
        // number 3 gives 2 and is wanted, while 2 gives 1 and is not.
        return column->GetFrame()->GetPageNumber(*column) - 1 >= m_nFirstPage;
    }
    return false;
}

int PowerFieldVisitor::GetFieldCount(int story) const
{
    return story >= 0 && story < GetStoryCount() ? int(m_storyFields[std::size_t(story)].size()) : 0;
}

const PowerFieldVisitor::FieldEntry* PowerFieldVisitor::GetField(int story, int entry) const
{
    // GetFieldCount gives 0 for a story out of range, so this one test covers both indices.
    if (entry < 0 || entry >= GetFieldCount(story))
        return nullptr;
    return &m_storyFields[std::size_t(story)][std::size_t(entry)];
}

void PowerFieldVisitor::Clear()
{
    m_storyFields.clear();
    m_allFields.clear();
    m_pCurrentParagraph = nullptr;
    m_pCurrentStory = nullptr;
}
