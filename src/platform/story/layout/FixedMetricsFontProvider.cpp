/*
 * Gives layout fonts whose measures are plain fractions of the requested size, so no font file is
 * read. ResolveRequest turns a request into a handle; GetMetrics and Shape look that handle up
 * again and work out their numbers from the stored size. An unknown handle gives zero metrics or
 * an empty run.
 */
#include "platform/story/layout/FixedMetricsFontProvider.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Story {

namespace {

// Rounds to the nearest unit: at an em of 12,003 the ascent (9602.4) becomes 9602 and the descent
// (2400.6) becomes 2401, which still add up to the em.
int Part(int emSize, double fraction)
{
    return static_cast<int>(std::lround(emSize * fraction));
}

} // namespace

FontHandle FixedMetricsFontProvider::ResolveRequest(const FontRequest& request)
{
    // Normalised before the lookup, so that sizes -5 and 0 share one entry and one handle.
    const FontRequest normal = m_fonts.Normal(request);
    const FontHandle found = m_fonts.Lookup(normal);
    return found.IsValid() ? found : m_fonts.Add({normal});
}

FontMetrics FixedMetricsFontProvider::MetricsFor(int emSize)
{
    FontMetrics metrics;
    metrics.emSize = emSize;
    metrics.ascent = Part(emSize, 0.8);
    metrics.descent = Part(emSize, 0.2);
    metrics.internalLeading = std::max(0, metrics.ascent + metrics.descent - emSize);
    metrics.underlinePosition = -Part(emSize, 0.1);
    // Strokes of a visible font are at least one unit thick.
    const int stroke = emSize > 0 ? std::max(1, Part(emSize, 0.05)) : 0;
    metrics.underlineThickness = stroke;
    metrics.strikeoutPosition = Part(emSize, 0.3);
    metrics.strikeoutThickness = stroke;
    return metrics;
}

int FixedMetricsFontProvider::AdvanceFor(int emSize)
{
    return Part(emSize, 0.6);
}

FontMetrics FixedMetricsFontProvider::GetMetrics(FontHandle font) const
{
    const Font* found = m_fonts.Find(font);
    return found ? MetricsFor(found->request.size) : FontMetrics();
}

ShapedRun FixedMetricsFontProvider::Shape(QStringView text, FontHandle font, const ShapeOptions& options)
{
    ShapedRun run;
    const Font* found = m_fonts.Find(font);
    if (!found)
        return run;
    const int advance = AdvanceFor(found->request.size);
    // A run's sum saturates: long runs of large text must not wrap round.
    long long sum = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
    {
        char32_t code = text[i].unicode();
        // Taken before the index skips a low surrogate: "a", a surrogate pair and "b" get clusters
        // 0, 1 and 3. A lone surrogate still gets a glyph of its own.
        const int cluster = static_cast<int>(i);
        if (QChar::isHighSurrogate(code) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        run.glyphs.push_back({code, cluster, advance, 0, 0});
        sum += advance;
    }
    run.advance = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    // The loop builds glyphs in text order; the run must hold them in visual order, here clusters
    // 3, 1, 0.
    if (options.direction == TextDirection::RightToLeft)
        std::reverse(run.glyphs.begin(), run.glyphs.end());
    return run;
}

} // namespace Story
