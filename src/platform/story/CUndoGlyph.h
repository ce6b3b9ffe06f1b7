#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/story/CLogGlyphState.h"
#include "platform/story/CLogPos.h"
#include "platform/story/CParaAtts.h"

namespace Story {

class CStory;

// A glyph and where it stood, to put it back into its text: object
// connections keep one for an object placed in text.
class CUndoGlyph
{
public:
    // Throws std::out_of_range when pos names no glyph state.
    CUndoGlyph(Kernel::CPtr<const CGlyph> glyph, const CLogPos& pos);
    std::unique_ptr<CUndoGlyph> Clone() const { return std::make_unique<CUndoGlyph>(*this); }

    const CGlyph* GetGlyph() const { return m_glyph.get(); }
    CStory* GetStory() const { return m_story.get(); }
    int GetOffset() const { return m_nOffset; }
    // Puts the glyph back where it stood (or at the story's end when the
    // text has become shorter), with the attributes it had. False when a
    // glyph that changes in place stands in text already.
    bool Restore() const;

private:
    Kernel::CPtr<const CGlyph> m_glyph;
    Kernel::CPtr<const CGlyphAtts> m_atts;
    Kernel::CPtr<CStory> m_story;
    int m_nOffset = 0;
};

// The glyph attribute sets of a stretch of one story, as runs, to put back.
class CUndoGlyphAtts
{
public:
    CUndoGlyphAtts() = default;
    // The states of the range (the end excluded).
    void StoreRange(const CLogRange& range);
    // States [from, to) by offset; throws std::out_of_range outside the story.
    void StoreRange(CStory* story, int from, int to);
    // Gives the stored states their sets again; the text must be as long as
    // it was (std::out_of_range otherwise).
    void RestoreRange() const;

    bool IsEmpty() const { return m_runs.empty(); }
    CStory* GetStory() const { return m_story.get(); }
    int GetOffset() const { return m_nOffset; }
    int GetCount() const;
    size_t GetRunCount() const { return m_runs.size(); }

private:
    Kernel::CPtr<CStory> m_story;
    int m_nOffset = 0;
    std::vector<std::pair<int, Kernel::CPtr<const CGlyphAtts>>> m_runs;
};

// The paragraph attribute sets of the paragraphs a range touches.
class CUndoParaAtts
{
public:
    CUndoParaAtts() = default;
    void StoreRange(const CLogRange& range);
    // Paragraphs [first, last], by index.
    void StoreRange(CStory* story, int first, int last);
    void RestoreRange() const;

    bool IsEmpty() const { return m_atts.empty(); }
    CStory* GetStory() const { return m_story.get(); }
    int GetFirst() const { return m_nFirst; }
    int GetCount() const { return int(m_atts.size()); }

private:
    Kernel::CPtr<CStory> m_story;
    int m_nFirst = 0;
    std::vector<Kernel::CPtr<const CParaAtts>> m_atts;
};

} // namespace Story
