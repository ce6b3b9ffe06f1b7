/*
 * Gathers selection ranges over one cell's story. Select walks the paragraphs and glyphs in order
 * and lets each glyph call back; VisitField asks Takes and adds a range for each match. The
 * position travels in m_nPara and m_nGlyph rather than in the call, so VisitField is meaningful
 * only while Select is walking.
 */
#include "tables/CalendarFieldVisitor.h"

#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/glyphs/CGlyphEop.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogPos.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"

CalendarFieldVisitor::CalendarFieldVisitor() : m_selection(std::make_unique<Story::CSelection>(nullptr))
{
}

CalendarFieldVisitor::~CalendarFieldVisitor() = default;

Story::CSelection& CalendarFieldVisitor::Select(Table::CCell* cell)
{
    // A fresh selection replaces the last one, so a reference returned by an earlier Select
    // dangles from here on. A null cell, or one without a story, gets it back empty.
    m_selection = std::make_unique<Story::CSelection>(nullptr);
    m_pStory = cell ? cell->GetStory() : nullptr;
    if (!m_pStory)
        return *m_selection;
    m_selection->SetLayout(cell->GetLayout());
    for (m_nPara = 0; m_nPara < m_pStory->GetParagraphCount(); ++m_nPara) {
        const Story::CParagraph& paragraph = *m_pStory->GetParagraph(m_nPara);
        for (m_nGlyph = 0; m_nGlyph < paragraph.size(); ++m_nGlyph)
            paragraph[m_nGlyph].Accept(*this);
    }
    return *m_selection;
}

void CalendarFieldVisitor::VisitField(Story::CGlyphField& glyph, const Story::CLogGlyphState&)
{
    if (!Takes(glyph))
        return;
    Story::CLogPos from(m_pStory, m_nPara, m_nGlyph);
    const Story::CParagraph& paragraph = *m_pStory->GetParagraph(m_nPara);
    if (StartsAtParagraphEnd()) {
        // The paragraph end before the field goes with it.
        if (m_nGlyph > 0 && dynamic_cast<const Story::CGlyphEop*>(paragraph[m_nGlyph - 1].GetGlyph()))
            from = Story::CLogPos(m_pStory, m_nPara, m_nGlyph - 1);
        else if (m_nGlyph == 0 && m_nPara > 0) {
            // A field that opens its paragraph looks to the last glyph of the paragraph before,
            // and the range then spans both paragraphs.
            const Story::CParagraph& previous = *m_pStory->GetParagraph(m_nPara - 1);
            if (previous.size() > 0 &&
                dynamic_cast<const Story::CGlyphEop*>(previous[previous.size() - 1].GetGlyph()))
                from = Story::CLogPos(m_pStory, m_nPara - 1, previous.size() - 1);
        }
    } else {
        // With blanks at 3 and 4 and the field at 5, first stops at 3 and the range runs from 3 to
        // 6, its end lying one past the field.
        int first = m_nGlyph;
        while (first > 0 && paragraph[first - 1].GetGlyph() &&
               paragraph[first - 1].GetGlyph()->IsWhiteSpace())
            --first;
        from = Story::CLogPos(m_pStory, m_nPara, first);
    }
    m_selection->AddRange(Story::CLogRange(from, Story::CLogPos(m_pStory, m_nPara, m_nGlyph + 1)));
}
