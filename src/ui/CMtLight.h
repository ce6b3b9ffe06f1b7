#pragma once

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"

class V2DLtGeneral;

namespace V3dApplet {
class BaseEffects;
}
namespace VorelGDI {
class CRenderContextStack;
}

// The handle of one light of a 3-D effect: a ball showing what the light
// does on the surface, laid over the object, and a small square where the
// light comes from. Azimuth 0 is up and turns clockwise; elevation is 90 at
// the centre and 0 on the rim. The rectangle is in paper units.
class CMtLight
{
public:
    static constexpr int kMarkerPixels = 7;

    CMtLight() = default;
    virtual ~CMtLight() = default;

    void SetAzimuth(double degrees) { m_azimuth = degrees; }
    void SetElevation(double degrees) { m_elevation = degrees; }
    double GetAzimuth() const { return m_azimuth; }
    double GetElevation() const { return m_elevation; }
    // Both angles from a point; outside the rim, those of the nearest rim
    // point.
    void SetFromPoint(int x, int y);
    // Where the marker stands; (INT_MAX, INT_MAX) while hidden.
    CPoint GetHandlePoint() const;

    void SetRect(const CRect& rect) { m_rect = rect; }
    const CRect& GetRect() const { return m_rect; }
    // Whose lighting the ball previews, and which of its lights.
    void SetEffect(const V3dApplet::BaseEffects* effect, int light)
    {
        m_pEffect = effect;
        m_nLight = light;
    }
    void SetShown(bool shown) { m_bShown = shown; }
    bool IsShown() const { return m_bShown; }

    // The ball (screened over the drawing, so that black leaves it as it is)
    // and the marker, on the screen context, while shown.
    void Draw(VorelGDI::CRenderContextStack& context, const V2DLtGeneral& paperToDevice) const;

private:
    double m_azimuth = 0;
    double m_elevation = 0;
    CRect m_rect;
    const V3dApplet::BaseEffects* m_pEffect = nullptr;
    int m_nLight = 0;
    bool m_bShown = false;
};
