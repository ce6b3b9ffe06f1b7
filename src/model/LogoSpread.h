#pragma once

#include "model/Spread.h"

// The special spread that holds the site logo's objects. Its centre lines
// are its guides: snapping and alignment marks on it take them.
class LogoSpread : public Spread
{
    DECLARE_SERIAL(LogoSpread)

public:
    LogoSpread() = default;
    LogoSpread(IDornelDoc* document, int number) : Spread(document, number) {}

    // Axis 0: the horizontal guide (a y); axis 1: the vertical one (an x).
    int GetCentreGuideCount(int axis) const;
    // The centre of the pages rectangle on that axis; true when there is
    // such a guide.
    bool GetCentreGuide(int axis, int index, LONG& position) const;
    bool IsCentreGuideActive(int axis, LONG position) const;
};
