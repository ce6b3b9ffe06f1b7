#pragma once

// One col element of a table, as the parser reads it.
struct ColInfo
{
    int span = 1;
    int width = 0;  // pixels, 0 when not given
    int horizontalAlignment = 0;
    int verticalAlignment = 0;
};
