#pragma once

#include <QPoint>
#include <QRgb>

#include <vector>

#include "platform/mfc/Types.h"

class CAlphaMask;
class QImage;

// Compositing of effect layers onto ARGB32 premultiplied images, with the
// blend modes the effects name (0 to 32). Colours are 0x00RRGGBB.
class CEffectBlend
{
public:
    enum Mode
    {
        Normal = 0,
        Multiply,
        Dodge,
        Burn,
        Screen,
        Lighten,
        Darken,
        Hue,
        Saturation,
        Difference,
        Exclusion = 10,
        Colour = 15,
        Luminance = 16,
        Clear = 18,
        DodgeShadows,
        DodgeMidtones,
        DodgeHighlights,
        BurnShadows,
        BurnMidtones,
        BurnHighlights,
        Add = 25,
        Subtract,
        Divide,
        And,
        Or,
        Xor,
        Clone,
        RedEye = 32,
        LastMode = 32
    };

    // Paints the colour through the mask (scaled by opacity 0-255) onto the
    // image, whose top-left pixel lies at imageOrigin in object pixels.
    // Atop keeps the image's alpha (the paint lands only where the image
    // already has coverage).
    // With columns, each pixel takes the colour of its column instead
    // (unpremultiplied, columns[0] at object pixel column columnsLeft, the
    // ends repeated beyond them), whose alpha scales the coverage too.
    static void PaintMask(QImage& image, QPoint imageOrigin, const CAlphaMask& mask, DWORD rgb, int opacity,
                          int mode, bool atop, const std::vector<QRgb>* columns = nullptr,
                          int columnsLeft = 0);
    // Composites a premultiplied source image (top-left at sourceOrigin) onto
    // the image with the opacity and blend mode.
    static void PaintImage(QImage& image, QPoint imageOrigin, const QImage& source, QPoint sourceOrigin,
                           int opacity, int mode);
    // One colour channel of a blend of source s over backdrop b (0-255).
    static int BlendChannel(int mode, int b, int s);
    static bool IsValidMode(int mode) { return mode >= 0 && mode <= LastMode; }
};
