#pragma once

class NavBarObject;
class WebNavMenuProperties;

// What the export reads of a navigation bar whose buttons are theme
// graphics: the bar itself lies above the export, and implements this.
class ThemeGraphicNavBarSettings
{
public:
    // How the buttons span the bar: they take its height (side by side) or
    // its width (one below the other).
    enum LayoutKind
    {
        SpanHeight = 4,
        SpanWidth = 5
    };

    virtual ~ThemeGraphicNavBarSettings() = default;

    virtual NavBarObject& GetBar() = 0;
    virtual const WebNavMenuProperties& GetMenuProperties() const = 0;
    virtual const WebNavMenuProperties& GetTextMenuProperties() const = 0;
    virtual bool IsTextOnly() const = 0;
    virtual int GetLayoutKind() const = 0;
    // Rebuilds the buttons when the site or the definition changed.
    virtual bool BringUpToDate() = 0;
};
