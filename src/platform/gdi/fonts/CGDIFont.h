#pragma once

#include <QPainterPath>
#include <QTransform>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/gdi/fonts/VCFontFace.h"
#include "platform/mfc/CString.h"

namespace VorelGDI {

// The measures of a font at its size, in the logical font's units, as the
// Windows outline metrics give them: ascent and descent from the face's
// Windows values, positions upwards from the baseline to the top of their
// stroke.
struct CGDIFontMetrics
{
    int height = 0; // the em
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int averageCharWidth = 0;
    int underlinePosition = 0;
    int underlineThickness = 0;
    int strikeoutPosition = 0;
    int strikeoutThickness = 0;

    bool operator==(const CGDIFontMetrics& other) const = default;
};

// A character's advance in three parts, in logical units: the room before
// its ink (negative where the ink reaches back over the origin), the ink's
// width, and the room after it (negative where the ink reaches past the
// advance).
struct CGDIFontABC
{
    int a = 0;
    int b = 0;
    int c = 0;

    bool operator==(const CGDIFontABC& other) const = default;
};

// A font for drawing, made from a logical font: its face through the font
// database (missing faces fall back as VCFontFace::Find says), its size from
// the height (negative: the em; positive: ascent plus descent; 0: 12 points
// of document units), its width stretch from the width. Runs are shaped
// through the shaping cache composition uses, so text draws with the glyphs
// it was measured with.
class CGDIFont
{
public:
    explicit CGDIFont(const LOGFONT& font);

    const LOGFONT& GetLogFont() const { return m_logFont; }
    const VCFontFace& GetFace() const { return *m_face; }
    const CGDIFontMetrics& GetMetrics() const { return m_metrics; }
    // Logical units per design unit, down and across.
    double GetScaleY() const { return m_dScaleY; }
    double GetScaleX() const { return m_dScaleX; }

    // The advance of a character alone, in logical units.
    int GetCharAdvance(char32_t code) const;
    // The character's side bearings and ink width, from the face's glyph
    // extents; they add up to GetCharAdvance.
    CGDIFontABC GetCharABCWidths(char32_t code) const;
    // The glyphs of a left-to-right run, in design units.
    std::shared_ptr<const VCShapedGlyphs> Shape(QStringView text) const;

    // The outlines of a string laid out with the advances (one per UTF-16
    // code unit, logical units) from the origin on the baseline: each
    // character cluster starts where the advances before it end, so a
    // ligature stands at its first character and a kerned pair where
    // composition put it. With glyphIndexes the code units are glyph ids,
    // one glyph each. Missing advances count as 0; the logical font's
    // underline and strike-out are added as bars over the advances. Qt's y
    // downwards. Rises (with glyph ids, one per glyph, as many as the
    // advances) lift glyphs above the baseline.
    QPainterPath LayOut(const QPointF& origin, const CString& text, const int* advances, int count,
                        bool glyphIndexes, const int* rises = nullptr) const;
    // The glyphs of LayOut one by one, in drawing order, without the bars:
    // each outline in design units (shared with the face's cache) and the
    // transform that places it. Blank glyphs have empty outlines.
    struct PlacedGlyph
    {
        QPainterPath outline;
        QTransform place;
        std::uint32_t glyph = 0;
    };
    std::vector<PlacedGlyph> LayOutGlyphs(const QPointF& origin, const CString& text, const int* advances,
                                          int count, bool glyphIndexes, const int* rises = nullptr) const;
    // Whether LayOut adds underline or strike-out bars.
    bool HasBars() const { return m_logFont.lfUnderline || m_logFont.lfStrikeOut; }
    // The logical font's bars over a run of that width from the origin on
    // the baseline; empty without bars or width.
    QPainterPath Bars(const QPointF& origin, double width) const;

private:
    QTransform PlaceAt(double x, double y) const;
    // Calls place(glyph, transform) for each glyph; returns the advances'
    // sum.
    template <class Place>
    double PlaceGlyphs(const QPointF& origin, const CString& text, const int* advances, int count,
                       bool glyphIndexes, const int* rises, const Place& place) const;

    LOGFONT m_logFont;
    std::shared_ptr<const VCFontFace> m_face;
    CGDIFontMetrics m_metrics;
    double m_dScaleX = 1;
    double m_dScaleY = 1;
};

} // namespace VorelGDI
