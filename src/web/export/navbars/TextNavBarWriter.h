#pragma once

#include <optional>

#include "platform/mfc/CRect.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CString.h"
#include "web/export/navbars/TextNavBar.h"

class HTMLExportVisitor;

// A navigation bar drawn as text, into the page being written: a background
// box, and over it one absolutely positioned span per button, sized from
// each caption's extent in the bar's font so that the page matches the
// design.
class TextNavBarWriter
{
public:
    TextNavBarWriter(HTMLExportVisitor& visitor, const TextNavBar& bar);

    // Nothing without menu settings, without border and menu colour, or off
    // the page.
    void WriteBox();
    // The button's span (inside its link when it has an address); the
    // offsets move on past it.
    void WriteItem(int button, const TextNavBarItemLink& link, TextNavBarOffsets& offsets, bool withMenus,
                   bool separatorAfter);

    // The caption's extent in the bar's font, in pixels.
    CSize MeasureCaption(const CString& caption) const;

private:
    // The bar's pixel rectangle clipped to the page; none off the page.
    std::optional<CRect> GetBarPixels() const;
    // The button's rectangle, shrunk by the border and placed by the layout
    // rule at the offsets, which move on; none off the page.
    std::optional<CRect> PlaceItem(int button, const CRect& bar, TextNavBarOffsets& offsets) const;

    HTMLExportVisitor& m_Visitor;
    const TextNavBar& m_Bar;
};
