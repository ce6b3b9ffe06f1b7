#pragma once

#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"

namespace VorelGDI {
class CRenderContextStack;
}

// The faces of the standard controls, drawn by our own code into a render
// context (no window system: they work headless and on any thread). Rects
// are in the context's logical units; the faces are drawn on its device
// pixel grid, as the controls of the desktop are.

// DrawFrameControl types and states, with their Windows values.
enum : UINT
{
    DFC_SCROLL = 3,
    DFC_BUTTON = 4,

    DFCS_BUTTONCHECK = 0x0000,
    DFCS_BUTTONRADIO = 0x0004,
    DFCS_BUTTONPUSH = 0x0010,

    DFCS_SCROLLUP = 0x0000,
    DFCS_SCROLLDOWN = 0x0001,
    DFCS_SCROLLLEFT = 0x0002,
    DFCS_SCROLLRIGHT = 0x0003,
    DFCS_SCROLLCOMBOBOX = 0x0005,

    DFCS_INACTIVE = 0x0100,
    DFCS_PUSHED = 0x0200,
    DFCS_CHECKED = 0x0400,
    DFCS_FLAT = 0x4000,
    DFCS_MONO = 0x8000,
};

// DrawEdge edges and flags.
enum : UINT
{
    BDR_RAISEDOUTER = 0x1,
    BDR_SUNKENOUTER = 0x2,
    BDR_RAISEDINNER = 0x4,
    BDR_SUNKENINNER = 0x8,
    EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER,
    EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER,
    EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER,
    EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER,

    BF_LEFT = 0x1,
    BF_TOP = 0x2,
    BF_RIGHT = 0x4,
    BF_BOTTOM = 0x8,
    BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM,
    BF_MIDDLE = 0x800,
    // The rectangle is shrunk to what lies inside the edge.
    BF_ADJUST = 0x2000,
    BF_FLAT = 0x4000,
    BF_MONO = 0x8000,
};

// The colours of the faces (0x00BBGGRR).
enum : COLORREF
{
    kFaceColour = 0xF0F0F0,
    kHighlightColour = 0xFFFFFF,
    kLightColour = 0xE3E3E3,
    kShadowColour = 0xA0A0A0,
    kDarkShadowColour = 0x696969,
    kWindowColour = 0xFFFFFF,
    kGlyphColour = 0x000000,
    kInactiveGlyphColour = 0x6D6D6D,
};

// Draws the edge; with BF_ADJUST the rectangle becomes its inside.
BOOL DrawEdge(VorelGDI::CRenderContextStack& rc, RECT& rect, UINT edge, UINT flags);

// Draws a push button, check box or radio button face (DFC_BUTTON), or a
// scroll or combo-box arrow button (DFC_SCROLL). FALSE for another type.
BOOL DrawFrameControl(VorelGDI::CRenderContextStack& rc, RECT& rect, UINT type, UINT state);
