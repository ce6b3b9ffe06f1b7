#pragma once

#include <array>

class CAlphaMask;

// Gaussian blur of coverage maps approximated by three box blurs, run
// separably with integer running sums, so that results are the same on every
// machine. A blur radius r stands for a Gaussian of standard deviation r / 2.
class CAlphaBlur
{
public:
    // Half-widths of the three boxes for a radius (all 0 for radius < 2).
    static std::array<int, 3> BoxRadii(double radius);
    // How far the blur spreads a pixel: the sum of the half-widths.
    static int Reach(double radius);
    // Blurs the map in place; values beyond the map count as its outside
    // value. The map should be padded by Reach to keep all coverage.
    static void Blur(CAlphaMask& mask, double radius);
};
