#pragma once

#include <vector>

#include "platform/gdi/bitmaps/IImageAdjustments.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

namespace VorelGDI {

class CCMYK_Mapper;

// The draw mode of one printing plate: every colour drawn becomes the grey
// of that plate's ink (no ink white, full ink black), alpha kept. Process
// plates take their ink from the document's CMYK conversion; a spot plate
// inks its own colour and its lighter tints (a tint of 30 is 70% ink),
// which the process plates then leave out.
class CDrawModeSeparation : public IImageAdjustments
{
public:
    enum Plate
    {
        Cyan = 0,
        Magenta = 1,
        Yellow = 2,
        Black = 3,
        Spot = 4
    };

    // The mapper must outlive the draw mode. spotColour is the colour word
    // of a spot plate; spots lists the spot colours the process plates
    // leave out.
    CDrawModeSeparation(Plate plate, const CCMYK_Mapper& mapper, DWORD spotColour = 0,
                        std::vector<DWORD> spots = {});

    Plate GetPlate() const { return m_Plate; }
    // The plate's ink for a colour word, 0 to 255.
    int InkOf(DWORD colour) const;
    void AdjustImage(QImage& image) const override;
    // The ink a spot colour lays for a colour word that is the spot or one
    // of its lighter tints, 0 to 255; -1 for any other colour.
    static int SpotInkOf(DWORD colour, DWORD spot);

private:
    Plate m_Plate;
    const CCMYK_Mapper& m_rMapper;
    DWORD m_SpotColour;
    std::vector<DWORD> m_Spots;
};

} // namespace VorelGDI
