#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "platform/story/atts/CParaAtts.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraphRuns.h"

namespace Story {

class CStory;
class CGlyphAttsDelta;

// A paragraph: its glyph states, the last always the paragraph end, and its
// paragraph attribute set. Held by its story, which alone changes the text.
class CParagraph
{
public:
    using const_iterator = std::vector<CLogGlyphState>::const_iterator;

    explicit CParagraph(CStory* story, Kernel::CPtr<const CParaAtts> atts)
        : m_pStory(story), m_atts(atts ? std::move(atts) : CParaAtts::GetDefault()), m_nStamp(NewStamp())
    {
    }
    CParagraph(const CParagraph&) = delete;
    CParagraph& operator=(const CParagraph&) = delete;

    CStory* GetStory() const { return m_pStory; }
    // The glyph states with the paragraph end.
    int size() const { return int(m_states.size()); }
    const_iterator begin() const { return m_states.begin(); }
    const_iterator end() const { return m_states.end(); }
    const CLogGlyphState& operator[](int i) const { return m_states.at(size_t(i)); }

    const CParaAtts* GetAtts() const { return m_atts.get(); }
    const Kernel::CPtr<const CParaAtts>& GetAttsPtr() const { return m_atts; }
    void SetAtts(Kernel::CPtr<const CParaAtts> atts);
    CString GetStyleName() const;

    // Gives the glyph states [first, last) the attribute set; the set is
    // shared, so the run keeps comparing equal by identity.
    void SetGlyphAtts(int first, int last, const Kernel::CPtr<const CGlyphAtts>& atts);
    // Applies the delta to each glyph state of [first, last). Equal sets in
    // come out as one shared set.
    void ApplyGlyphDelta(int first, int last, const CGlyphAttsDelta& delta);

    // The end of the run that starts at first: the first later state whose
    // set is a different object.
    int GetRunEnd(int first) const;
    // The runs and the hyphen, read from the states when the paragraph
    // changed since they were last asked for. Safe to ask from any thread
    // that may read the text.
    std::shared_ptr<const CParagraphRuns> GetRuns() const;
    // The text of the paragraph without its end.
    CString GetText() const;
    // The index of the paragraph in its story.
    int GetIndex() const;

    // Changes with every change of the glyphs or attributes, and no two
    // paragraphs ever share one, so layouts find what changed since they
    // composed by comparing stamps.
    unsigned long long GetStamp() const { return m_nStamp; }
    void Touch() { m_nStamp = NewStamp(); }

private:
    friend class CStory;
    void CheckRange(int first, int last) const;
    static unsigned long long NewStamp();

    CStory* m_pStory;
    std::vector<CLogGlyphState> m_states;
    Kernel::CPtr<const CParaAtts> m_atts;
    unsigned long long m_nStamp;
    mutable std::atomic<std::shared_ptr<const CParagraphRuns>> m_runs;
};

} // namespace Story
