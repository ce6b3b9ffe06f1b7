#include "platform/story/layout/FixedMetricsFontProvider.h"

#include <algorithm>
#include <cmath>

namespace Story {

namespace {

int Part(int emSize, double fraction)
{
    return static_cast<int>(std::lround(emSize * fraction));
}

} // namespace

FontHandle FixedMetricsFontProvider::ResolveRequest(const FontRequest& request)
{
    FontRequest normal = request;
    normal.size = std::max(request.size, 0);
    const auto found = std::find(m_fonts.begin(), m_fonts.end(), normal);
    if (found != m_fonts.end())
        return FontHandle(static_cast<int>(found - m_fonts.begin()));
    m_fonts.push_back(normal);
    return FontHandle(static_cast<int>(m_fonts.size()) - 1);
}

const FontRequest* FixedMetricsFontProvider::Find(FontHandle font) const
{
    if (!font.IsValid() || font.GetId() >= static_cast<int>(m_fonts.size()))
        return nullptr;
    return &m_fonts[static_cast<size_t>(font.GetId())];
}

FontMetrics FixedMetricsFontProvider::MetricsFor(int emSize)
{
    FontMetrics metrics;
    metrics.emSize = emSize;
    metrics.ascent = Part(emSize, 0.8);
    metrics.descent = Part(emSize, 0.2);
    metrics.internalLeading = std::max(0, metrics.ascent + metrics.descent - emSize);
    metrics.underlinePosition = -Part(emSize, 0.1);
    metrics.underlineThickness = std::max(1, Part(emSize, 0.05));
    metrics.strikeoutPosition = Part(emSize, 0.3);
    metrics.strikeoutThickness = std::max(1, Part(emSize, 0.05));
    return metrics;
}

int FixedMetricsFontProvider::AdvanceFor(int emSize)
{
    return Part(emSize, 0.6);
}

FontMetrics FixedMetricsFontProvider::GetMetrics(FontHandle font) const
{
    const FontRequest* request = Find(font);
    return request ? MetricsFor(request->size) : FontMetrics();
}

ShapedRun FixedMetricsFontProvider::Shape(QStringView text, FontHandle font, const ShapeOptions& options)
{
    ShapedRun run;
    const FontRequest* request = Find(font);
    if (!request)
        return run;
    const int advance = AdvanceFor(request->size);
    for (qsizetype i = 0; i < text.size(); ++i)
    {
        char32_t code = text[i].unicode();
        const int cluster = static_cast<int>(i);
        if (QChar::isHighSurrogate(code) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        run.glyphs.push_back({code, cluster, advance, 0, 0});
        run.advance += advance;
    }
    if (options.direction == TextDirection::RightToLeft)
        std::reverse(run.glyphs.begin(), run.glyphs.end());
    return run;
}

} // namespace Story
