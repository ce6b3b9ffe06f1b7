/*
 * Decides, for the current run, whether plain text output suffices or glyph outlines are required,
 * from the object's scale and the run's fill, slant and pen.
 */
#include "model/text/arttext/ArtTextRenderer.h"

#include <cmath>

#include "model/text/arttext/ArtTextObject.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/story/atts/CGlyphAtts.h"

namespace {
// Scales closer than this count as uniform.
constexpr double kUniformTolerance = 0.01;
} // namespace

ArtTextRenderer::ArtTextRenderer(ArtTextObject* object, VorelGDI::CRenderContextStack* stack,
                                 const Kernel::CPtr<ColourScheme>& colourScheme)
    : TextRenderer(stack, colourScheme), object(object)
{
}

bool ArtTextRenderer::NeedsOutlines() const
{
    if (object) {
        // Scales of 1.0 and 1.02 differ by 0.02 and force outlines; 1.0 and 1.005 do not.
        const V2DLtScale& scale = object->GetScale();
        if (std::fabs(scale.GetX() - scale.GetY()) > kUniformTolerance)
            return true;
    }
    // Without a stack this is false, so only a solid fill can then avoid outlines.
    const bool screenDrawing = stack && stack->GetDrawMode() == VorelGDI::CRenderContext::DrawModeScreen;
    const bool solid = textFill && textFill->GetKind() == VorelGDI::CFill::Kind::Solid;
    const int slant = currentAtts ? currentAtts->Get(Story::GlyphInt::Slant) : 0;
    if ((screenDrawing || solid) && slant == 0)
        return lineStyle && !lineStyle->IsNone() && lineFill && !lineFill->IsNone() && lineStyle->GetWidth() != 0;
    return true;
}
