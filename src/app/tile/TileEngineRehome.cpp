/*
 * Moves objects into the container they now lie on while keeping their place on the paper, then
 * puts the caller's selection in spread order. RehomeObjects drives this: it compares an object's
 * present container with the one it was dropped on, gets the group or layer that should hold it
 * from GetReceiver, and lets Reparent do the move. An object that is itself an inner spread then
 * gathers the pasteboard objects lying on it through MoveIntoInnerSpread. Without a document and a
 * tile model nothing is moved.
 */
#include <algorithm>

#include "app/tile/ITileView.h"
#include "app/tile/TileEngine.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/ThreeDObject.h"
#include "model/visitors/InfoVisitor.h"
#include "model/visitors/SelectAllVisitor.h"

namespace
{
// Milliseconds before the previews of a moved object are rebuilt.
constexpr int kRehomeInvalidateDelay = 250;

// The object itself, or the 3-D object it is the inside of.
DrawObject* GetMovedObject(DrawObject* object)
{
    if (auto* wrapper = dynamic_cast<ThreeDObject*>(object->GetParent()))
        return wrapper;
    return object;
}

// Layers without info are passed over; when no layer carries the primary flag, the last one stands
// in.
Layer* FindPrimaryLayer(Spread* spread)
{
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer)) {
        if (layer->GetInfo() && layer->GetInfo()->m_IsPrimaryLayer)
            return layer;
    }
    return spread->GetLastLayer();
}

void AppendTo(DrawObject* receiver, DrawObject* object)
{
    if (auto* layer = dynamic_cast<Layer*>(receiver))
        layer->AddObject(object, false);
    else
        receiver->AppendChild(object);
}

// Puts the object into the receiver where it was on the paper before.
void Reparent(TileEngine& engine, DrawObject* object, const V2DLtGeneral& before, DrawObject* receiver)
{
    // The old container's transform takes the object to paper coordinates, and the inverse of the
    // receiver's takes it from there into the receiver's own. With containers shifted by 1000 and
    // 5000, an object at 200 goes to 1200 and then to -3800, which is still 1200 on the paper.
    object->Unlink();
    AppendTo(receiver, object);
    const V2DLtGeneral after = engine.GetObjectTransform(receiver, false);
    object->ApplyTransform(before, 0);
    object->ApplyTransform(after.GetInverse(), 0);
    object->InvalidateBounds(kRehomeInvalidateDelay);
}

void CollectDocument(DornelDoc* document, Selection& into)
{
    SelectAllVisitor visitor(document, true, true);
    for (int i = 0; i < document->GetSpreadCount(); ++i) {
        if (Spread* spread = document->GetSpread(i))
            spread->WalkVisitor(&visitor, true);
    }
    if (Spread* pasteboard = document->GetSpecialSpread(0))
        pasteboard->WalkVisitor(&visitor, true);
    into = visitor.Objects;
}

// An object without a spread gets -1 and so sorts ahead of numbered pages.
int SpreadNumberOf(const DrawObject* object)
{
    const auto* spread = dynamic_cast<const Spread*>(object->GetSpread());
    return spread ? spread->GetSpreadNumber() : -1;
}
} // namespace

// The order of the tests matters: an inner spread is also a Spread, so it has to be caught before
// the page case, which would pick a layer of the surrounding page.
DrawObject* TileEngine::GetReceiver(DrawObject* container)
{
    if (dynamic_cast<GroupObject*>(container))
        return container;
    // A form (any inner spread) takes what lands on it into its own layer,
    // never the page's.
    if (container && container->GetInnerSpread() == container)
        if (auto* inner = dynamic_cast<Spread*>(container); inner && inner->GetLastLayer())
            return inner->GetLastLayer();
    if (dynamic_cast<Spread*>(container)) {
        if (auto* spread = dynamic_cast<Spread*>(container->GetSpread())) {
            Layer* primary = m_pView ? m_pView->GetPrimaryLayer(spread) : nullptr;
            // The view's primary layer may belong to another spread; using it then would put the
            // object on the wrong page.
            if (!primary || primary->GetSpread() != spread)
                primary = FindPrimaryLayer(spread);
            if (primary)
                return primary;
        }
    }
    Spread* pasteboard = m_pDocument ? m_pDocument->GetSpecialSpread(0) : nullptr;
    return pasteboard ? pasteboard->GetLastLayer() : nullptr;
}

void TileEngine::RehomeObjects(Selection* selection)
{
    if (!m_pDocument || !m_pModel)
        return;
    // Declared at function level because selection may point to it until the end; its address
    // later tells a whole-document run from a caller's selection.
    Selection everything(m_pDocument);
    if (!selection) {
        CollectDocument(m_pDocument, everything);
        selection = &everything;
    }
    // Objects taken out of the document since they were selected stay
    // where they are.
    std::vector<DrawObject*> objects;
    for (int i = 0; i < selection->GetCount(); ++i) {
        DrawObject* object = selection->GetAt(i);
        if (object && object->GetSpread())
            objects.push_back(object);
    }

    for (DrawObject* object : objects) {
        // Anchored objects keep their container, but they remain in the list and so in the rebuilt
        // selection.
        if (object->GetAnchorPlaceHolder())
            continue;
        // Both containers are looked up on the object's own turn, since an inner spread handled
        // earlier may already have taken it in.
        DrawObject* oldContainer = GetObjectContainer(object);
        DrawObject* newContainer = FindDropContainer(object);
        if (oldContainer != newContainer && newContainer) {
            DrawObject* receiver = GetReceiver(newContainer);
            DrawObject* moved = GetMovedObject(object);
            if (receiver && receiver != moved) {
                auto* oldSpread = dynamic_cast<Spread*>(oldContainer ? oldContainer->GetSpread() : nullptr);
                Reparent(*this, moved, GetObjectTransform(oldContainer, false), receiver);
                if (oldSpread)
                    oldSpread->UpdateTextWrap(nullptr);
            }
        }
        // Runs even when the inner spread kept its container, as it may have come to lie over
        // other pasteboard objects.
        if (object->GetInnerSpread() == object)
            MoveIntoInnerSpread(object);
    }

    // Spread order, document order within a spread.
    std::stable_sort(objects.begin(), objects.end(),
                     [](const DrawObject* a, const DrawObject* b) { return SpreadNumberOf(a) < SpreadNumberOf(b); });
    if (selection != &everything) {
        // Clear empties the selection, so a copy is kept to add back the entries that were left
        // out of the list above, after the sorted ones.
        const Selection kept(*selection);
        selection->Clear();
        for (DrawObject* object : objects)
            selection->AddObject(object);
        for (int i = 0; i < kept.GetCount(); ++i) {
            if (!selection->Contains(kept.GetAt(i)))
                selection->AddObject(kept.GetAt(i));
        }
    }
}

void TileEngine::RehomeAllObjects()
{
    RehomeObjects(nullptr);
}

void TileEngine::MoveIntoInnerSpread(DrawObject* innerSpread)
{
    auto* inner = dynamic_cast<Spread*>(innerSpread);
    Spread* pasteboard = m_pDocument->GetSpecialSpread(0);
    Layer* target = inner ? inner->GetLastLayer() : nullptr;
    if (!target || !pasteboard)
        return;
    CRect area = innerSpread->GetBBox(true);
    innerSpread->GetWorldTransform().ApplyTo(static_cast<RECT&>(area));
    InfoVisitor visitor(m_pDocument, true, false);
    // The walk finishes before the loop starts unlinking, so moving objects does not disturb it.
    pasteboard->WalkVisitor(&visitor, true);
    for (int i = 0; i < visitor.Objects.GetCount(); ++i) {
        DrawObject* object = visitor.Objects.GetAt(i);
        if (!object || object == innerSpread || !dynamic_cast<Layer*>(object->GetParent()))
            continue;
        CRect box = object->GetBBox(true);
        object->GetWorldTransform().ApplyTo(static_cast<RECT&>(box));
        CRect both;
        // The union equals the area only if the box adds nothing to it. For an area from 0 to 100,
        // a box from 10 to 50 passes, while one from 90 to 120 stretches the union to 120 and
        // stays on the pasteboard.
        both.UnionRect(box, area);
        // What lies wholly on the inner spread goes into it.
        if (both != area)
            continue;
        DrawObject* moved = GetMovedObject(object);
        moved->Unlink();
        target->AddObject(moved, false);
        moved->ApplyTransform(innerSpread->GetWorldTransform().GetInverse(), 0);
        moved->InvalidateBounds(kRehomeInvalidateDelay);
    }
}
