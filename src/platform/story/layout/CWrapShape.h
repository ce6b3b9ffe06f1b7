#pragma once

#include <vector>

#include "platform/common/VCObject.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/story/WrapTypes.h"
#include "platform/story/layout/CSpan.h"

namespace Story {

// An area that text flows around (styles 1 to 3) or inside (style 4, or a
// shape flagged as the column's own outline), in the column's coordinates.
// Its outline is a poly-polygon read with the even-odd rule.
class CWrapShape : public VCObject, public PropertyExchangeHandler, public Kernel::CRefCount
{
    DECLARE_SERIAL(CWrapShape)
public:
    // A stored polygon may hold at most this many points.
    static constexpr int kMaxPoints = 1 << 20;

    CWrapShape() = default;
    CWrapShape(const CWrapShape& other);
    // The record of the name shapes are written under ("Story::CWrapShape").
    static const CRuntimeClass* GetEngineNameClass();
    CWrapShape& operator=(const CWrapShape& other);
    ~CWrapShape() override = default;

    WrapStyle::Type GetWrapStyle() const { return m_style; }
    void SetWrapStyle(WrapStyle::Type style) { m_style = style; }
    WrapToSide::Type GetWrapToSide() const { return m_side; }
    void SetWrapToSide(WrapToSide::Type side) { m_side = side; }
    // Distances kept clear around the shape; negative values count as 0.
    void SetBorders(int left, int top, int right, int bottom);
    CRect GetBorders() const { return m_borders; }
    // A column shape holds the text inside it whatever its style.
    bool IsColumn() const { return m_bColumn || m_style == WrapStyle::Column; }
    void SetIsColumn(bool column) { m_bColumn = column; }
    bool IsIncludeInUsedWidth() const { return m_bUsedWidth; }
    void SetIsIncludeInUsedWidth(bool include) { m_bUsedWidth = include; }
    bool IsIncludeInUsedHeight() const { return m_bUsedHeight; }
    void SetIsIncludeInUsedHeight(bool include) { m_bUsedHeight = include; }
    // Export to HTML cannot keep text around this shape.
    bool IsHTMLRefused() const { return m_bHTMLRefused; }
    void SetIsHTMLRefused(bool refused) { m_bHTMLRefused = refused; }

    void SetRectangle(const CRect& rect);
    // Contours of counts[i] points each, one after another in points. Throws
    // std::invalid_argument when the counts do not add up to the points, a
    // contour has fewer than 3 points, or there are more than kMaxPoints.
    void SetPolygon(const std::vector<CPoint>& points, const std::vector<int>& counts);
    const std::vector<CPoint>& GetPoints() const { return m_points; }
    const std::vector<int>& GetCounts() const { return m_counts; }
    CRect GetPolyPolygonBBox() const { return m_bbox; }
    void Offset(int dx, int dy);

    // Whether the band [top, bottom) meets the shape widened by its borders.
    bool MeetsBand(int top, int bottom) const;
    // What the shape takes out of the band: the widened bounding rectangle
    // for styles 1 and 2, the outline's extent within the band for style 3.
    // Empty when the band misses the shape or the style is none.
    CSpan GetExclusion(int top, int bottom) const;
    // For a column shape: the stretches inside the outline over the whole
    // band, so that no glyph box of the band leaves it; with borders, no
    // glyph box comes nearer the outline than they say.
    CSpans GetInteriorSpans(int top, int bottom) const;
    // The first height below y where what the shape does to a band can
    // change (a vertex or a widened edge); INT_MAX when there is none.
    int GetNextEventY(int y) const;

    // Schema 0: style, side (BYTE each), borders (4 LONG), flags (BYTE),
    // contour count and per contour its point count and points.
    void Serialize(CArchive& ar) override;
    // Style, side, borders, flags, and a "Contour" child per contour with
    // its "Point" children; a refused read leaves the shape as it was.
    bool ExchangeProperties(PropertyExchange& ex) override;
    const char* GetOutputRuntimeClassName() const override { return "Story::CWrapShape"; }

private:
    bool ExchangeSettings(PropertyExchange& ex);
    void UpdateBBox();
    CSpans InteriorSpansOf(int top, int bottom) const;
    // Interior stretches on one horizontal line, even-odd.
    CSpans SpansAt(double y) const;

    WrapStyle::Type m_style = WrapStyle::Rectangle;
    WrapToSide::Type m_side = WrapToSide::Both;
    CRect m_borders;
    bool m_bColumn = false;
    bool m_bUsedWidth = false;
    bool m_bUsedHeight = false;
    bool m_bHTMLRefused = false;
    std::vector<CPoint> m_points;
    std::vector<int> m_counts;
    CRect m_bbox;
};

// A wrap shape that holds its own copy of an outline given as contours,
// as frames make for the outline the text flows inside.
class CWrapShapeCopy : public CWrapShape
{
public:
    // Contours of counts[i] points each, one after another; a contour of
    // fewer than three points holds no area and is left out. False, with
    // the shape unchanged, when the counts do not add up to the points or
    // there are more than kMaxPoints.
    bool SetPolyPolygon(const std::vector<CPoint>& points, const std::vector<int>& counts);
};

// Intersection and difference of sorted, disjoint stretch lists.
CSpans IntersectSpans(const CSpans& a, const CSpans& b);
CSpans SubtractSpan(const CSpans& a, const CSpan& cut);

} // namespace Story
