/*
 * Reduces a logical font to two scale factors and uses them to measure and place glyphs that the
 * face supplies in design units. The constructor fixes the scales and rounded metrics, and the
 * const methods only read them. LayOut and LayOutGlyphs both go through PlaceGlyphs, so their
 * glyphs stand at the same places. LayOut alone adds the bars, as long as the advance sum
 * PlaceGlyphs returns.
 */
#include "platform/gdi/fonts/CGDIFont.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace VorelGDI {

namespace {

// 12 points in document units, for a logical font without a height.
constexpr double DefaultEm = 12000.0;

int Round(double v)
{
    return static_cast<int>(std::lround(v));
}

} // namespace

CGDIFont::CGDIFont(const LOGFONT& font)
    : m_logFont(font), m_face(VCFontFace::Find(font.lfFaceName, font.lfWeight, font.lfItalic != 0))
{
    const VCFontDesignMetrics& design = m_face->GetMetrics();
    // The floor of 1 here and below prevents division by zero when a face reports no measures.
    const double upem = std::max(1, design.unitsPerEm);
    const double cell = std::max(1, design.ascent + design.descent);
    // With 1000 units per em, ascent 900 and descent 300, a height of -1000 gives an em of 1000,
    // and so does +1200: 1200 * 1000 / 1200.
    double em = DefaultEm;
    if (font.lfHeight < 0)
        em = -double(font.lfHeight);
    else if (font.lfHeight > 0)
        em = font.lfHeight * upem / cell;
    m_dScaleY = em / upem;
    // A width of 600 over an average of 500 stretches by 1.2; a width of 0 or less keeps the
    // face's proportions.
    m_dScaleX = font.lfWidth > 0 ? double(font.lfWidth) / std::max(1, design.averageCharWidth) : m_dScaleY;

    m_metrics.height = Round(em);
    m_metrics.ascent = Round(design.ascent * m_dScaleY);
    m_metrics.descent = Round(design.descent * m_dScaleY);
    m_metrics.internalLeading = std::max(0, m_metrics.ascent + m_metrics.descent - m_metrics.height);
    m_metrics.averageCharWidth = Round(design.averageCharWidth * m_dScaleX);
    m_metrics.underlinePosition = Round(design.underlinePosition * m_dScaleY);
    // Rounding may give 0 at small sizes, which would make the bar vanish.
    m_metrics.underlineThickness = std::max(1, Round(design.underlineThickness * m_dScaleY));
    m_metrics.strikeoutPosition = Round(design.strikeoutPosition * m_dScaleY);
    m_metrics.strikeoutThickness = std::max(1, Round(design.strikeoutThickness * m_dScaleY));
}

int CGDIFont::GetCharAdvance(char32_t code) const
{
    return Round(m_face->GetGlyphAdvance(m_face->GetGlyphIndex(code)) * m_dScaleX);
}

CGDIFontABC CGDIFont::GetCharABCWidths(char32_t code) const
{
    const std::uint32_t glyph = m_face->GetGlyphIndex(code);
    int left = 0, width = 0;
    m_face->GetGlyphInkExtent(glyph, left, width);
    CGDIFontABC abc;
    abc.a = Round(left * m_dScaleX);
    abc.b = Round(width * m_dScaleX);
    // Taken as the remainder rather than scaled, so rounding cannot break the sum: 0.6, 5.6 and an
    // advance of 7.2 give 1, 6 and 0.
    abc.c = GetCharAdvance(code) - abc.a - abc.b;
    return abc;
}

std::shared_ptr<const VCShapedGlyphs> CGDIFont::Shape(QStringView text) const
{
    return m_face->Shape(text, VCShapeRequest());
}

QTransform CGDIFont::PlaceAt(double x, double y) const
{
    return QTransform(m_dScaleX, 0, 0, m_dScaleY, x, y);
}

template <class Place>
double CGDIFont::PlaceGlyphs(const QPointF& origin, const CString& text, const int* advances, int count,
                             bool glyphIndexes, const int* rises, const Place& place) const
{
    const int length = text.GetLength();
    // starts[i]: where code unit i begins, from the advances.
    std::vector<double> starts(size_t(length) + 1, origin.x());
    // From x = 5, advances 10 and 20 for three code units give starts 5, 15, 35, 35.
    for (int i = 0; i < length; ++i)
        starts[size_t(i) + 1] = starts[size_t(i)] + (advances && i < count ? advances[i] : 0);

    if (glyphIndexes)
    {
        for (int i = 0; i < length; ++i)
            place(text.GetAt(i), PlaceAt(starts[size_t(i)], origin.y() - (rises && i < count ? rises[i] : 0)));
    }
    else if (length > 0)
    {
        // Rises are not used for shaped text.
        const auto glyphs = Shape(text.ToQString());
        // Glyphs of one cluster (a letter and its marks) follow each other
        // by their own advances from the cluster's start.
        int cluster = -1;
        // Counted in design units, so it is scaled only when a glyph is placed.
        double within = 0;
        for (const VCShapedGlyph& g : *glyphs)
        {
            // Keeps the index inside starts, which has length + 1 entries.
            const int at = std::clamp(g.cluster, 0, length);
            if (at != cluster)
            {
                cluster = at;
                within = 0;
            }
            place(g.glyph, PlaceAt(starts[size_t(at)] + (within + g.xOffset) * m_dScaleX,
                                   origin.y() - g.yOffset * m_dScaleY));
            // Moves only later glyphs of the same cluster; the next cluster starts from the
            // caller's advances.
            within += g.advance;
        }
    }
    return starts.back() - origin.x();
}

QPainterPath CGDIFont::LayOut(const QPointF& origin, const CString& text, const int* advances, int count,
                              bool glyphIndexes, const int* rises) const
{
    QPainterPath path;
    // With the winding rule, overlapping outlines that turn the same way stay filled, where
    // odd-even would leave holes.
    path.setFillRule(Qt::WindingFill);
    const double width = PlaceGlyphs(origin, text, advances, count, glyphIndexes, rises,
                                     [&](std::uint32_t glyph, const QTransform& place) {
                                         path.addPath(place.map(m_face->GetGlyphPath(glyph)));
                                     });
    path.addPath(Bars(origin, width));
    return path;
}

QPainterPath CGDIFont::Bars(const QPointF& origin, double width) const
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    auto bar = [&](int position, int thickness) {
        // With y downwards, subtracting the position puts the bar's top edge above the baseline,
        // and the thickness extends down from there.
        path.addRect(QRectF(origin.x(), origin.y() - position, width, thickness));
    };
    if (width > 0 && m_logFont.lfUnderline)
        bar(m_metrics.underlinePosition, m_metrics.underlineThickness);
    if (width > 0 && m_logFont.lfStrikeOut)
        bar(m_metrics.strikeoutPosition, m_metrics.strikeoutThickness);
    return path;
}

std::vector<CGDIFont::PlacedGlyph> CGDIFont::LayOutGlyphs(const QPointF& origin, const CString& text,
                                                          const int* advances, int count, bool glyphIndexes,
                                                          const int* rises) const
{
    std::vector<PlacedGlyph> glyphs;
    PlaceGlyphs(origin, text, advances, count, glyphIndexes, rises, [&](std::uint32_t glyph, const QTransform& place) {
        // The outline stays unscaled here, whereas LayOut maps it through the transform at once.
        glyphs.push_back({m_face->GetGlyphPath(glyph), place, glyph});
    });
    return glyphs;
}

} // namespace VorelGDI
