#pragma once

// A point with double-precision coordinates.
struct V2DDblPoint
{
    double x = 0;
    double y = 0;

    bool operator==(const V2DDblPoint& other) const = default;
};
