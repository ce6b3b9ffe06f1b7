#pragma once

#include "model/Spread.h"

// The special spread that holds the site logo's objects.
class LogoSpread : public Spread
{
    DECLARE_SERIAL(LogoSpread)

public:
    LogoSpread() = default;
    LogoSpread(IDornelDoc* document, int number) : Spread(document, number) {}
};
