#pragma once

#include <functional>

#include "platform/gdi/render/CBitmapRC.h"

class QImage;
class QPainter;
class QRect;

namespace VorelGDI {

class CRenderer;

// The off-screen bitmap a view draws its pages into before copying them to
// the window: a bitmap context for the current screen (opaque white at
// first, 96 dpi unless given). Pictures may draw into it from their export
// cache and from smaller resolution levels. Only the invalid regions are
// drawn again; the rest keeps what was drawn before.
class CScreenRC : public CBitmapRC
{
public:
    // Applied to the pixels of every area drawn again (the document's
    // screen colour correction); empty for none.
    using ColourTransform = std::function<void(QImage& image, const QRect& area)>;

    CScreenRC(int width, int height, int colourOrder = 0, int dpi = CLtBitmap::DefaultResolution);
    // A one-pixel bitmap until SetRect sizes it to the window.
    CScreenRC(int colourOrder, bool forCurrentScreen);

    // Whether the view showing it is active (kept for the view).
    bool IsActive() const { return m_bActive; }
    void SetActive(bool active) { m_bActive = active; }

    // New white pixels of the rectangle's size (at least 1 by 1); what was
    // drawn is gone, so the caller invalidates it all.
    void SetRect(const CRect& client);

    // Draws every render region again through the renderer, each clipped
    // to its pixels (whole pixels, so neighbouring areas meet without a
    // seam): cleared to white first when asked, then the colour transform.
    // The drawn regions are removed unless kept. A renderer that throws
    // leaves the context balanced and the regions it did not reach.
    void Update(CRenderer& renderer, bool clearFirst, bool keepRegions);
    // Copies the bitmap to the window's painter within the device clip.
    void UpdateDC(QPainter& painter) const;
    // Pixels of the bitmap copied to the window; the whole bitmap when
    // empty.
    void SetDeviceClipRect(const CRect& device) { m_deviceClip = device; }
    const CRect& GetDeviceClipRect() const { return m_deviceClip; }
    // A painter drawing straight on the bitmap during a paint keeps to the
    // device clip: the paint puts back only those pixels afterwards.
    void ClipToDevice(QPainter& painter) const;

    // Moves the pixels by (dx, dy) in place; the uncovered strips keep
    // stale pixels until they are drawn again.
    void Scroll(int dx, int dy);

    // The pixels a paper rectangle covers under the view transform, grown
    // to whole pixels and limited to the bitmap.
    CRect PaperToDevice(const CRect& paper) const;
    // Every pixel a paper rectangle touches under the map, unclamped.
    static CRect EnclosingPixels(const CRect& paper, const V2DLtGeneral& map);

    void SetColourTransform(ColourTransform transform) { m_colourTransform = std::move(transform); }
    const ColourTransform& GetColourTransform() const { return m_colourTransform; }
    // 2 blends for a CMYK-corrected screen, 0 plainly.
    int GetBlendMode() const { return m_nBlendMode; }
    void SetBlendMode(int mode) { m_nBlendMode = mode; }
    int GetColourOrder() const { return m_nColourOrder; }

private:
    void RenderRegion(CRenderer& renderer, const CRect& paper, bool clearFirst);

    bool m_bActive = true;
    int m_nColourOrder = 0;
    int m_nDpi = CLtBitmap::DefaultResolution;
    int m_nBlendMode = 0;
    CRect m_deviceClip;
    ColourTransform m_colourTransform;
};

} // namespace VorelGDI
