/*
 * Gathers the objects whose world boxes meet a rectangle, for a layer, a spread or a spread with
 * its masters. The Walk methods send the visitor through the layers, VisitLayer turns away
 * non-printing ones, and the Visit methods decide whether an object counts, is passed over or, for
 * a group, is opened. Every hit goes through AddWhenMeeting, so the hit and box lists stay in
 * step. Those lists are not cleared between walks, so several walks on one visitor add up.
 */
#include "web/export/visitors/HTMLExportHitTestVisitor.h"

#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Spread.h"
#include "model/shapes/GroupObject.h"
#include "model/webinfo/WebExportInfo.h"
#include "web/export/checks/ObjectOverlaps.h"

namespace {

// Climbs from the object to the root, so an object counts as holding itself; a null object gives
// false.
bool Holds(const Tree* group, const Tree* object)
{
    for (const Tree* node = object; node; node = node->GetParent())
        if (node == group)
            return true;
    return false;
}

} // namespace

bool HTMLExportHitTestVisitor::IsDrawnWhole(GroupObject* group)
{
    if (group->HasLayerEffectsObject() || group->HasClipArea())
        return true;
    const WebExportInfo* info = group->GetWebExportInfo(false);
    return info && info->GetTreeOutputType() == WebExportInfo::TreeSingleGraphic;
}

HTMLExportHitTestVisitor::HTMLExportHitTestVisitor(Selection* hits, const CRect& rect, int flags, bool groupsWhole)
    : HitTestRectVisitor(hits, rect.left, rect.top, rect.right, rect.bottom, true, 0, 0, nullptr), m_nFlags(flags),
      m_bGroupsWhole(groupsWhole)
{
}

void HTMLExportHitTestVisitor::WalkLayer(Layer* layer)
{
    if (layer)
        layer->WalkVisitor(this, true);
}

void HTMLExportHitTestVisitor::WalkSpreadLayers(Spread* spread)
{
    for (Layer* layer = spread ? spread->GetNextLayer() : nullptr; layer; layer = spread->GetNextLayer(layer))
        WalkLayer(layer);
}

void HTMLExportHitTestVisitor::WalkSpreadLayersWithMasters(Spread* spread)
{
    for (Layer* layer = spread ? spread->GetNextLayer() : nullptr; layer; layer = spread->GetNextLayer(layer)) {
        // Only the first master is used, and it is walked first so that its objects come before
        // the layer's own in the hits.
        if (Spread* master = layer->GetMasterSpreadCount() > 0 ? layer->GetMasterSpread(0) : nullptr)
            WalkSpreadLayers(master);
        WalkLayer(layer);
    }
}

void HTMLExportHitTestVisitor::AddWhenMeeting(DrawObject* object)
{
    const CRect box = object->GetWorldBBox();
    if (!RectsMeet(box, Rect))
        return;
    m_hits.push_back(object);
    m_boxes.push_back(box);
    Collect(object);
}

int HTMLExportHitTestVisitor::VisitDrawObject(DrawObject* object)
{
    if (object)
        AddWhenMeeting(object);
    // What an object holds (pictures standing in its text) it draws itself.
    return SkipChildren;
}

int HTMLExportHitTestVisitor::VisitGroupObject(GroupObject* group)
{
    auto* object = VisitAsParent<DrawObject>(group);
    if (!object)
        return SkipChildren;
    const bool drawnWhole = IsDrawnWhole(group);
    m_groups.emplace_back(group, drawnWhole);
    // With no whole object set, Holds is false and a group drawn whole counts as one hit. When the
    // whole object lies inside such a group, the group is opened so that the walk can reach it.
    const bool whole = m_bGroupsWhole || object == m_pWhole || (drawnWhole && !Holds(object, m_pWhole));
    if (whole) {
        AddWhenMeeting(object);
        return SkipChildren;
    }
    for (Tree* child = object->GetFirstChild(); child; child = child->GetNextSibling())
        if (child->WalkVisitor(this, true) == Stop)
            return Stop;
    return SkipChildren;
}

int HTMLExportHitTestVisitor::VisitHotSpot(HotSpot* object)
{
    return m_nFlags & CountHotSpots ? VisitDrawObject(VisitAsParent<DrawObject>(object)) : SkipChildren;
}

int HTMLExportHitTestVisitor::VisitJavaAppletObject(JavaAppletObject*)
{
    return SkipChildren;
}

int HTMLExportHitTestVisitor::VisitHTMLFragmentObject(HTMLFragmentObject*)
{
    return SkipChildren;
}

int HTMLExportHitTestVisitor::VisitLayer(Layer* layer)
{
    // A layer without info is walked like a printing one.
    return layer && layer->GetInfo() && !layer->GetInfo()->m_Printable ? SkipChildren : Continue;
}
