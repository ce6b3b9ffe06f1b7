#pragma once

#include "platform/gdi/bitmaps/CBitmap.h"
#include "platform/gdi/fills/CFillGradient.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CRect.h"

namespace VorelGDI {

// A fill that paints a picture. Three control points place it: the
// gradient's start is the picture's bottom-left corner, its end the
// bottom-right corner, and the third point the top-left corner, so any
// parallelogram may take the picture. A tiling fill repeats the picture
// beside itself over the whole area; a non-tiling one stretches it onto the
// controls, which normally span the area filled (beyond them the picture
// repeats too: the painting is one texture). The bitmap is shared by
// counted reference; without one the fill paints nothing. The colour pairs
// of the base are kept but not painted.
class CFillBitmap : public CFillGradient
{
    DECLARE_SERIAL(CFillBitmap)

public:
    static const AttributeTable<CFillBitmap>& GetAttributeTable();

    // No bitmap, not tiling, over the square (0, 0, 72000, 72000).
    CFillBitmap();
    // A copy shares the bitmap.
    CFillBitmap(const CFillBitmap&) = default;
    CFillBitmap& operator=(const CFillBitmap&) = default;
    ~CFillBitmap() override = default;

    Kind GetKind() const override { return Kind::Bitmap; }
    CFillBitmap* Clone() const override { return new CFillBitmap(*this); }

    const Kernel::CPtr<CBitmap>& GetBitmap() const { return m_bitmap; }
    void SetBitmap(Kernel::CPtr<CBitmap> bitmap) { m_bitmap = std::move(bitmap); }

    // The picture stretched onto the rectangle (any corner order), upright.
    void SetControlsForNonTiling(const RECT& rect);
    // One tile placed by its bottom-left, bottom-right and top-left corners.
    void SetControlsForTiling(const POINT& start, const POINT& end, const POINT& third);
    CPoint GetThird() const { return m_Third; }
    bool IsTiled() const { return m_bTiled; }
    // One tile placed by its centre and the middles of its right and top
    // edges (the form the on-page handles show); tiling.
    void SetTileControls(const POINT& centre, const POINT& xPoint, const POINT& yPoint);
    // The picture's size in pixels; 0 by 0 without a valid picture.
    CSize GetPictureSize() const;

    // The tile's centre and the middles of its right and top edges.
    std::vector<CPoint> GetControls() const override;
    void SetControls(const std::vector<CPoint>& points) override;
    // The picture stretched onto the rectangle; the tiling setting stays.
    void SetDefaultControls(const CRect& bounds) override;

    // Maps the three control points.
    void Transform(const V2DLtGeneral& transform) override;
    // The picture through the controls at the opacity level, shaded; a
    // bitmap that is not transparent paints opaque.
    void GetPaint(FillPaint& paint, const PaintOpacity& opacity) const override;

    // After the gradient's part: version 1, the third point, the tiling
    // flag and the bitmap as an object (null for none).
    void Serialize(CArchive& ar) override;

protected:
    // "Third", "Tiled" and "Bitmap" after the gradient's keys.
    bool ExchangeProperties(PropertyExchange& ex) override;
    // Equal controls and tiling, and the same bitmap or equal ones.
    bool IsEqual(const CFill& other) const override;

private:
    CPoint m_Third;
    bool m_bTiled = false;
    Kernel::CPtr<CBitmap> m_bitmap;
};

} // namespace VorelGDI
