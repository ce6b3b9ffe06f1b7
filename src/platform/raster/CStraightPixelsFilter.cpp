/*
 * Converts a bitmap to unpremultiplied pixels, lets the cloned parameter set change them, and
 * stores them premultiplied again.
 */
#include "platform/raster/CStraightPixelsFilter.h"

#include <QImage>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/raster/CFilterParams.h"

CStraightPixelsFilter::CStraightPixelsFilter(const CFilterParams& params) : m_pParams(params.Clone())
{
}

// Defined here because unique_ptr can delete a CFilterParams only where that type is complete.
CStraightPixelsFilter::~CStraightPixelsFilter() = default;

int CStraightPixelsFilter::Apply(VorelGDI::CLtBitmap& bitmap)
{
    if (!bitmap.IsValid())
        return NoPixels;
    QImage straight = bitmap.GetImage().convertToFormat(QImage::Format_ARGB32);
    m_pParams->AdjustImage(straight);
    bitmap.GetImage() = straight.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return 0;
}
