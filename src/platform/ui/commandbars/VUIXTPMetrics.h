#pragma once

#include <QColor>

// The command-bar toolkit's own colours by number, taken from the
// application's palette so that they follow the theme. An unknown number
// answers an invalid colour, for the caller's fallback.
class VUIXTPMetrics
{
public:
    // 1000: the panel colour behind bars, rulers and docked panes.
    static constexpr int kPanelColour = 1000;

    static QColor GetXTPColour(int index);
};
