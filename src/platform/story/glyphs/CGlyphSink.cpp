/*
 * Collects glyphs, each paired with the attribute set in force when it was added. Text and glyph
 * strings are split into single glyphs that end in the virtual BaseAdd, so a derived sink sees
 * each of them. A session changes the set through SetGlyphAtts and holds the sink by reference, so
 * the sink must outlive it.
 */
#include "platform/story/glyphs/CGlyphSink.h"

#include <stdexcept>
#include <utility>

#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/glyphs/CGlyphString.h"

namespace Story {

CGlyphSink::CGlyphSink() : m_atts(CGlyphAtts::GetDefault()) {}

void CGlyphSink::SetGlyphAtts(const Kernel::CPtr<const CGlyphAtts>& atts)
{
    m_atts = atts ? atts : CGlyphAtts::GetDefault();
}

void CGlyphSink::BaseAdd(const Kernel::CPtr<const CGlyph>& glyph, const Kernel::CPtr<const CGlyphAtts>& atts)
{
    if (!glyph)
        throw std::invalid_argument("glyph missing");
    m_glyphs.emplace_back(glyph, atts ? atts : CGlyphAtts::GetDefault());
}

void CGlyphSink::Add(const Kernel::CPtr<const CGlyph>& glyph)
{
    BaseAdd(glyph, m_atts);
}

void CGlyphSink::Add(const CGlyphString& glyphs)
{
    for (int i = 0; i < glyphs.GetCount(); ++i)
        Add(glyphs.GetPtr(i));
}

void CGlyphSink::Add(const CString& text)
{
    CGlyphString glyphs;
    glyphs.Add(text);
    Add(glyphs);
}

std::vector<CLogGlyphState> CGlyphSink::TakeGlyphs()
{
    // The sink is left empty and can be filled again; its current attribute set stays.
    return std::exchange(m_glyphs, {});
}

CSinkAttsSession::CSinkAttsSession(CGlyphSink& sink) : m_sink(sink), m_saved(sink.GetGlyphAtts()) {}

CSinkAttsSession::~CSinkAttsSession()
{
    // Written straight to the field, so a derived sink's SetGlyphAtts is not called for the
    // restore.
    m_sink.m_atts = m_saved;
}

void CSinkAttsSession::ApplyDelta(const CGlyphAttsDelta& delta)
{
    m_sink.SetGlyphAtts(m_sink.GetGlyphAtts()->ApplyToCopy(delta));
}

} // namespace Story
