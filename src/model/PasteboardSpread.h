#pragma once

#include "model/Spread.h"

// The special spread that holds objects placed off the pages.
class PasteboardSpread : public Spread
{
    DECLARE_SERIAL(PasteboardSpread)

public:
    PasteboardSpread() = default;
    PasteboardSpread(IDornelDoc* document, int number) : Spread(document, number) {}

    // Never numbered.
    int GetSpreadNumber() const override { return -1; }
};
