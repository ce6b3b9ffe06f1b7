#pragma once

#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/colour/CPickedColourStack.h"

namespace VorelGDI {

// A tiny transparent drawing surface for picking the colour a document
// shows at one point: the caller places that point on the target pixel
// through the view transform and draws the page into it; the picked-colour
// stack then blends the pixel over the page's background colour.
class CColourRC : public CBitmapRC
{
public:
    CColourRC(int width, int height);
    ~CColourRC() override;

    CPickedColourStack& GetPickedColourStack() { return m_stack; }
    // The colour of the target pixel as drawn so far (caller owns it).
    CColour* GetBlended() const;

private:
    CPickedColourStack m_stack;
};

} // namespace VorelGDI
