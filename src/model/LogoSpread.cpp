/*
 * Gives the spread one always active guide per axis through the middle of its pages: with left 100
 * and width 401, axis 1 answers 300.
 */
#include "model/LogoSpread.h"

IMPLEMENT_SERIAL(LogoSpread, Spread, VERSIONABLE_SCHEMA | 7)

int LogoSpread::GetCentreGuideCount(int) const
{
    return 1;
}

bool LogoSpread::GetCentreGuide(int axis, int index, LONG& position) const
{
    if (index != 0)
        return false;
    const CRect pages = GetPagesRect();
    position = axis == 1 ? pages.left + pages.Width() / 2 : pages.top + pages.Height() / 2;
    return true;
}

bool LogoSpread::IsCentreGuideActive(int, LONG) const
{
    return true;
}
