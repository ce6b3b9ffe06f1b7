#pragma once

#include <QPalette>

// The program's look: the Fusion style with one of six palettes, by the
// index the "UI Theme" setting holds (0 silver, 1 blue, 2 aqua, 3 silver
// blue, 4 grey, 5 black).
class VUITheme
{
public:
    static constexpr int kCount = 6;
    // Used for a stored index outside 0 to 5.
    static constexpr int kFallback = 3;

    // The index actually used for a stored one.
    static int Resolve(int index);
    static QPalette Palette(int index);
    // Sets the style and the palette on the application; the index used.
    static int Apply(int index);
};
