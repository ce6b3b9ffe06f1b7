#pragma once

#include "model/text/TextRenderer.h"

class ArtTextObject;

// Draws the column of an artistic text object under the current world
// transform, which carries the object's scale.
class ArtTextRenderer : public TextRenderer
{
public:
    // The stack may be null for measuring; the scheme may be null.
    ArtTextRenderer(ArtTextObject* object, VorelGDI::CRenderContextStack* stack,
                    const Kernel::CPtr<ColourScheme>& colourScheme);

    // Whether the run being drawn must be drawn as glyph outlines rather
    // than as plain text: a stretched object, a fill plain text cannot
    // carry, a slant or a visible outline pen.
    bool NeedsOutlines() const;

protected:
    ArtTextObject* object;
};
