#pragma once

#include <functional>

#include "platform/story/layout/CLayPos.h"

class DornelView;
class DrawObject;

// Where a page object would go into the text the page shows under it. The
// text hit tests live with the text tools, above this library, which
// install the finder at start-up.
class PageTextHitTest
{
public:
    // The text position under the top-left corner of the object's bounds:
    // in the text frame column there (the object itself and what lies
    // inside it left out), the position nearest that corner; none when no
    // frame column lies under it.
    using Finder = std::function<Story::CLayPos(DornelView&, DrawObject&)>;
    static void Install(Finder finder);
    static bool IsInstalled();
    // No position without an installed finder.
    static Story::CLayPos FindUnder(DornelView& view, DrawObject& object);
};
