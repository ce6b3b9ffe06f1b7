#pragma once

#include <vector>

// One column of the Resources list: its kind, whether it is shown, and its
// width in pixels (0 until it is first sized).
struct ResourceColumn
{
    int type = 0;
    bool shown = true;
    int width = 0;

    bool operator==(const ResourceColumn&) const = default;

    // Name to Placed Height, all shown and not yet sized.
    static std::vector<ResourceColumn> DefaultList();
};
