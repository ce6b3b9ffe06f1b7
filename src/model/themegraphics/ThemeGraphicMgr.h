#pragma once

#include "model/Spread.h"

// The document's theme-graphic store: a kind of spread whose children are
// the theme graphics. Document walks leave it out unless a visitor asks.
class ThemeGraphicMgr : public Spread
{
    DECLARE_SERIAL(ThemeGraphicMgr)

public:
    ThemeGraphicMgr() = default;
    ThemeGraphicMgr(IDornelDoc* document, int number) : Spread(document, number) {}
};
