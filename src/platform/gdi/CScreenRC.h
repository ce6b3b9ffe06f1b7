#pragma once

#include "platform/gdi/CBitmapRC.h"

namespace VorelGDI {

// The off-screen bitmap a view draws its pages into before copying them to
// the window: a bitmap context for the current screen (opaque white at
// first, 96 dpi unless given). Pictures may draw into it from their export
// cache and from smaller resolution levels.
class CScreenRC : public CBitmapRC
{
public:
    CScreenRC(int width, int height, int colourOrder = 0, int dpi = CLtBitmap::DefaultResolution);

    // Whether the view showing it is active (kept for the view).
    bool IsActive() const { return m_bActive; }
    void SetActive(bool active) { m_bActive = active; }

private:
    bool m_bActive = true;
};

} // namespace VorelGDI
