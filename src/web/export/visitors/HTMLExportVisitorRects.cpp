// Object rectangles on the page and the objects under a rectangle.

#include "web/export/visitors/HTMLExportVisitor.h"

#include <algorithm>
#include <cmath>

#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/shapes/GroupObject.h"
#include "platform/common/VCUnit.h"
#include "platform/geom/V2DLtGeneral.h"
#include "web/export/ExportUnits.h"
#include "web/export/HTMLExport.h"
#include "web/export/visitors/HTMLExportHitTestVisitor.h"
#include "web/export/checks/ObjectOverlaps.h"

namespace {

constexpr int kModeObjectPreview = 7;

} // namespace

CRect HTMLExportVisitor::GetObjectBox(DrawObject* object, const CRect* rect) const
{
    CRect box = rect ? *rect : object->GetVisibleBBox(true);
    if (object->GetAnchorPlaceHolder() || m_pExporter->GetMode() == kModeObjectPreview)
        return box;
    RECT world = box;
    object->GetWorldTransform().ApplyTo(world);
    box = CRect(world);
    box.NormalizeRect();
    return box;
}

bool HTMLExportVisitor::GetObjectRect(DrawObject* object, CRect& pixels, const CRect* rect, bool touchOnly)
{
    const CRect box = GetObjectBox(object, rect);
    if (object->GetAnchorPlaceHolder()) {
        // Objects in text always count as on the page.
        pixels = RectToPixels(box);
        pixels.right = std::max(pixels.right, pixels.left + 1);
        pixels.bottom = std::max(pixels.bottom, pixels.top + 1);
        return true;
    }
    return ClipToPage(box, pixels, touchOnly);
}

bool HTMLExportVisitor::GetPictureRect(DrawObject* object, CRect& pixels)
{
    Spread* spread = m_pExporter->GetCurrentPage();
    if (!spread || object->GetAnchorPlaceHolder() || m_pExporter->GetMode() == kModeObjectPreview)
        return GetObjectRect(object, pixels);
    RECT world = CRect(object->GetVisibleBBox(true));
    object->GetWorldTransform().ApplyTo(world);
    CRect box(world);
    box.NormalizeRect();
    // Out to whole page pixels: rounded to the nearest ones, the edges of a
    // box that end inside a pixel would cut off what is drawn there, such as
    // the outer half of a line along the edge.
    const CRect page = spread->GetPageRectChecked(0);
    const auto toGrid = [](LONG value, LONG origin, bool up) {
        const double at = VCUnit(double(value - origin), VCUnit::DocumentUnits).GetValue(VCUnit::Pixels);
        const double whole = up ? std::ceil(at - 1e-6) : std::floor(at + 1e-6);
        return LONG(origin + std::llround(VCUnit(whole, VCUnit::Pixels).GetValue(VCUnit::DocumentUnits)));
    };
    box = CRect(toGrid(box.left, page.left, false), toGrid(box.top, page.top, false),
                toGrid(box.right, page.left, true), toGrid(box.bottom, page.top, true));
    return ClipToPage(box, pixels, false);
}

bool HTMLExportVisitor::GetPagePixelY(DrawObject* object, double x, double y, double& pixels)
{
    // Objects in text are placed by the text around them.
    Spread* spread = m_pExporter->GetCurrentPage();
    if (!spread || object->GetAnchorPlaceHolder())
        return false;
    if (m_pExporter->GetMode() != kModeObjectPreview)
        object->GetWorldTransform().ApplyTo(x, y);
    const CRect page = spread->GetPageRectChecked(0);
    pixels = VCUnit(y - page.top, VCUnit::DocumentUnits).GetValue(VCUnit::Pixels);
    return true;
}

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
    HTMLExportHitTestVisitor visitor(nullptr, rect, 0, false);
    visitor.SetWholeObject(object);
    visitor.WalkSpreadLayersWithMasters(spread);
    std::vector<DrawObject*> hits = visitor.GetHits();
    // What lies above the object is not part of its picture.
    const auto at = std::find(hits.begin(), hits.end(), object);
    if (at != hits.end())
        hits.erase(at + 1, hits.end());
    objects.insert(objects.end(), hits.begin(), hits.end());
}
