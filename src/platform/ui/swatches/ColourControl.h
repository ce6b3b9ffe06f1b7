#pragma once

#include <memory>

#include "platform/mfc/Types.h"

namespace VorelGDI {
class CColour;
}

namespace VorelUiGdi {

// The colour a picking control holds, with its hue (degrees), saturation
// and lightness (0 to 1) kept apart so that a grey keeps the hue it had.
class ColourControl
{
public:
    // The notification code a picking control sends its parent when the
    // user changed the colour.
    static constexpr UINT kColourChangedCode = 0x844E;

    ColourControl();
    virtual ~ColourControl();
    ColourControl(const ColourControl&) = delete;
    ColourControl& operator=(const ColourControl&) = delete;

    // Takes ownership; null is black.
    void SetNewColour(VorelGDI::CColour* colour);
    const VorelGDI::CColour& GetColour() const { return *m_pColour; }
    DWORD GetRGB() const;

    double GetH() const { return m_dHue; }
    double GetS() const { return m_dSaturation; }
    double GetL() const { return m_dLightness; }
    void SetH(double hue);
    void SetS(double saturation);
    void SetL(double lightness);
    void SetR(int red);
    void SetG(int green);
    void SetB(int blue);

protected:
    // The colour changed; the control redraws.
    virtual void OnColourSet() {}
    // The colour becomes an HSL colour of the three values.
    void SetHSLValues(double hue, double saturation, double lightness);

private:
    void SetRGBValue(DWORD rgb);

    std::unique_ptr<VorelGDI::CColour> m_pColour;
    double m_dHue = 0;
    double m_dSaturation = 0;
    double m_dLightness = 0;
};

} // namespace VorelUiGdi
