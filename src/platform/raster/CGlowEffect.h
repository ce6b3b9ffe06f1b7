#pragma once

#include "platform/raster/CBlurredAlphaEffect.h"

// A glow: the blurred coverage of the object's edge in one colour.
class CGlowEffect : public CBlurredAlphaEffect
{
    DECLARE_DYNAMIC(CGlowEffect)

protected:
    CGlowEffect() : CBlurredAlphaEffect(0, 191, 0xFFFF00, 1.0, 8.0) {}
    CGlowEffect(const CGlowEffect&) = default;
    BYTE DefaultOpacity() const override { return 191; }
    DWORD DefaultColour() const override { return 0xFFFF00; }
};
