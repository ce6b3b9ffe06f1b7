#pragma once

#include <utility>
#include <vector>

#include "model/visitors/hittest/HitTestRectVisitor.h"

class GroupObject;
class Layer;
class Spread;

// The export's test of what lies within a rectangle of a spread (document
// units): objects whose world box meets it, in drawing order (the bottom
// first), and at the front of the selection when one is given.
// - Groups are entered, their members counting, unless groups are taken
//   whole; a group drawn as one picture (layer effects, a clip area, or
//   published as a single graphic) counts as itself, not its members,
//   unless it holds the object taken whole.
// - Hot spots count only with CountHotSpots; applets, marquees and HTML
//   fragments (written as markup, never drawn) never do.
// - Non-printing layers are never published and are skipped.
// - What an object holds (pictures standing in its text) is not entered:
//   the object draws it.
class HTMLExportHitTestVisitor : public HitTestRectVisitor
{
public:
    enum : int
    {
        CountHotSpots = 1
    };

    HTMLExportHitTestVisitor(Selection* hits, const CRect& rect, int flags, bool groupsWhole);

    // An object taken whole even when it is a group inside the walk.
    void SetWholeObject(const DrawObject* object) { m_pWhole = object; }

    // Walks the layer's objects (the layer skipped when it does not print).
    void WalkLayer(Layer* layer);
    // Each layer of the spread, in order.
    void WalkSpreadLayers(Spread* spread);
    // With the master each layer shows walked before it.
    void WalkSpreadLayersWithMasters(Spread* spread);

    const std::vector<DrawObject*>& GetHits() const { return m_hits; }
    // The world box of each hit, in the same order: a caller that tests
    // boxes again need not work them out again.
    const std::vector<CRect>& GetHitBoxes() const { return m_boxes; }
    // Each group the walk met, with whether it counted as drawn whole.
    const std::vector<std::pair<GroupObject*, bool>>& GetGroupsMet() const { return m_groups; }

    // Drawn as one picture (layer effects, a clip area, or published as a
    // single graphic): its members are not drawn apart.
    static bool IsDrawnWhole(GroupObject* group);

    int VisitDrawObject(DrawObject* object) override;
    int VisitGroupObject(GroupObject* group) override;
    int VisitHotSpot(HotSpot* object) override;
    int VisitJavaAppletObject(JavaAppletObject* object) override;
    int VisitHTMLFragmentObject(HTMLFragmentObject* object) override;
    int VisitLayer(Layer* layer) override;

private:
    // Adds the object when its world box meets the rectangle.
    void AddWhenMeeting(DrawObject* object);

    int m_nFlags;
    bool m_bGroupsWhole;
    const DrawObject* m_pWhole = nullptr;
    std::vector<DrawObject*> m_hits;
    std::vector<CRect> m_boxes;
    std::vector<std::pair<GroupObject*, bool>> m_groups;
};
