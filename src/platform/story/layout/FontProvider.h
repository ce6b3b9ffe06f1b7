#pragma once

#include <QStringView>

#include "platform/story/layout/FontTypes.h"

namespace Story {

// Where composition gets its fonts: a handle for the attributes of a run,
// the handle's vertical metrics, and the glyphs of a shaped run. Lengths are
// engine units. Composition asks only on the UI thread; a provider that also
// serves drawing on other threads guards what it shares.
class FontProvider
{
public:
    FontProvider() : m_nInstance(NewInstance()) {}
    FontProvider(const FontProvider&) : m_nInstance(NewInstance()) {}
    FontProvider& operator=(const FontProvider&) { return *this; }
    virtual ~FontProvider() = default;

    // Never the same for two providers, even at one address in turn: what
    // was measured with one is known by it.
    unsigned long long GetInstance() const { return m_nInstance; }

    FontHandle Resolve(const CGlyphAtts& atts) { return ResolveRequest(FontRequest::FromAtts(atts)); }
    FontHandle Resolve(const CGlyphAttsFlat& atts) { return ResolveRequest(FontRequest::FromAtts(atts)); }
    // Equal requests give equal handles. A face that is not there gives the
    // provider's fallback face, never an invalid handle.
    virtual FontHandle ResolveRequest(const FontRequest& request) = 0;

    // All zero for a handle this provider did not give.
    virtual FontMetrics GetMetrics(FontHandle font) const = 0;

    // The glyphs of one run of UTF-16 text in one font, direction and
    // script. Empty for an empty run or a handle this provider did not give.
    virtual ShapedRun Shape(QStringView text, FontHandle font, const ShapeOptions& options) = 0;

private:
    static unsigned long long NewInstance();
    unsigned long long m_nInstance;
};

} // namespace Story
