#pragma once

#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"

class V2DScrollView32;
class XorOverlay;

// A render context on a view's client area for feedback drawn outside a
// paint: what is drawn into it (in paper units, or client pixels for the
// focus rectangle) goes to the view's XOR overlay as outlines in the pen
// colour, so drawing the same thing again takes it away. Released when it
// goes out of scope.
class CRenderClientDC : public VorelGDI::CRenderContextStack
{
public:
    explicit CRenderClientDC(V2DScrollView32& view);
    ~CRenderClientDC() override;

    // The colour the outlines are XOR-ed with (a colour word, red in the
    // low byte).
    void SetXorColour(DWORD colour) { m_colour = colour; }
    DWORD GetXorColour() const { return m_colour; }
    // A dotted XOR rectangle in client pixels.
    void DrawFocusRect(const CRect& client);
    // A small filled circle of that many pixels across, centred on the
    // paper point.
    void SmallEllipse(const POINT& paper, int pixels);
    // Outlines drawn from now on are dotted.
    void SetDotted(bool dotted) { m_bDotted = dotted; }

    V2DScrollView32& GetView() const { return m_view; }

protected:
    void RecordShape(const QPainterPath& world, bool brushed) override;

private:
    V2DScrollView32& m_view;
    XorOverlay& m_overlay;
    DWORD m_colour = 0xFF0000;
    bool m_bDotted = false;
};
