/*
 * Walks a story glyph by glyph and swaps each merge field for the provider's text by way of
 * document commands. The entry points for frames, art text, cells and tables all lead to
 * ReplaceInStory, which sets the members that VisitMerge reads for its position and transaction. A
 * replacement changes the paragraphs being walked, so the visitor raises a restart flag and the
 * walk begins again at the first paragraph, until one pass replaces nothing.
 */
#include "merge/CMMGlyphReplacer.h"

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/BaseLayout.h"
#include "model/text/StoryLayoutList.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/Frame.h"
#include "platform/story/cmds/CCmdDeleteText.h"
#include "platform/story/cmds/CCmdInsertText.h"
#include "platform/story/glyphs/CGlyphEop.h"
#include "platform/story/glyphs/CGlyphMerge.h"
#include "platform/story/glyphs/CMailMergeProvider.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CLogPos.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"

CMMGlyphReplacer::~CMMGlyphReplacer() = default;

void CMMGlyphReplacer::ReplaceInFrame(Story::CMailMergeProvider* provider, DornelDoc* document, Frame* frame)
{
    if (frame)
        ReplaceInStory(provider, document, frame->GetStory(0));
}

void CMMGlyphReplacer::ReplaceInArtText(Story::CMailMergeProvider* provider, DornelDoc* document,
                                        ArtTextObject* object)
{
    if (object)
        ReplaceInStory(provider, document, object->GetStory(0));
}

void CMMGlyphReplacer::ReplaceInCell(Story::CMailMergeProvider* provider, DornelDoc* document,
                                     Table::CCell* cell)
{
    if (cell)
        ReplaceInStory(provider, document, cell->GetStory());
}

void CMMGlyphReplacer::ReplaceInTable(Story::CMailMergeProvider* provider, DornelDoc* document,
                                      TableObject* table)
{
    // A missing table and a table object without cells both end here quietly. Each cell below is a
    // story of its own, with its own transaction.
    CTableProxy* cells = table ? table->GetTable() : nullptr;
    if (!cells)
        return;
    // Replacing can change the table's text, so the counts are read again.
    for (int row = 0; row < cells->GetRowCount(); ++row)
        for (int column = 0; column < cells->GetColumnCount(); ++column)
            ReplaceInCell(provider, document, cells->GetCell(column, row));
}

void CMMGlyphReplacer::ReplaceInStory(Story::CMailMergeProvider* provider, DornelDoc* document,
                                      Story::CStory* story)
{
    if (!story || !document || !provider)
        return;
    m_pDocument = document;
    m_pStory = story;
    m_pProvider = provider;
    {
        // One transaction spans all the restarts. The inner block ends it before the layouts are
        // touched below.
        CmdTransaction transaction(document, CString());
        m_pTransaction = &transaction;
        // Each pass stops at its first replacement, so a story with three fields takes four
        // passes, the last finding none.
        do {
            m_bRestart = false;
            for (m_nParagraph = 0; m_nParagraph < story->GetParagraphCount() && !m_bRestart; ++m_nParagraph) {
                const Story::CParagraph* paragraph = story->GetParagraph(m_nParagraph);
                for (m_nGlyph = 0; paragraph && m_nGlyph < paragraph->size() && !m_bRestart; ++m_nGlyph)
                    (*paragraph)[m_nGlyph].Accept(*this);
            }
        } while (m_bRestart);
        m_pTransaction = nullptr;
    }
    // Layouts are refreshed once, after all the replacements, not after each one.
    if (StoryLayoutList* layouts = StoryLayoutList::Of(story->GetRoot())) {
        for (const Kernel::CPtr<BaseLayout>& layout : layouts->GetLayouts(story))
            layout->Uncompose(true);
        StoryLayoutList::UpdateComposedLayouts(story);
    }
}

void CMMGlyphReplacer::VisitMerge(Story::CGlyphMerge& glyph, const Story::CLogGlyphState&)
{
    // There is a transaction only during ReplaceInStory; a visit outside it, or after a
    // replacement in the same pass, does nothing.
    if (!m_pTransaction || m_bRestart)
        return;
    const Story::CParagraph* paragraph = m_pStory->GetParagraph(m_nParagraph);
    const Story::CLogPos from(m_pStory, m_nParagraph, m_nGlyph);
    Story::CLogPos to(m_pStory, m_nParagraph, m_nGlyph + 1);
    const CString value = m_pProvider->GetFieldValue(glyph.GetFieldName());
    Kernel::CPtr<VCCmd> command;
    if (value.IsEmpty()) {
        // A field alone before its paragraph's end takes the break with it,
        // unless that end is the story's last.
        const bool alone = m_nGlyph == 0 && m_nGlyph + 1 < paragraph->size() &&
                           dynamic_cast<const Story::CGlyphEop*>((*paragraph)[m_nGlyph + 1].GetGlyph()) &&
                           m_nParagraph + 1 < m_pStory->GetParagraphCount();
        // With the field alone in paragraph 2 of 5, counted from 0, the range runs from (2, 0) to
        // (3, 0) and takes the break too. In paragraph 4 the count test fails and only the field
        // goes.
        if (alone)
            to = Story::CLogPos(m_pStory, m_nParagraph + 1, 0);
        command = Kernel::CPtr<VCCmd>(new Story::CCmdDeleteText(1));
    } else {
        command = Kernel::CPtr<VCCmd>(new Story::CCmdInsertText(value));
    }
    // The range covers the field in both cases, so the inserted text takes its place.
    Story::CSelection selection(from, to);
    m_pTransaction->DoCmd(command, &selection);
    // The stored paragraph and glyph positions no longer fit the changed story.
    m_bRestart = true;
}
