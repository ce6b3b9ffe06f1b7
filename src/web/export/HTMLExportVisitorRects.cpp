// Object rectangles on the page and the objects under a rectangle.

#include "web/export/HTMLExportVisitor.h"

#include <algorithm>

#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/shapes/GroupObject.h"
#include "platform/geom/V2DLtGeneral.h"
#include "web/export/ExportUnits.h"
#include "web/export/HTMLExport.h"

namespace {

constexpr int kModeObjectPreview = 7;

// Whether two rectangles share area; a side without width (a straight
// line) meets what it runs through.
bool MeetsAxis(long low, long high, long otherLow, long otherHigh)
{
    if (low == high)
        return low >= otherLow && low < otherHigh;
    return low < otherHigh && high > otherLow;
}

bool Meets(const CRect& a, const CRect& b)
{
    return MeetsAxis(a.left, a.right, b.left, b.right) && MeetsAxis(a.top, a.bottom, b.top, b.bottom);
}

// Drawables in drawing order below the node; groups are entered, except the
// object asked about, which counts as one.
void CollectDrawn(Tree* node, const DrawObject* object, const CRect& rect, std::vector<DrawObject*>& hits)
{
    for (Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
        auto* drawn = dynamic_cast<DrawObject*>(child);
        if (!drawn)
            continue;
        if (drawn != object && drawn->IsKindOf(RUNTIME_CLASS(GroupObject))) {
            CollectDrawn(drawn, object, rect, hits);
            continue;
        }
        if (Meets(drawn->GetWorldBBox(), rect))
            hits.push_back(drawn);
    }
}

} // namespace

bool HTMLExportVisitor::GetObjectRect(DrawObject* object, CRect& pixels, const CRect* rect, bool touchOnly)
{
    CRect box = rect ? *rect : object->GetVisibleBBox(true);
    if (object->GetAnchorPlaceHolder()) {
        // Objects in text always count as on the page.
        pixels = RectToPixels(box);
        pixels.right = std::max(pixels.right, pixels.left + 1);
        pixels.bottom = std::max(pixels.bottom, pixels.top + 1);
        return true;
    }
    if (m_pExporter->GetMode() != kModeObjectPreview) {
        RECT world = box;
        object->GetWorldTransform().ApplyTo(world);
        box = CRect(world);
        box.NormalizeRect();
    }
    return ClipToPage(box, pixels, touchOnly);
}

bool HTMLExportVisitor::ClipToPage(const CRect& rect, CRect& pixels, bool touchOnly)
{
    Spread* spread = m_pExporter->GetCurrentPage();
    if (!spread)
        return false;
    const CRect page = spread->GetPageRectChecked(0);
    CRect normal = rect;
    normal.NormalizeRect();
    if (!Meets(normal, page))
        return false;
    const CRect clipped(std::max(normal.left, page.left), std::max(normal.top, page.top),
                        std::min(normal.right, page.right), std::min(normal.bottom, page.bottom));
    CRect used = touchOnly ? normal : clipped;
    // Page pixels: from the page's top-left corner.
    used.OffsetRect(-page.left, -page.top);
    pixels = RectToPixels(used);
    pixels.right = std::max(pixels.right, pixels.left + 1);
    pixels.bottom = std::max(pixels.bottom, pixels.top + 1);
    return true;
}

void HTMLExportVisitor::CollectObjectsBelow(DrawObject* object, const CRect& rect,
                                            std::vector<DrawObject*>& objects)
{
    auto* spread = dynamic_cast<Spread*>(object->GetSpread());
    if (!spread)
        return;
    std::vector<DrawObject*> hits;
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer)) {
        if (Spread* master = layer->GetMasterSpreadCount() > 0 ? layer->GetMasterSpread(0) : nullptr)
            for (Layer* masterLayer = master->GetNextLayer(); masterLayer;
                 masterLayer = master->GetNextLayer(masterLayer))
                CollectDrawn(masterLayer, object, rect, hits);
        CollectDrawn(layer, object, rect, hits);
    }
    // What lies above the object is not part of its picture.
    const auto at = std::find(hits.begin(), hits.end(), object);
    if (at != hits.end())
        hits.erase(at + 1, hits.end());
    objects.insert(objects.end(), hits.begin(), hits.end());
}
