#pragma once

#include "platform/geom/V2DPolyPolygon.h"
#include "platform/kernel/CPtr.h"
#include "platform/story/text/CAnchorPos.h"

namespace Story {
class CColumn;
class CHyperLinkAtt;
class CLayout;
} // namespace Story
namespace Table {
class CCell;
} // namespace Table

// One hyperlinked stretch of text as a link walk found it: the link, where
// it starts and ends, the layout and column of its first run, the areas it
// covers (when asked for) and the table cell it lies in.
struct TextLink
{
    Kernel::CPtr<const Story::CHyperLinkAtt> link;
    Story::CAnchorPos start;
    Story::CAnchorPos end;
    Story::CLayout* layout = nullptr;
    Story::CColumn* column = nullptr;
    // One rectangle per run line part, in the column's coordinates.
    V2DPolyPolygon area;
    Table::CCell* cell = nullptr;

    // The column, except that the layout's overflow column gives its last
    // client column (where overflowing text would show).
    Story::CColumn* GetColumn() const;
};
