/*
 * Draws into a 32-bit transparent bitmap and blends its image through the picked-colour stack,
 * returning null when there is no valid bitmap.
 */
#include "platform/gdi/render/CColourRC.h"

#include "platform/gdi/colour/CColour.h"

namespace VorelGDI {

CColourRC::CColourRC(int width, int height) : CBitmapRC(width, height, 32, true)
{
}

CColourRC::~CColourRC() = default;

CColour* CColourRC::GetBlended() const
{
    const CLtBitmap* bitmap = GetBitmap();
    if (!bitmap || !bitmap->IsValid())
        return nullptr;
    return m_stack.GetBlended(bitmap->GetImage());
}

} // namespace VorelGDI
