/*
 * Serves layout with real faces. ResolveRequest finds or makes a table entry holding the request,
 * its face and the metrics already scaled to the size; GetMetrics, GetFamily and Shape then read
 * that entry through the handle. Shaping yields design units, which are scaled to engine units
 * here. The table has no lock, so one instance must not be used from several threads at once;
 * GetRequestMetrics stays clear of the table.
 */
#include "platform/story/layout/QtHarfBuzzFontProvider.h"

#include <climits>

#include <algorithm>
#include <cmath>

#include "platform/gdi/fonts/VCFontFace.h"

namespace Story {

namespace {

// Design units to engine units at the em size.
struct Scale
{
    // Engine units per design unit: a size of 12,000 on an em of 2048 gives 5.859375, so 1000
    // design units become 5859.
    double factor;
    // A stored size can be anything; the metrics of an absurd one saturate.
    int operator()(int design) const
    {
        // Clamped while still a double, because converting an out-of-range double to int is
        // undefined.
        return static_cast<int>(std::clamp(std::round(design * factor), double(INT_MIN), double(INT_MAX)));
    }
};

} // namespace

FontMetrics QtHarfBuzzFontProvider::ScaleMetrics(const FontRequest& request, const VorelGDI::VCFontFace& face)
{
    const VorelGDI::VCFontDesignMetrics& design = face.GetMetrics();
    const Scale scale{design.unitsPerEm > 0 ? double(request.size) / design.unitsPerEm : 0.0};
    FontMetrics m;
    m.emSize = request.size;
    m.ascent = scale(design.ascent);
    m.descent = scale(design.descent);
    // Added in 64 bits, since ascent and descent may each already be saturated. Ascent 11,000 and
    // descent 3000 at size 12,000 leave 2000; a sum below the em gives 0.
    m.internalLeading = static_cast<int>(
        std::clamp<long long>(static_cast<long long>(m.ascent) + m.descent - m.emSize, 0, INT_MAX));
    m.underlinePosition = scale(design.underlinePosition);
    // A thin stroke at a small size could round to 0 and vanish, so any positive size gets at
    // least 1.
    m.underlineThickness = std::max(request.size > 0 ? 1 : 0, scale(design.underlineThickness));
    m.strikeoutPosition = scale(design.strikeoutPosition);
    m.strikeoutThickness = std::max(request.size > 0 ? 1 : 0, scale(design.strikeoutThickness));
    return m;
}

QtHarfBuzzFontProvider::Font QtHarfBuzzFontProvider::MakeFont(const FontRequest& request)
{
    Font font{request, VorelGDI::VCFontFace::Find(CString(request.face), request.weight, request.italic), {}};
    // Metrics need the chosen face, so they are filled in once the entry has it.
    font.metrics = ScaleMetrics(request, *font.face);
    return font;
}

FontMetrics QtHarfBuzzFontProvider::GetRequestMetrics(const FontRequest& request)
{
    const FontRequest normal = FontHandleTable<Font>::Normal(request);
    const auto face = VorelGDI::VCFontFace::Find(CString(normal.face), normal.weight, normal.italic);
    return face ? ScaleMetrics(normal, *face) : FontMetrics();
}

QtHarfBuzzFontProvider& QtHarfBuzzFontProvider::GetShared()
{
    // Never destroyed: its faces must not outlive the application's fonts
    // at exit.
    static auto* shared = new QtHarfBuzzFontProvider;
    return *shared;
}

FontHandle QtHarfBuzzFontProvider::ResolveRequest(const FontRequest& request)
{
    const FontRequest normal = m_fonts.Normal(request);
    const FontHandle found = m_fonts.Lookup(normal);
    if (!found.IsValid())
        return m_fonts.Add(MakeFont(normal));
    // A face chosen before fonts were installed or removed is chosen again;
    // the handle stays.
    Font* font = m_fonts.Find(found);
    // Overwriting the entry in place keeps its index, and with it the handles already given out.
    // Until a request is resolved again, its handle goes on giving the old face and metrics.
    if (font->face->IsStale())
        *font = MakeFont(normal);
    return found;
}

FontMetrics QtHarfBuzzFontProvider::GetMetrics(FontHandle font) const
{
    const Font* found = m_fonts.Find(font);
    return found ? found->metrics : FontMetrics();
}

QString QtHarfBuzzFontProvider::GetFamily(FontHandle font) const
{
    const Font* found = m_fonts.Find(font);
    return found ? found->face->GetFamily() : QString();
}

ShapedRun QtHarfBuzzFontProvider::Shape(QStringView text, FontHandle font, const ShapeOptions& options)
{
    ShapedRun run;
    const Font* found = m_fonts.Find(font);
    if (!found || text.isEmpty())
        return run;
    VorelGDI::VCShapeRequest request;
    request.rightToLeft = options.direction == TextDirection::RightToLeft;
    request.script = options.script;
    request.language = options.language;
    request.kerning = options.kerning;
    request.ligatures = options.ligatures;
    const auto shaped = found->face->Shape(text, request);
    const int upem = found->face->GetMetrics().unitsPerEm;
    const Scale scale{upem > 0 ? double(found->request.size) / upem : 0.0};
    // Pen positions are scaled, not each advance, so rounding never adds up
    // along the run.
    long long designPen = 0;
    int pen = 0;
    run.glyphs.reserve(shaped->size());
    for (const VorelGDI::VCShapedGlyph& g : *shaped)
    {
        designPen += g.advance;
        // With a factor of 5.859375, three advances of 1000 put the pen at 5859, 11,719 and
        // 17,578, so the glyphs get 5859, 5860 and 5859. Rounding each advance alone would end at
        // 17,577.
        const int next = static_cast<int>(std::clamp(std::llround(designPen * scale.factor), (long long)INT_MIN,
                                                      (long long)INT_MAX));
        char32_t code = 0;
        // The character is looked up only to set the nominal flag; a cluster outside the text
        // leaves code at 0.
        if (g.cluster >= 0 && g.cluster < text.size()) {
            code = text[g.cluster].unicode();
            if (QChar::isHighSurrogate(code) && g.cluster + 1 < text.size() && text[g.cluster + 1].isLowSurrogate())
                code = QChar::surrogateToUcs4(text[g.cluster], text[g.cluster + 1]);
        }
        // The glyph is nominal when the face maps the cluster's character straight to the same
        // glyph id.
        run.glyphs.push_back({g.glyph, g.cluster, next - pen, scale(g.xOffset), scale(g.yOffset),
                              found->face->GetGlyphIndex(code) == g.glyph});
        pen = next;
    }
    // Each advance is the difference of two pen positions, so the last pen is exactly their sum.
    run.advance = pen;
    run.face = found->face->GetSerial();
    return run;
}

} // namespace Story
