#pragma once

#include <vector>

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/raster/CFilterParams.h"

template <typename Owner> class AttributeTable;

// Red-eye removal at places of the picture, in its pixels: a point treats
// the round area about it (of PointRadius pixels, or a twentieth of the
// picture's smaller side when that is more), a rectangle the ellipse inside
// it. There a pixel whose red stands well above its green and blue takes
// the mean of those two as its red; other pixels stay. The places are
// full-size pixels, which the coarser levels drawn on screen do not share,
// so it runs on the adjustment worker, never at draw time.
class CRedEyeParams : public CFilterParams
{
    DECLARE_SERIAL(CRedEyeParams)

public:
    static constexpr int PointRadius = 6;
    // Red counts as an eye's when it is above this many times the larger of
    // green and blue (in tenths) and above MinRed.
    static constexpr int RedRatioTenths = 15;
    static constexpr int MinRed = 60;
    // More places than this are refused when read.
    static constexpr int MaxPlaces = 4096;

    static const AttributeTable<CRedEyeParams>& GetAttributeTable();

    CRedEyeParams() = default;
    CRedEyeParams(const CRedEyeParams&) = default;

    int GetType() const override { return TypeRedEye; }
    CFilterParams* Clone() const override { return new CRedEyeParams(*this); }
    CEffectFilter* CreateFilter() const override;
    void AdjustImage(QImage& image) const override;

    void AddPoint(const CPoint& pixel) { m_points.push_back(pixel); }
    // Corners in any order.
    void AddRect(const CRect& pixels);
    const std::vector<CPoint>& GetPoints() const { return m_points; }
    const std::vector<CRect>& GetRects() const { return m_rects; }

protected:
    bool IsEqual(const CFilterParams& other) const override;
    // The points (count, then x and y as LONG each), then the rectangles
    // (count, then left, top, right, bottom).
    void SerializeFields(CArchive& ar) override;
    // One "Point" child per point ("Pt"), one "Rect" child per rectangle
    // ("TopLeft", "BottomRight").
    bool ExchangeFields(PropertyExchange& ex) override;

private:
    std::vector<CPoint> m_points;
    std::vector<CRect> m_rects;
};
