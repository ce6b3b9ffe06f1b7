#pragma once

#include "platform/mfc/Types.h"

namespace VorelGDI {

// A pen measured on the output surface: its width is in device pixels
// whatever the transform, as guides and frame outlines need.
class CSurfacePen
{
public:
    enum Style : int
    {
        Solid = 0,
        Dash = 1,
        Dot = 2,
        DashDot = 3,
        DashDotDot = 4,
        Null = 5
    };

    // Throws CInvalidArgException for an unknown style or a negative width.
    // Width 0 is the thinnest line the device draws (one pixel).
    CSurfacePen(int style, int width, DWORD colour);
    // A solid line one device pixel wide at any zoom: the wavy line under
    // misspelt words.
    static CSurfacePen Device(DWORD colour) { return CSurfacePen(Solid, 1, colour); }

    int GetStyle() const { return m_nStyle; }
    int GetWidth() const { return m_nWidth; }
    // A colour word (red in the low byte).
    DWORD GetColour() const { return m_colour; }

private:
    int m_nStyle;
    int m_nWidth;
    DWORD m_colour;
};

} // namespace VorelGDI
