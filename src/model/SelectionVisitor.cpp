/*
 * Refills the selection during a tree walk: the constructor saves a copy and empties the list, and
 * each visited object found in the copy is added back. The answers for layers and 3-D objects
 * decide which children are visited at all.
 */
#include "model/SelectionVisitor.h"

#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Selection.h"
#include "model/shapes/ThreeDObject.h"

SelectionVisitor::SelectionVisitor(Selection& selection)
    : m_selection(selection), m_pSaved(std::make_unique<Selection>(selection))
{
    m_selection.ClearCollected();
}

SelectionVisitor::~SelectionVisitor() = default;

int SelectionVisitor::VisitDrawObject(DrawObject* object)
{
    // Membership is tested against the copy, since the live selection starts empty.
    if (m_pSaved->IsSelected(object))
        m_selection.AddCollectedObject(object, false);
    return 0;
}

int SelectionVisitor::VisitThreeDObject(ThreeDObject* object)
{
    const int result = VisitDrawObject(VisitAsParent<DrawObject>(object));
    if (result == Stop)
        return result;
    return m_pSaved->IsInsideThreeD() ? Continue : SkipChildren;
}

int SelectionVisitor::VisitLayer(Layer* layer)
{
    return layer && layer->GetInfo() && layer->GetInfo()->m_Visible ? Continue : SkipChildren;
}

int SelectionVisitor::VisitPasteboardSpread(Spread* spread)
{
    // Objects parked on the pasteboard stay selected.
    return VisitSpread(spread);
}
