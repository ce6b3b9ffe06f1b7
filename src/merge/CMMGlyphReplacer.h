#pragma once

#include "platform/story/visitors/CVisitorGlyph.h"

class ArtTextObject;
class CmdTransaction;
class DornelDoc;
class Frame;
class TableObject;

namespace Story {
class CMailMergeProvider;
class CStory;
} // namespace Story
namespace Table {
class CCell;
}

// Turns the merge fields of one story into the source's text for the
// current record: a field with a value becomes that text, an empty one
// goes, with its paragraph break when it stood alone before it. All the
// changes of one walk are one undoable step of the document.
class CMMGlyphReplacer : public Story::CVisitorGlyph
{
public:
    CMMGlyphReplacer() = default;
    ~CMMGlyphReplacer() override;

    void ReplaceInFrame(Story::CMailMergeProvider* provider, DornelDoc* document, Frame* frame);
    void ReplaceInArtText(Story::CMailMergeProvider* provider, DornelDoc* document, ArtTextObject* object);
    void ReplaceInCell(Story::CMailMergeProvider* provider, DornelDoc* document, Table::CCell* cell);
    // Cell by cell, row by row.
    void ReplaceInTable(Story::CMailMergeProvider* provider, DornelDoc* document, TableObject* table);
    void ReplaceInStory(Story::CMailMergeProvider* provider, DornelDoc* document, Story::CStory* story);

    void VisitMerge(Story::CGlyphMerge& glyph, const Story::CLogGlyphState& state) override;

private:
    DornelDoc* m_pDocument = nullptr;
    CmdTransaction* m_pTransaction = nullptr;
    Story::CStory* m_pStory = nullptr;
    Story::CMailMergeProvider* m_pProvider = nullptr;
    int m_nParagraph = 0;
    int m_nGlyph = 0;
    bool m_bRestart = false;
};
