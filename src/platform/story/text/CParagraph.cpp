/*
 * Edits the attributes of a paragraph and its glyph states, and reads runs and text from them.
 * Each edit checks its arguments, holds a story edit lock while it makes the change and ends with
 * Touch, whose new stamp makes the runs kept by GetRuns stale. Runs are told apart by the address
 * of the attribute set, not by its values, so edits hand one shared set to neighbouring states.
 */
#include "platform/story/text/CParagraph.h"

#include <QString>
#include <atomic>
#include <stdexcept>

#include "platform/story/atts/AttTypes.h"
#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/story/text/CStory.h"
#include "platform/story/text/CStoryEditLock.h"

namespace Story {

// The counter is shared by all paragraphs and atomic, so calls from different threads get
// different numbers too.
unsigned long long CParagraph::NewStamp()
{
    static std::atomic<unsigned long long> next{1};
    return next++;
}

void CParagraph::SetAtts(Kernel::CPtr<const CParaAtts> atts)
{
    if (!atts)
        throw std::invalid_argument("paragraph attributes missing");
    const CStoryEditLock lock(m_pStory);
    m_atts = std::move(atts);
    Touch();
}

CString CParagraph::GetStyleName() const
{
    return m_atts->Get(ParaString::StyleName);
}

void CParagraph::CheckRange(int first, int last) const
{
    // last may equal size(), so a range can take in the paragraph end, and an empty range passes.
    if (first < 0 || last < first || last > size())
        throw std::out_of_range("glyph range out of range");
}

void CParagraph::SetGlyphAtts(int first, int last, const Kernel::CPtr<const CGlyphAtts>& atts)
{
    CheckRange(first, last);
    if (!atts)
        throw std::invalid_argument("glyph attributes missing");
    const CStoryEditLock lock(m_pStory);
    for (int i = first; i < last; ++i)
        m_states[size_t(i)].SetAtts(atts);
    Touch();
}

void CParagraph::ApplyGlyphDelta(int first, int last, const CGlyphAttsDelta& delta)
{
    CheckRange(first, last);
    const CStoryEditLock lock(m_pStory);
    // One lookup per run: states of a run share their set.
    const CGlyphAtts* previousIn = nullptr;
    Kernel::CPtr<const CGlyphAtts> previousOut;
    for (int i = first; i < last; ++i) {
        CLogGlyphState& state = m_states[size_t(i)];
        // Compares with the set as it was before the change, since the state gets its new one
        // below: sets A, A, B cost two lookups.
        if (state.GetAtts() != previousIn) {
            previousIn = state.GetAtts();
            previousOut = previousIn->ApplyToCopy(delta);
        }
        state.SetAtts(previousOut);
    }
    Touch();
}

// With sets A, A, B the run from 0 ends at 2 and the run from 2 at 3; size() itself gives size()
// back.
int CParagraph::GetRunEnd(int first) const
{
    CheckRange(first, size());
    if (first == size())
        return first;
    const CGlyphAtts* atts = m_states[size_t(first)].GetAtts();
    int i = first + 1;
    while (i < size() && m_states[size_t(i)].GetAtts() == atts)
        ++i;
    return i;
}

std::shared_ptr<const CParagraphRuns> CParagraph::GetRuns() const
{
    // The size as well as the stamp: a paragraph being filled grows before
    // anything touches it.
    if (std::shared_ptr<const CParagraphRuns> kept = m_runs.load(std::memory_order_acquire);
        kept && kept->stamp == m_nStamp && kept->size == size())
        return kept;
    // Threads that find nothing current at the same time each build their own copy with the same
    // content; the last one stored is kept, and the others live as long as their callers hold
    // them.
    auto made = std::make_shared<CParagraphRuns>();
    made->stamp = m_nStamp;
    made->size = size();
    // Character glyphs are shared, one a code point: a hyphen is this glyph.
    const Kernel::CPtr<const CGlyph> hyphen = CGlyphFactory::GetInstance().GetChar(U'-');
    const CLogGlyphState* const first = m_states.data();
    const CLogGlyphState* const last = first + m_states.size();
    bool holds = false;
    for (const CLogGlyphState* run = first; run != last;) {
        const CGlyphAtts* atts = run->GetAtts();
        const CLogGlyphState* end = run;
        // No branch for the hyphen: the run is read to its end either way.
        bool dashes = false;
        do
            dashes |= end->GetGlyph() == hyphen.get();
        while (++end != last && end->GetAtts() == atts);
        holds |= dashes;
        made->ends.push_back(int(end - first));
        run = end;
    }
    made->holdsHyphen = holds;
    m_runs.store(made, std::memory_order_release);
    return made;
}

CString CParagraph::GetText() const
{
    QString text;
    text.reserve(qsizetype(m_states.size()));
    for (const CLogGlyphState& state : m_states) {
        // Code points from 0xD800 up go through the glyph's own text, as those beyond the basic
        // plane need two UTF-16 units.
        const CGlyph* glyph = state.GetGlyph();
        // A character of the basic plane is its own text: no string a glyph.
        if (const char32_t c = glyph->IsChar() ? glyph->Get() : 0; c > 0 && c < 0xD800)
            text += QChar(char16_t(c));
        else if (!glyph->IsEop())
            text += glyph->GetText().ToQString();
    }
    return CString(text);
}

int CParagraph::GetIndex() const
{
    return m_pStory ? m_pStory->GetParagraphIndex(this) : -1;
}

} // namespace Story
