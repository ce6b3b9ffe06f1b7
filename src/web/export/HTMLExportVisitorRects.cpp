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
#include "web/export/ObjectOverlaps.h"

namespace {

constexpr int kModeObjectPreview = 7;

} // namespace

// Gives the object's place on the page in pixels, from the passed rectangle or else its visible
// box. Objects anchored in text skip both the world transform and the page test, so they succeed
// even with no current page.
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
    // Outside this mode the box still has to go through the object's world transform, which can
    // swap its edges, so it is normalised again.
    if (m_pExporter->GetMode() != kModeObjectPreview) {
        RECT world = box;
        object->GetWorldTransform().ApplyTo(world);
        box = CRect(world);
        box.NormalizeRect();
    }
    return ClipToPage(box, pixels, touchOnly);
}

// Fails without a current page or when the rectangle misses it, and then leaves pixels untouched.
// With a page spanning 0 to 1000 and a rectangle from 900 to 1200, the result covers 900 to 1000,
// or the full 900 to 1200 with touchOnly.
bool HTMLExportVisitor::ClipToPage(const CRect& rect, CRect& pixels, bool touchOnly)
{
    Spread* spread = m_pExporter->GetCurrentPage();
    if (!spread)
        return false;
    const CRect page = spread->GetPageRectChecked(0);
    CRect normal = rect;
    normal.NormalizeRect();
    if (!RectsMeet(normal, page))
        return false;
    const CRect clipped(std::max(normal.left, page.left), std::max(normal.top, page.top),
                        std::min(normal.right, page.right), std::min(normal.bottom, page.bottom));
    CRect used = touchOnly ? normal : clipped;
    // Page pixels: from the page's top-left corner.
    used.OffsetRect(-page.left, -page.top);
    pixels = RectToPixels(used);
    // A hairline can round to no width or height; it still gets one pixel.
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
        // The first master spread's layers are collected ahead of the layer's own objects, so they
        // count as lying below them.
        if (Spread* master = layer->GetMasterSpreadCount() > 0 ? layer->GetMasterSpread(0) : nullptr)
            for (Layer* masterLayer = master->GetNextLayer(); masterLayer;
                 masterLayer = master->GetNextLayer(masterLayer))
                CollectDrawablesAt(masterLayer, rect, false, object, hits);
        CollectDrawablesAt(layer, rect, false, object, hits);
    }
    // What lies above the object is not part of its picture.
    const auto at = std::find(hits.begin(), hits.end(), object);
    // The object itself stays as the last hit. If it was not hit, the whole list is kept.
    if (at != hits.end())
        hits.erase(at + 1, hits.end());
    objects.insert(objects.end(), hits.begin(), hits.end());
}
