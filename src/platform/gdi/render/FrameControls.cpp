/*
 * Draws edges, check boxes, radio buttons, push buttons and scroll arrows as filled blocks of
 * whole device pixels. DrawEdge and DrawFrameControl turn the caller's logical rectangle into a
 * normalised device one, and PixelPainter converts each block back to logical units for the render
 * context. DrawEdgePixels builds the nested rings that edges, buttons and check boxes share, while
 * the radio button is worked out pixel by pixel. The painter keeps a null pen pushed for its
 * lifetime, so it must not outlive the context.
 */
#include "platform/gdi/render/FrameControls.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CSurfaceBrush.h"
#include "platform/gdi/render/CSurfacePen.h"

namespace {

using VorelGDI::CRenderContextStack;

// Fills device pixels with a colour, without an outline.
class PixelPainter
{
public:
    explicit PixelPainter(CRenderContextStack& rc) : m_rc(rc)
    {
        m_rc.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Null, 0, 0));
    }
    ~PixelPainter() { m_rc.PopPen(); }
    // A copy would pop the one pushed pen a second time.
    PixelPainter(const PixelPainter&) = delete;
    PixelPainter& operator=(const PixelPainter&) = delete;

    // Right and bottom are outside the filled area.
    void Fill(int left, int top, int right, int bottom, COLORREF colour)
    {
        // Rings may shrink a small rectangle past empty; such areas paint nothing.
        if (right <= left || bottom <= top)
            return;
        m_rc.PushBrush(VorelGDI::CSurfaceBrush(colour));
        m_rc.Rectangle(m_rc.DPtoLP(CRect(left, top, right, bottom)));
        m_rc.PopBrush();
    }
    void Pixel(int x, int y, COLORREF colour) { Fill(x, y, x + 1, y + 1, colour); }

private:
    CRenderContextStack& m_rc;
};

// One ring of an edge: top-left and bottom-right colours on the sides
// asked for; the rectangle shrinks by the sides drawn.
void DrawRing(PixelPainter& painter, CRect& r, COLORREF topLeft, COLORREF bottomRight, UINT sides)
{
    // Bottom and right are painted after top and left, so the top-right and bottom-left corners
    // take the bottom-right colour.
    if (sides & BF_TOP)
        painter.Fill(r.left, r.top, r.right, r.top + 1, topLeft);
    if (sides & BF_LEFT)
        painter.Fill(r.left, r.top, r.left + 1, r.bottom, topLeft);
    if (sides & BF_BOTTOM)
        painter.Fill(r.left, r.bottom - 1, r.right, r.bottom, bottomRight);
    if (sides & BF_RIGHT)
        painter.Fill(r.right - 1, r.top, r.right, r.bottom, bottomRight);
    // The rectangle shrinks only after the four fills, because they all measure from the same
    // outer bounds.
    if (sides & BF_LEFT)
        ++r.left;
    if (sides & BF_TOP)
        ++r.top;
    if (sides & BF_RIGHT)
        --r.right;
    if (sides & BF_BOTTOM)
        --r.bottom;
}

CRect DeviceRect(const CRenderContextStack& rc, const RECT& rect)
{
    CRect device = rc.LPtoDP(rect);
    // A mapping that flips an axis swaps the ends, and Fill would then treat the rectangle as
    // empty.
    device.NormalizeRect();
    return device;
}

void DrawEdgePixels(PixelPainter& painter, CRect& r, UINT edge, UINT flags)
{
    const UINT sides = flags & BF_RECT;
    if (flags & (BF_FLAT | BF_MONO)) {
        // BF_MONO wins when both flags are set.
        const COLORREF outer = (flags & BF_MONO) ? kGlyphColour : kShadowColour;
        const COLORREF inner = (flags & BF_MONO) ? kWindowColour : kFaceColour;
        if (edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER))
            DrawRing(painter, r, outer, outer, sides);
        if (edge & (BDR_RAISEDINNER | BDR_SUNKENINNER))
            DrawRing(painter, r, inner, inner, sides);
    } else {
        // The outer ring shrinks the rectangle before the inner one is drawn. EDGE_RAISED on a
        // square from 0 to 10 paints pixels 0 and 9, then 1 and 8, and leaves 2 to 8. Raised wins
        // over sunken when both bits of a ring are set.
        if (edge & BDR_RAISEDOUTER)
            DrawRing(painter, r, kLightColour, kDarkShadowColour, sides);
        else if (edge & BDR_SUNKENOUTER)
            DrawRing(painter, r, kShadowColour, kHighlightColour, sides);
        if (edge & BDR_RAISEDINNER)
            DrawRing(painter, r, kHighlightColour, kShadowColour, sides);
        else if (edge & BDR_SUNKENINNER)
            DrawRing(painter, r, kDarkShadowColour, kLightColour, sides);
    }
    if (flags & BF_MIDDLE)
        painter.Fill(r.left, r.top, r.right, r.bottom, (flags & BF_MONO) ? kWindowColour : kFaceColour);
}

// A square of the given side at the left of the rectangle, centred
// vertically (a check box's or radio button's glyph place).
CRect GlyphSquare(const CRect& r, int side)
{
    // The glyph shrinks to fit: a side of 13 in a rectangle 20 wide and 9 high becomes 9.
    side = std::min({side, r.Width(), r.Height()});
    const int top = r.top + (r.Height() - side) / 2;
    return CRect(r.left, top, r.left + side, top + side);
}

void DrawCheckBox(PixelPainter& painter, const CRect& r, UINT state)
{
    CRect box = GlyphSquare(r, 13);
    const bool inactive = (state & DFCS_INACTIVE) != 0;
    const UINT edgeFlags = BF_RECT | ((state & DFCS_FLAT) ? BF_FLAT : 0) | ((state & DFCS_MONO) ? BF_MONO : 0);
    // The edge is drawn without BF_MIDDLE because the inside colour depends on the state. The call
    // also shrinks the box, so the fill and the tick below stay within the edge.
    DrawEdgePixels(painter, box, EDGE_SUNKEN, edgeFlags);
    const COLORREF inside = (state & (DFCS_PUSHED | DFCS_INACTIVE)) ? kFaceColour : kWindowColour;
    painter.Fill(box.left, box.top, box.right, box.bottom, inside);
    if (!(state & DFCS_CHECKED))
        return;
    // The tick: seven columns three pixels high, down then up.
    static const int kTickTop[7] = {2, 3, 4, 3, 2, 1, 0};
    const COLORREF ink = inactive ? kInactiveGlyphColour : kGlyphColour;
    // A full 13-pixel box has 9 by 9 pixels left inside its edge, so the tick starts one pixel in
    // and covers rows 1 to 7 of them.
    const int left = box.left + (box.Width() - 7) / 2;
    const int top = box.top + (box.Height() - 7) / 2;
    for (int x = 0; x < 7; ++x)
        painter.Fill(left + x, top + kTickTop[x], left + x + 1, top + kTickTop[x] + 3, ink);
}

void DrawRadioButton(PixelPainter& painter, const CRect& r, UINT state)
{
    const CRect box = GlyphSquare(r, 12);
    const int size = box.Width();
    const double centre = size / 2.0;
    const double radius = size / 2.0;
    const bool inactive = (state & DFCS_INACTIVE) != 0;
    const COLORREF inside = (state & (DFCS_PUSHED | DFCS_INACTIVE)) ? kFaceColour : kWindowColour;
    const bool flat = (state & (DFCS_FLAT | DFCS_MONO)) != 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distances run from pixel centres, hence the added half. Pixels beyond the radius are
            // skipped, so the corners of the square keep the background.
            const double distance = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
            if (distance > radius)
                continue;
            // Light falls from the top left, as on the other faces.
            const bool upperLeft = x + y < size - 1;
            // At size 12 the radius is 6: distances above 5 form the outer ring, those above 4 the
            // inner ring, and the dot of a checked button reaches out to 2.
            COLORREF colour = inside;
            if (distance > radius - 1)
                colour = flat ? kShadowColour : upperLeft ? kShadowColour : kHighlightColour;
            else if (distance > radius - 2)
                colour = flat ? inside : upperLeft ? kDarkShadowColour : kLightColour;
            else if ((state & DFCS_CHECKED) && distance <= std::max(1.0, radius / 3.0))
                colour = inactive ? kInactiveGlyphColour : kGlyphColour;
            painter.Pixel(box.left + x, box.top + y, colour);
        }
    }
}

// The rectangle is taken by value because drawing the edge shrinks it.
void DrawPushButton(PixelPainter& painter, CRect r, UINT state)
{
    UINT flags = BF_RECT | BF_MIDDLE;
    if (state & DFCS_FLAT)
        flags |= BF_FLAT;
    if (state & DFCS_MONO)
        flags |= BF_MONO;
    DrawEdgePixels(painter, r, (state & DFCS_PUSHED) ? EDGE_SUNKEN : EDGE_RAISED, flags);
}

// An arrow button: the raised face and a triangle pointing its way.
void DrawScrollButton(PixelPainter& painter, CRect r, UINT state)
{
    const bool pushed = (state & DFCS_PUSHED) != 0;
    // Drawing the face shrinks r, so the arrow is measured on this copy of the whole button.
    const CRect outside = r;
    // A pressed arrow button goes flat, its arrow one pixel on.
    DrawEdgePixels(painter, r, EDGE_RAISED, BF_RECT | BF_MIDDLE | (pushed || (state & DFCS_FLAT) ? BF_FLAT : 0));
    // The low four bits hold the arrow's direction; the state flags lie above them.
    const UINT kind = state & 0xF;
    const bool vertical = kind == DFCS_SCROLLUP || kind == DFCS_SCROLLDOWN || kind == DFCS_SCROLLCOMBOBOX;
    const int span = std::min(outside.Width(), outside.Height());
    // A 17-pixel button gives (17 - 2) / 4 = 3 rows and a base of 5, so the rows are 5, 3 and 1
    // pixels wide. A tiny button still gets one row.
    const int rows = std::max(1, (span - 2) / 4);
    const int base = 2 * rows - 1;
    const int shift = pushed ? 1 : 0;
    const COLORREF ink = (state & DFCS_INACTIVE) ? kInactiveGlyphColour : kGlyphColour;
    const int centreX = outside.left + outside.Width() / 2 + shift;
    const int centreY = outside.top + outside.Height() / 2 + shift;
    for (int row = 0; row < rows; ++row) {
        // Row 0 is the triangle's wide base, the last row its tip.
        const int half = (base - 2 * row) / 2;
        if (vertical) {
            // The combo-box arrow points down too, since only DFCS_SCROLLUP turns it round.
            const bool down = kind != DFCS_SCROLLUP;
            // With three rows, a down arrow runs from one pixel above the centre to one below; an
            // up arrow starts below and climbs.
            const int y = down ? centreY - rows / 2 + row : centreY + (rows - 1) / 2 - row;
            painter.Fill(centreX - half, y, centreX + half + 1, y + 1, ink);
        } else {
            const bool right = kind == DFCS_SCROLLRIGHT;
            const int x = right ? centreX - rows / 2 + row : centreX + (rows - 1) / 2 - row;
            painter.Fill(x, centreY - half, x + 1, centreY + half + 1, ink);
        }
    }
}

} // namespace

BOOL DrawEdge(CRenderContextStack& rc, RECT& rect, UINT edge, UINT flags)
{
    CRect device = DeviceRect(rc, rect);
    {
        PixelPainter painter(rc);
        DrawEdgePixels(painter, device, edge, flags);
    }
    // By now the device rectangle has lost the drawn sides, two pixels each for EDGE_RAISED with
    // BF_RECT. Without the flag the caller's rectangle is left as it was.
    if (flags & BF_ADJUST)
        rect = rc.DPtoLP(device);
    return TRUE;
}

BOOL DrawFrameControl(CRenderContextStack& rc, RECT& rect, UINT type, UINT state)
{
    const CRect device = DeviceRect(rc, rect);
    PixelPainter painter(rc);
    if (type == DFC_BUTTON) {
        // Push is tested before radio, so it wins when both bits are set. The check box has the
        // value 0 and is what remains when neither is.
        if (state & DFCS_BUTTONPUSH)
            DrawPushButton(painter, device, state);
        else if (state & DFCS_BUTTONRADIO)
            DrawRadioButton(painter, device, state);
        else
            DrawCheckBox(painter, device, state);
        return TRUE;
    }
    if (type == DFC_SCROLL) {
        const UINT kind = state & 0xF;
        // The value 4 is a gap between DFCS_SCROLLRIGHT and DFCS_SCROLLCOMBOBOX, so it is refused
        // like those above the range, with nothing painted.
        if (kind > DFCS_SCROLLCOMBOBOX || kind == 4)
            return FALSE;
        DrawScrollButton(painter, device, state);
        return TRUE;
    }
    return FALSE;
}
