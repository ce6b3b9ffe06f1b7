#pragma once

#include <vector>

#include "platform/mfc/CRect.h"

class DornelDoc;
class DrawObject;
class Spread;

// Overlap tests of the publishing checks: what lies over an object, on its
// own page or on the pages that show the master it belongs to.

// Whether two rectangles share area; a side without width (a straight
// line) meets what it runs through.
bool RectsMeet(const CRect& a, const CRect& b);

// The drawables of the spread whose world box meets the rectangle, the
// topmost first (HTMLExportHitTestVisitor: groups are entered unless taken
// whole; non-printing layers, never published, cover nothing).
std::vector<DrawObject*> HitTestSpread(Spread* spread, const CRect& rect, bool groupsWhole);

// Whether something lies over the object on its spread: the topmost object
// at its box is neither the object nor, for a member of a group, that
// group.
bool IsObjectCovered(DornelDoc* document, DrawObject* object);

// For an object of a master page: on every page that shows the master (from
// the layer that shows it on), the topmost object of the master at the
// object's box when it is another one, and on the page's primary layer the
// topmost object of the page itself; each with the master it was found
// under (null for the page's own). True when anything was found.
bool CollectCoveringObjects(DornelDoc* document, DrawObject* masterObject, std::vector<Spread*>& spreads,
                            std::vector<DrawObject*>& covering);

// Whether the object's world box meets one of the rectangles. Hot spots,
// groups and artistic text never do, nor frames and tables without a fill
// or line of their own.
bool ObjectHitsAnyRect(DrawObject* object, const std::vector<CRect>& rects);
