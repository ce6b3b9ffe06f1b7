#pragma once

#include <vector>

#include "platform/story/layout/FontProvider.h"

namespace Story {

// A provider without fonts, so that line tables come out exact whatever is
// installed: every code point is one glyph (its id is the code point)
// advancing 0.6 em; ascent 0.8 em, descent 0.2 em; no kerning or ligatures.
// The em is the requested size; face, weight and style change nothing.
class FixedMetricsFontProvider : public FontProvider
{
public:
    FontHandle ResolveRequest(const FontRequest& request) override;
    FontMetrics GetMetrics(FontHandle font) const override;
    ShapedRun Shape(QStringView text, FontHandle font, const ShapeOptions& options) override;

    // The measures for an em of the size, rounded to engine units.
    static FontMetrics MetricsFor(int emSize);
    static int AdvanceFor(int emSize);

private:
    const FontRequest* Find(FontHandle font) const;

    std::vector<FontRequest> m_fonts;
};

} // namespace Story
