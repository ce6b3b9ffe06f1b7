#pragma once

#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/story/text/CLogGlyphState.h"

namespace Story {

class CGlyphString;

// Where glyphs go on their way to layout: each glyph added takes the sink's
// current attribute set. Derived sinks filter in SetGlyphAtts and BaseAdd.
class CGlyphSink
{
public:
    CGlyphSink();
    CGlyphSink(const CGlyphSink&) = default;
    CGlyphSink& operator=(const CGlyphSink&) = default;
    virtual ~CGlyphSink() = default;

    // The set glyphs added from now on take; null stands for the defaults.
    virtual void SetGlyphAtts(const Kernel::CPtr<const CGlyphAtts>& atts);
    const Kernel::CPtr<const CGlyphAtts>& GetGlyphAtts() const { return m_atts; }

    // Appends the glyph with the set. Throws std::invalid_argument for a
    // missing glyph.
    virtual void BaseAdd(const Kernel::CPtr<const CGlyph>& glyph, const Kernel::CPtr<const CGlyphAtts>& atts);
    // With the current set.
    void Add(const Kernel::CPtr<const CGlyph>& glyph);
    void Add(const CGlyphString& glyphs);
    // Text as CGlyphString::Add(text) makes it glyphs.
    void Add(const CString& text);

    const std::vector<CLogGlyphState>& GetGlyphs() const { return m_glyphs; }
    std::vector<CLogGlyphState> TakeGlyphs();

private:
    friend class CSinkAttsSession;

    std::vector<CLogGlyphState> m_glyphs;
    Kernel::CPtr<const CGlyphAtts> m_atts;
};

// Changes the attribute set of a sink while it lives, and puts the set back
// as it was when it ends.
class CSinkAttsSession
{
public:
    explicit CSinkAttsSession(CGlyphSink& sink);
    ~CSinkAttsSession();
    CSinkAttsSession(const CSinkAttsSession&) = delete;
    CSinkAttsSession& operator=(const CSinkAttsSession&) = delete;

    // Applies the delta to the sink's current set (through SetGlyphAtts).
    void ApplyDelta(const CGlyphAttsDelta& delta);
    const Kernel::CPtr<const CGlyphAtts>& GetAtts() const { return m_sink.GetGlyphAtts(); }

private:
    CGlyphSink& m_sink;
    Kernel::CPtr<const CGlyphAtts> m_saved;
};

} // namespace Story
