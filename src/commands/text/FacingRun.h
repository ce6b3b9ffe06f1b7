#pragma once

// A run of pages in a facing model split as the spreads fall: a lone page
// at the start, whole spreads, a lone page at the end.
struct FacingRun
{
    FacingRun(int first, int count, bool leftStart)
    {
        lead = (first + (leftStart ? 1 : 0)) % 2 == 0 ? 1 : 0;
        trail = (count - lead) % 2 != 0 ? 1 : 0;
        pairs = (count - lead - trail) / 2;
    }

    int lead = 0;
    int pairs = 0;
    int trail = 0;
};
