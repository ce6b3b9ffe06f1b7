#pragma once

#include "platform/kernel/IPropHandler.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/Types.h"

class CArchive;

namespace Kernel {

// A colour and opacity ramp over t from 0 to 1: the abstract base of every
// gradient kind. Colours are words with red in the low byte; opacities are
// bytes, 255 opaque. Gradients are owned by one holder and cloned when
// copied.
class CGradient : public CObject, public virtual IPropHandler
{
    DECLARE_DYNAMIC(CGradient)

public:
    ~CGradient() override = default;

    virtual CGradient* Clone() const = 0;
    // The colour and the opacity at t; t outside 0..1 is taken as the
    // nearer end.
    virtual DWORD GetRGBValue(double t) const = 0;
    virtual BYTE GetAlphaValue(double t) const = 0;

    // Same run-time class and equal parameters.
    bool operator==(const CGradient& other) const;
    bool operator!=(const CGradient& other) const { return !(*this == other); }

    const char* GetRuntimeClassName() const override;

    // Writes the gradient (or null) with its class name so that ReadInline
    // recreates it.
    static void WriteInline(CArchive& ar, const CGradient* gradient);
    // The gradient written by WriteInline (caller owns it, null for null);
    // throws CArchiveException when the stored class is no creatable
    // gradient, or when gradients nest more than 32 deep.
    static CGradient* ReadInline(CArchive& ar);

    // The blend of two channel values at weight w (0 gives a, 1 gives b),
    // rounded to the nearest byte.
    static BYTE Mix(BYTE a, BYTE b, double w);
    static DWORD MixRGB(DWORD a, DWORD b, double w);

protected:
    CGradient() = default;
    CGradient(const CGradient&) = default;
    CGradient& operator=(const CGradient&) = default;

    // Called only with a gradient of the same run-time class.
    virtual bool IsEqual(const CGradient& other) const = 0;
};

} // namespace Kernel
