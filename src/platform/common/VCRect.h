#pragma once

#include "platform/mfc/CRect.h"

class CVariant;

// A rectangle of the common library. Default construction gives the
// library's default rectangle: the inverted, empty box
// (kFar, kFar, -kFar, -kFar), which any union with a non-empty rectangle
// replaces. kFar (2^30 - 1 units, about 378 m) lies beyond every document,
// and Width(), Height() and their negations stay within 32 bits.
class VCRect : public CRect
{
public:
    static constexpr LONG kFar = 0x3FFFFFFF;

    constexpr VCRect() : CRect(kFar, kFar, -kFar, -kFar) {}
    constexpr VCRect(LONG l, LONG t, LONG r, LONG b) : CRect(l, t, r, b) {}
    constexpr VCRect(const RECT& r) : CRect(r) {}

    // True for the library's default rectangle.
    constexpr bool IsDefault() const
    {
        return left == kFar && top == kFar && right == -kFar && bottom == -kFar;
    }

    // Swaps edges so that left <= right and top <= bottom. (The default
    // rectangle normalises to the huge box around it; test IsDefault first
    // where that matters.)
    VCRect& Normalize();
    VCRect Normalized() const;
    // Grows this rectangle to hold the other. An empty rectangle (on either
    // side) adds nothing: the union of two empty ones leaves this unchanged.
    VCRect& Union(const RECT& other);

    // The four coordinates compared exactly.
    bool EqualRect(const RECT& other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }

    // The rectangle as a property value, and back; false (rectangle
    // untouched) for a value that is not a rectangle.
    CVariant ToVariant() const;
    bool FromVariant(const CVariant& value);
};
