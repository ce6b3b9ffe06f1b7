#pragma once

#include <memory>

#include <QImage>

#include "platform/mfc/CPoint.h"

namespace VorelGDI {

class CColour;

// What a colour pick found at one pixel of a small drawing: the pixel is
// taken over the background colour the page shows behind transparent
// areas, so a half-transparent object gives the colour a viewer sees.
class CPickedColourStack
{
public:
    CPickedColourStack();
    ~CPickedColourStack();
    CPickedColourStack(const CPickedColourStack&) = delete;
    CPickedColourStack& operator=(const CPickedColourStack&) = delete;

    // The pixel of the drawing that is picked.
    void SetTarget(const CPoint& pixel) { m_target = pixel; }
    const CPoint& GetTarget() const { return m_target; }
    // Takes a copy; white until set.
    void SetBackgroundColour(const CColour& colour);
    const CColour& GetBackgroundColour() const { return *m_pBackground; }

    // A new opaque colour (caller owns it): the target pixel of the image
    // over the background, in ink levels over a background given in ink.
    // Null when the target lies outside the image.
    CColour* GetBlended(const QImage& drawing) const;

private:
    CPoint m_target;
    std::unique_ptr<CColour> m_pBackground;
};

} // namespace VorelGDI
