// The kept stored forms of a chain of picture filters run one after
// another, one of them a chain itself.

#include <gtest/gtest.h>

#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/raster/CCompositeFilterParams.h"
#include "platform/raster/CSharpenParams.h"
#include "support/KeptForms.h"

TEST(KeptStoredForms, FilterChain)
{
    CCompositeFilterParams none;
    ExpectKeptForms("composite-filter-params-default", none);
    CCompositeFilterParams chain;
    chain.Add(new CSharpenParams(40));
    auto* inner = new CCompositeFilterParams;
    inner->Add(new CBrightnessContrastParams(-20, 35));
    chain.Add(inner);
    ExpectKeptForms("composite-filter-params", chain);
}
