#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace Story {

class CGlyphAtts;
class CGlyphAttsFlat;

// What a run of text asks of a font: the face by name, the size in engine
// units (1/72,000 inch, so 1000 per point) and the style.
struct FontRequest
{
    QString face;
    int size = 0;
    int weight = 400; // 100 to 900
    bool italic = false;

    // The request the character attributes make: font name (string 1),
    // size (int 0), weight (int 10, none read as normal) and italic (bool 0).
    static FontRequest FromAtts(const CGlyphAtts& atts);
    static FontRequest FromAtts(const CGlyphAttsFlat& atts);

    bool operator==(const FontRequest& other) const = default;
};

// A font a provider has resolved; only meaningful to the provider that gave
// it. The default handle is no font.
class FontHandle
{
public:
    FontHandle() = default;
    explicit FontHandle(int id) : m_nId(id) {}

    bool IsValid() const { return m_nId >= 0; }
    int GetId() const { return m_nId; }
    bool operator==(const FontHandle& other) const = default;

private:
    int m_nId = -1;
};

// The vertical measures of a font at its size, in engine units. Heights
// run upwards from the baseline: the underline's position is negative when
// it lies below the baseline; each position is the top of its stroke.
struct FontMetrics
{
    int emSize = 0;
    int ascent = 0;          // above the baseline, positive
    int descent = 0;         // below the baseline, positive
    int internalLeading = 0; // ascent + descent - em size, never negative
    int underlinePosition = 0;
    int underlineThickness = 0;
    int strikeoutPosition = 0;
    int strikeoutThickness = 0;

    bool operator==(const FontMetrics& other) const = default;
};

enum class TextDirection
{
    LeftToRight,
    RightToLeft
};

// How one run is shaped. A run has one font, one direction and one script.
struct ShapeOptions
{
    TextDirection direction = TextDirection::LeftToRight;
    // The four-letter script code ("Latn", "Hebr", "Arab"); empty lets the
    // shaper guess it from the text.
    QString script;
    // A language tag ("en", "de"); empty for none.
    QString language;
    bool kerning = true;
    bool ligatures = true;

    bool operator==(const ShapeOptions& other) const = default;
};

// One glyph of a shaped run. The cluster is the index, in the run's UTF-16
// text, of the first code unit the glyph shows; advance and offsets are in
// engine units, y upwards.
struct ShapedGlyph
{
    std::uint32_t glyphId = 0;
    int cluster = 0;
    int advance = 0;
    int xOffset = 0;
    int yOffset = 0;
    // Whether the glyph is the font's own for the character at the
    // cluster (not a mirrored, joined or substituted form).
    bool nominal = true;

    bool operator==(const ShapedGlyph& other) const = default;
};

// A shaped run: its glyphs in visual order, left to right (so clusters
// ascend in a left-to-right run and descend in a right-to-left one), and
// the sum of their advances.
struct ShapedRun
{
    std::vector<ShapedGlyph> glyphs;
    int advance = 0;
    // The drawing face the glyph ids belong to (its serial); 0 when they
    // are ids of no face drawing knows.
    std::uint64_t face = 0;
};

} // namespace Story
