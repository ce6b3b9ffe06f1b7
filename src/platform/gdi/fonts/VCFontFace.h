#pragma once

#include <QPainterPath>
#include <QRawFont>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/mfc/CString.h"

namespace VorelGDI {

// A face's measures in its own design units, as its OS/2, hhea and post
// tables give them: ascent and descent are the Windows ones (winAscent,
// winDescent), positions run upwards from the baseline and name the top of
// their stroke.
struct VCFontDesignMetrics
{
    int unitsPerEm = 0;
    int ascent = 0;
    int descent = 0;
    int underlinePosition = 0;
    int underlineThickness = 0;
    int strikeoutPosition = 0;
    int strikeoutThickness = 0;
    int averageCharWidth = 0; // OS/2 xAvgCharWidth
};

// How one run is shaped: one face, direction and script.
struct VCShapeRequest
{
    bool rightToLeft = false;
    QString script;   // four-letter code, empty: guessed from the text
    QString language; // empty: none
    bool kerning = true;
    bool ligatures = true;

    bool operator==(const VCShapeRequest& other) const = default;
};

// One shaped glyph in design units, y upwards; the cluster is the index of
// the first UTF-16 code unit the glyph shows.
struct VCShapedGlyph
{
    std::uint32_t glyph = 0;
    int cluster = 0;
    int advance = 0;
    int xOffset = 0;
    int yOffset = 0;
};

using VCShapedGlyphs = std::vector<VCShapedGlyph>;

// A face chosen through Qt's font database, shaped by HarfBuzz on a face
// made from the same font's tables, so the glyph ids HarfBuzz gives are the
// ids the outlines are drawn with. Shared by composition and drawing on any
// thread: the face holds its own copy of the font's tables, read once when
// it is made, so it serves every thread and outlives the one that made it.
class VCFontFace
{
public:
    // The face for the name and style: the installed face of that name, else
    // the free face that stands in for it, else DejaVu Sans. Faces are made
    // once and shared. Never null.
    static std::shared_ptr<const VCFontFace> Find(const CString& faceName, int weight, bool italic);

    ~VCFontFace();
    VCFontFace(const VCFontFace&) = delete;
    VCFontFace& operator=(const VCFontFace&) = delete;

    // The family the face really is.
    const QString& GetFamily() const { return m_family; }
    // Whether the face stands in for a name that was not installed.
    bool IsFallback() const { return m_bFallback; }
    // A face chosen before fonts were last installed or removed: the name
    // may now find another face (its own, or a stand-in for a face gone),
    // and Find chooses again.
    bool IsStale() const;
    // Counts the changes of the font database.
    static unsigned GetDatabaseGeneration();
    // A number no other face of the process has had, even one made later at
    // the same address.
    std::uint64_t GetSerial() const { return m_nSerial; }
    int GetWeight() const { return m_nWeight; }
    bool IsItalic() const { return m_bItalic; }
    const VCFontDesignMetrics& GetMetrics() const { return m_metrics; }

    // The glyphs of the run, in visual order, from the shaping cache that
    // composition and drawing share.
    std::shared_ptr<const VCShapedGlyphs> Shape(QStringView text, const VCShapeRequest& request) const;
    // The glyph's outline in design units, Qt's y downwards, baseline at 0.
    QPainterPath GetGlyphPath(std::uint32_t glyph) const;
    // The glyph of a code point; 0 when the face has none.
    std::uint32_t GetGlyphIndex(char32_t code) const;
    // The design advance of a glyph.
    int GetGlyphAdvance(std::uint32_t glyph) const;
    // The font the glyph ids belong to, at an em of its design units, for a
    // device that takes glyphs (a printer's page); for the calling thread
    // only, and invalid for a face whose outlines are slanted here.
    QRawFont GetRawFont() const;
    // Where the glyph's ink starts from its origin and how wide it is, in
    // design units; both 0 for a blank glyph or one the face lacks.
    void GetGlyphInkExtent(std::uint32_t glyph, int& left, int& width) const;

private:
    struct Data;
    VCFontFace(const QString& family, int weight, bool italic);
    VCShapedGlyphs ShapeUncached(QStringView text, const VCShapeRequest& request) const;
    friend class VCShapingCache;

    QString m_family;
    int m_nWeight;
    bool m_bItalic;
    bool m_bFallback = false;
    unsigned m_nGeneration;
    std::uint64_t m_nSerial;
    VCFontDesignMetrics m_metrics;
    std::unique_ptr<Data> m_data;
};

} // namespace VorelGDI
