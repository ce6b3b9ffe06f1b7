#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/mfc/CRect.h"

class DrawObject;
class Spread;

// The drawables an export hit test of a whole spread reaches (groups
// entered unless drawn whole, no hot spots), topmost first, each with its
// world box. They are kept between walks until something moves (any tree
// change) or a layer's printing or a group's being drawn whole changes, so
// that checking an unchanged site again works no box out again.
class SpreadHitBoxes
{
public:
    using Entry = std::pair<DrawObject*, CRect>;
    using Boxes = std::vector<Entry>;
    struct Record
    {
        // What the hit test reaches, topmost first.
        Boxes hits;
        // The world boxes of the spread's other drawables (those inside
        // objects the test takes whole), for a test of one of them.
        Boxes others;
    };

    // The spread's boxes, walked again only when the kept ones no longer
    // hold. Ask on the thread that edits the document.
    static std::shared_ptr<const Record> Of(Spread* spread);
};
