/*
 * Gives the glow base its run-time class, without dynamic creation.
 */
#include "platform/raster/CGlowEffect.h"

IMPLEMENT_DYNAMIC(CGlowEffect, CBlurredAlphaEffect)
