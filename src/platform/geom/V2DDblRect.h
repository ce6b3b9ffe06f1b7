#pragma once

// A rectangle with double-precision edges.
struct V2DDblRect
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool operator==(const V2DDblRect& other) const = default;
};
