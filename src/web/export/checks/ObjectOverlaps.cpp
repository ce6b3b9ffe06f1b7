/*
 * Finds what lies over an object by hit testing spreads with its world box and looking at the
 * topmost result. IsObjectCovered asks about the object's own spread, CollectCoveringObjects about
 * the pages that show the object's master; both go through HitTestSpread. ObjectHitsAnyRect walks
 * nothing and compares one box with given rectangles through RectsMeet.
 */
#include "web/export/checks/ObjectOverlaps.h"

#include <algorithm>
#include <cstring>

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Spread.h"
#include "model/shapes/GroupObject.h"
#include "web/export/visitors/HTMLExportHitTestVisitor.h"

namespace {

DrawObject* TopmostAt(Spread* spread, const CRect& rect, bool groupsWhole)
{
    const std::vector<DrawObject*> hits = HitTestSpread(spread, rect, groupsWhole);
    return hits.empty() ? nullptr : hits.front();
}

bool IsExactly(const DrawObject* object, const char* className)
{
    // Compares the name of the runtime class itself, so a class derived from the named one does
    // not match, unlike with IsKindOfNamed.
    return std::strcmp(object->GetRuntimeClass()->m_lpszClassName, className) == 0;
}

} // namespace

bool RectsMeet(const CRect& a, const CRect& b)
{
    // Sides that only touch do not meet: for 0 to 10 against 10 to 20, 10 > 10 fails. A flat side
    // of a at 10 would fail the same way, so it has its own test, which accepts 10 and refuses 20.
    // Only a gets that test, so a box that may be flat goes first.
    const auto meets = [](long low, long high, long otherLow, long otherHigh) {
        if (low == high)
            return low >= otherLow && low < otherHigh;
        return low < otherHigh && high > otherLow;
    };
    return meets(a.left, a.right, b.left, b.right) && meets(a.top, a.bottom, b.top, b.bottom);
}

std::vector<DrawObject*> HitTestSpread(Spread* spread, const CRect& rect, bool groupsWhole)
{
    HTMLExportHitTestVisitor visitor(nullptr, rect, 0, groupsWhole);
    visitor.WalkSpreadLayers(spread);
    std::vector<DrawObject*> hits = visitor.GetHits();
    std::reverse(hits.begin(), hits.end());
    return hits;
}

bool IsObjectCovered(DornelDoc* document, DrawObject* object)
{
    auto* spread = object ? dynamic_cast<Spread*>(object->GetSpread()) : nullptr;
    if (!document || !spread)
        return false;
    DrawObject* first = TopmostAt(spread, object->GetWorldBBox(), false);
    // No hit at all counts as not covered, for instance when the object's layer does not print.
    if (!first || first == object)
        return false;
    // A group drawn whole is hit in place of its members, so meeting the outermost group means the
    // object itself was met.
    if (DrawObject* group = object->GetOutermostGroup(nullptr))
        return first != group;
    return true;
}

bool CollectCoveringObjects(DornelDoc* document, DrawObject* masterObject, std::vector<Spread*>& spreads,
                            std::vector<DrawObject*>& covering)
{
    auto* own = masterObject ? dynamic_cast<Spread*>(masterObject->GetSpread()) : nullptr;
    if (!document || !own)
        return false;
    const CRect rect = masterObject->GetWorldBBox();
    DrawObject* group = masterObject->GetOutermostGroup(nullptr);
    bool found = false;
    for (int index = 0; index < document->GetPageCount(); ++index) {
        Spread* page = document->GetSpreadOfPage(index);
        if (!page)
            continue;
        // Starts anew on each page: layers before the first one that shows the object's master lie
        // below it and cannot cover it.
        bool reached = false;
        for (Layer* layer = page->GetNextLayer(); layer; layer = page->GetNextLayer(layer)) {
            Spread* master = layer->GetMasterSpreadCount() > 0 ? layer->GetMasterSpread(0) : nullptr;
            if (master == own)
                reached = true;
            if (!reached)
                continue;
            if (master) {
                DrawObject* first = TopmostAt(master, rect, true);
                // Groups are taken whole in this test, so a grouped object turns up as its
                // outermost group.
                if (first && first != masterObject && (!group || first != group)) {
                    covering.push_back(first);
                    spreads.push_back(master);
                    found = true;
                }
            }
            if (layer->GetInfo() && layer->GetInfo()->IsPrimaryLayer()) {
                if (DrawObject* first = TopmostAt(page, rect, true)) {
                    covering.push_back(first);
                    spreads.push_back(master);
                    found = true;
                }
            }
        }
    }
    return found;
}

bool ObjectHitsAnyRect(DrawObject* object, const std::vector<CRect>& rects)
{
    if (!object || DrawObject::IsKindOfNamed(object, "HotSpot") || IsExactly(object, "GroupObject") ||
        IsExactly(object, "ArtTextObject"))
        return false;
    const bool textBox = IsExactly(object, "Frame") || DrawObject::IsKindOfNamed(object, "TableObject");
    if (textBox && !object->HasVisibleAttributes())
        return false;
    const CRect box = object->GetWorldBBox();
    return std::any_of(rects.begin(), rects.end(), [&](const CRect& rect) { return RectsMeet(box, rect); });
}
