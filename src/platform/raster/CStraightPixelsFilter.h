#pragma once

#include <memory>

#include "platform/raster/CEffectFilter.h"

class CFilterParams;

// The filter of a parameter set that works pixel by pixel on straight
// (not premultiplied) colours: the set's AdjustImage runs on a straight
// copy of the bitmap, which then takes the result.
class CStraightPixelsFilter : public CEffectFilter
{
public:
    // Keeps a copy of the set.
    explicit CStraightPixelsFilter(const CFilterParams& params);
    ~CStraightPixelsFilter() override;

    int Apply(VorelGDI::CLtBitmap& bitmap) override;

private:
    std::unique_ptr<CFilterParams> m_pParams;
};
