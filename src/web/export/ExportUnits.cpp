#include "web/export/ExportUnits.h"

#include <cmath>

#include "platform/common/VCUnit.h"

int UnitsToPixels(long long value)
{
    const double pixels = VCUnit(double(value), VCUnit::DocumentUnits).GetValue(VCUnit::Pixels);
    // Nearest-even rounding of v and v + 1 averaged: halves go up, also
    // below zero, where plain rounding would send them down.
    const long long low = std::llrint(pixels), high = std::llrint(pixels + 1.0);
    return int((low + high) >> 1);
}

CRect RectToPixels(const CRect& rect)
{
    const int left = UnitsToPixels(rect.left), top = UnitsToPixels(rect.top);
    const int width = UnitsToPixels((long long)rect.right - rect.left);
    const int height = UnitsToPixels((long long)rect.bottom - rect.top);
    return CRect(left, top, left + width, top + height);
}
